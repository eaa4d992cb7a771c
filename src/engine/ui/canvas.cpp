/*
 * Keeps a root canvas fitted to the screen and draws its tree. Scale factor and world camera come
 * from the topmost canvas, so nested ones ask upwards. Fitting comes before layout and layout
 * before drawing, since layout needs the canvas size and drawing needs the finished layout.
 */
#include "engine/ui/canvas.h"

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout.h"
#include "engine/ui/painter.h"
#include "engine/ui/ui_system.h"

namespace engine {

REGISTER_COMPONENT(Canvas);

namespace {

const Canvas* CanvasAbove(const Canvas& canvas) {
    // Starts at the parent, so that a canvas does not find itself.
    const GameObject* parent = canvas.Owner().Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

}  // namespace

void Canvas::Describe(Fields& fields) {
    fields("sortingOrder", _sortingOrder);
    fields("worldCamera", _worldCamera);
}

bool Canvas::IsRootCanvas() const {
    return !CanvasAbove(*this);
}

float Canvas::ScaleFactor() const {
    if (const Canvas* above = CanvasAbove(*this)) return above->ScaleFactor();
    const auto* scaler = Owner().GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFor(Screen::Size()) : 1;
}

Rect Canvas::PixelRect() const {
    return Rect::FromCorners({}, Screen::Size());
}

Camera* Canvas::WorldCamera() const {
    const Canvas* above = CanvasAbove(*this);
    return above ? above->WorldCamera() : _worldCamera.Get();
}

void Canvas::SetWorldCamera(Camera* camera) {
    _worldCamera = camera;
}

void Canvas::FitToScreen() {
    if (!IsRootCanvas()) return;
    const Rect screen = PixelRect();
    const float scale = ScaleFactor();
    RectTransform& rect = GetRectTransform();
    rect.SetSize(screen.Size() / scale);
    const GameObject* parent = Owner().Parent();
    // The world scale has to equal the scale factor, so the parent's scale is divided out: factor
    // 0.5 under a parent of scale 2 gives 0.25. On a 1080 by 1920 screen, factor 0.5 makes the
    // canvas 2160 by 3840 units, and a centred pivot goes to (540, 960).
    Owner().SetLocalScale(scale / (parent ? parent->LossyScale() : Vec3(1)));
    Owner().SetPosition({screen.Size() * rect.Pivot(), 0});
}

void Canvas::ForceUpdateCanvases() {
    UISystem::Get().FitCanvasesToScreen();
    LayoutRebuilder::Flush();
}

void Canvas::DrawOverlay(OverlayList& list) {
    // Nested canvases are drawn as part of the root's tree.
    if (!IsRootCanvas()) return;
    FitToScreen();
    LayoutRebuilder::Flush();
    Painter(list, ScaleFactor()).DrawTree(Owner());
}

void Canvas::Awake() {
    GetRectTransform();
    FitToScreen();
}

void Canvas::OnEnable() {
    Overlay::OnEnable();
    UISystem::Get().Add(*this);
    FitToScreen();
}

void Canvas::OnDisable() {
    Overlay::OnDisable();
    UISystem::Get().Remove(*this);
}

}  // namespace engine
