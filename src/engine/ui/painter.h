#pragma once

#include <vector>

#include "engine/render/overlay.h"
#include "engine/ui/canvas_element.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

/// Carries the meshes of one canvas from their objects' spaces to the frame's overlay list.
class Painter {
public:
    struct Options {
        const Texture* texture = nullptr;
        bool isAdditive = false;
        bool snapsToPixels = false;  ///< Moves the object's origin to the nearest pixel corner.
        bool fillsItsRect = false;   ///< The mesh covers the whole box round it, in the object's space.
    };

    Painter(OverlayList& list, float pixelsPerUnit) : _list(list), _pixelsPerUnit(pixelsPerUnit) {}

    /// Draws the object and everything below it.
    void DrawTree(GameObject& root);

    // For the element that is being drawn.

    /// The canvas's scale factor.
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// Whether any of that box, in the object's own space, would show.
    bool Shows(const Rect& box) const;
    void DrawMesh(const VertexHelper& mesh, const Options& options);
    /// Gives the model the inherited tint and clip.
    void DrawModel(OverlayModel model);

private:
    OverlayList& _list;
    float _pixelsPerUnit;
    const GameObject* _object = nullptr;
    CanvasScope _scope;
    std::vector<OverlayVertex> _vertices;
};

}  // namespace engine
