#pragma once

#include "engine/render/overlay.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// The top of a tree of UI objects. A root canvas covers the screen, and places itself so that world x and y
/// below it are screen pixels from the bottom left. Objects are drawn in tree order, later ones on top.
///
/// A canvas inside another is a switch: while it is disabled, nothing below it is drawn, hit or even visited.
class Canvas : public Overlay, public ICanvasElement {
public:
    RectTransform& GetRectTransform() const { return RectTransform::Of(Owner()); }
    bool IsRootCanvas() const;
    /// Screen pixels to a canvas unit.
    float ScaleFactor() const;
    /// The screen, in pixels.
    Rect PixelRect() const;

    /// Root canvases are drawn from the lowest order up.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// The camera in whose turn it is drawn; with none it comes after every camera.
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);

    /// Sizes a root canvas to the screen. The engine does so in every step.
    void FitToScreen();
    /// Brings every canvas's size and all pending layout up to date now.
    static void ForceUpdateCanvases();

    const Camera* OverlayCamera() const override { return WorldCamera(); }
    int OverlayOrder() const override { return _sortingOrder; }
    void DrawOverlay(OverlayList& list) override;
    void ModifyScopeWhileDisabled(CanvasScope& scope) const override { scope.isHidden = true; }
    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int _sortingOrder = 0;
    Ref<Camera> _worldCamera;
};

}  // namespace engine
