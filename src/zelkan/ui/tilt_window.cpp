#include "zelkan/ui/tilt_window.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/scene/game_object.h"

namespace zelkan::ui {

using namespace engine;

REGISTER_COMPONENT(TiltWindow);

void TiltWindow::Describe(Fields& fields) {
    fields("range", range);
    fields("rotateSpeed", rotateSpeed);
}

void TiltWindow::Start() {
    _startRot = Owner().LocalRotation();
}

void TiltWindow::Update() {
    const Vec2 half = Vec2(Screen::Size()) * 0.5f;
    const Vec2 pointer = glm::clamp((Input::PointerPosition() - half) / half, -1.0f, 1.0f);
    _curRot = Lerp(_curRot, pointer, Clamp01(Time::DeltaTime() * rotateSpeed));
    Owner().SetLocalRotation(_startRot * FromEuler({-_curRot.y * range.y, _curRot.x * range.x, 0}));
}

}  // namespace zelkan::ui
