/*
 * Gives access to the UI scene's canvas, layers and camera through one instance that registers
 * itself in the world on waking. The camera draws either as a base camera or as an overlay in
 * another camera's stack, and the two stack methods switch between these.
 */
#include "game/ui/creation/ui_hierarchy.h"

#include <algorithm>
#include "engine/core/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace game::ui {

using namespace engine;

REGISTER_COMPONENT(UIHierarchy);

namespace {

struct Root {
    Ref<UIHierarchy> instance;
};

}  // namespace

void UIHierarchy::Describe(Fields& fields) {
    fields("_camera", _camera);
    fields("_canvas", _canvas);
    fields("_layers", _layers);
    fields("_cacheLayer", _cacheLayer);
}

void UIHierarchy::Awake() {
    World::Get<Root>().instance = this;
}

UIHierarchy& UIHierarchy::Instance() {
    return *World::Get<Root>().instance;
}

Canvas& UIHierarchy::GetCanvas() const {
    return *_canvas;
}

GameObject& UIHierarchy::CacheLayer() const {
    return *_cacheLayer;
}

GameObject& UIHierarchy::GetUIParent(UILayerType type) const {
    // The enum value is the index, so the layers must be listed in the enum's order; a layer
    // without an entry makes `at` throw.
    return *_layers.at(static_cast<size_t>(type));
}

void UIHierarchy::AddToCameraStack(Camera& targetCamera, int index) {
    _camera->SetRenderType(CameraRenderType::Overlay);
    std::vector<Ref<Camera>>& stack = targetCamera.Stack();
    // A camera already in the stack keeps its place, whatever index is given.
    if (std::ranges::count(stack, _camera.Get(), &Ref<Camera>::Get) > 0) return;
    if (index < 0 || index > std::ssize(stack)) throw std::out_of_range("index is outside the camera stack");
    // An index equal to the stack's size appends, so the UI is drawn last.
    stack.insert(stack.begin() + index, _camera);
}

void UIHierarchy::RemoveFromCameraStack(Camera& targetCamera) {
    std::erase_if(targetCamera.Stack(), [&](const Camera* camera) { return camera == _camera.Get(); });
    _camera->SetRenderType(CameraRenderType::Base);
}

}  // namespace game::ui
