#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/ui/creation/ui_layer_type.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace game::ui {

/// The root of the "UI" scene: the layers that screens stand on, and the camera that draws them.
class UIHierarchy : public engine::Component {
public:
    /// Raises NullReferenceError until the scene has loaded.
    static UIHierarchy& Instance();

    engine::Canvas& GetCanvas() const;
    /// Where closed screens wait, out of view.
    engine::GameObject& CacheLayer() const;
    engine::GameObject& GetUIParent(UILayerType type) const;

    /// Lends the UI camera to a level's camera, to draw over its picture.
    void AddToCameraStack(engine::Camera& targetCamera, int index);
    /// Takes it back, to draw the screens by themselves.
    void RemoveFromCameraStack(engine::Camera& targetCamera);

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Canvas> _canvas;
    std::vector<engine::Ref<engine::GameObject>> _layers;
    engine::Ref<engine::GameObject> _cacheLayer;
};

}  // namespace game::ui
