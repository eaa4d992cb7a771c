/*
 * Passes the objects below a UI element to the painter as a model, with the element's screen
 * rectangle, view settings and colour.
 */
#include "engine/ui/model_view.h"

#include "engine/render/camera.h"
#include "engine/ui/painter.h"

namespace engine {

REGISTER_COMPONENT(ModelView);

namespace {

void MoveToUILayer(GameObject& object) {
    object.SetLayer(UI_LAYER);
    for (const auto& child : object.Children()) MoveToUILayer(*child);
}

}  // namespace

void ModelView::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("focus", _focus);
    fields("viewHeight", _viewHeight);
    fields("pitch", _pitch);
}

void ModelView::HideFromCameras() const {
    MoveToUILayer(Owner());
}

void ModelView::Draw(Painter& painter) {
    // This comes before the early return, so that the objects are on the UI layer even when the
    // view draws nothing.
    HideFromCameras();
    const RectTransform& rect = GetRectTransform();
    if (GetColor().a <= 0 || Owner().ChildCount() == 0 || !painter.Shows(rect.GetRect())) return;
    painter.DrawModel({.root = &Owner(),
                       .rect = rect.ScreenRect(),
                       .focus = _focus,
                       .viewHeight = _viewHeight,
                       .pitch = _pitch,
                       .color = GetColor()});
}

}  // namespace engine
