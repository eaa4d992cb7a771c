#include "zelkan/ui/ui_base.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic_raycaster.h"
#include "zelkan/util/scoped_flag.h"

namespace zelkan::ui {

using namespace engine;

void UIBase::Describe(Fields& fields) {
    fields("_canvas", _canvas);
    fields("_graphicRaycaster", _graphicRaycaster);
}

Camera* UIBase::GetCamera() const {
    const Canvas* root = &*_canvas;
    for (GameObject* above = root->Owner().Parent(); above; above = above->Parent()) {
        if (const Canvas* outer = above->GetComponent<Canvas>()) root = outer;
    }
    return root->WorldCamera();
}

void UIBase::Init() {
    _init = true;
    OnInit();
}

void UIBase::Open(UIArgs args) {
    if (IsUp() || _isAborting) return;
    if (!_init) Init();
    if (_state == UIState::Closing) Abort(&UIBase::CloseComplete, &UIBase::OnCloseAbort);

    _args = std::move(args);
    const uint32_t phase = BeginPhase(UIState::Opening);
    OnOpen();
    InvokeCallback(onOpen);
    if (_phase == phase) OnOpenAnimation(Finisher(UIState::Opened, &UIBase::OpenComplete));
}

void UIBase::Close() {
    if (_state == UIState::Closing || _state == UIState::Closed || _isAborting) return;
    if (_state == UIState::Opening) Abort(&UIBase::OpenComplete, &UIBase::OnOpenAbort);

    const uint32_t phase = BeginPhase(UIState::Closing);
    OnClose();
    InvokeCallback(onClose);
    if (_phase == phase) OnCloseAnimation(Finisher(UIState::Closed, &UIBase::CloseComplete));
}

void UIBase::OpenComplete() {
    OnOpenComplete();
    InvokeCallback(onOpenComplete);
}

void UIBase::CloseComplete() {
    OnCloseComplete();
    InvokeCallback(onCloseComplete);
}

const std::any& UIBase::ArgAt(int index) const {
    if (index < 0 || index >= std::ssize(_args))
        throw std::out_of_range(fmt::format("{} has no argument {}", TypeName(typeid(*this)), index));
    return _args[index];
}

void UIBase::InvokeCallback(const ScreenEvent& event) {
    LogExceptions([&] { event(*this); });
}

uint32_t UIBase::BeginPhase(UIState state) {
    _state = state;
    SetInputLocked(state == UIState::Closing);
    return ++_phase;
}

void UIBase::Abort(Hook complete, Hook abort) {
    ++_phase;
    // The state has not changed yet, so a listener that asked for the same change would abort again for ever.
    const util::ScopedFlag aborting(_isAborting);
    (this->*complete)();
    (this->*abort)();
}

Action<> UIBase::Finisher(UIState next, Hook complete) {
    return Action<>(this, [this, next, complete, phase = _phase] {
        if (_phase != phase) return;
        BeginPhase(next);
        (this->*complete)();
    });
}

void UIBase::SetInputLocked(bool locked) {
    // The screen goes on stopping the pointer, or the second of two taps would land on what lies behind it.
    if (locked) {
        CanvasGroup& group = Owner().GetOrAddComponent<CanvasGroup>();
        if (group.IsInteractable()) _lockedGroup = group;
        group.SetInteractable(false);
    } else if (CanvasGroup* group = std::exchange(_lockedGroup, nullptr)) {
        group->SetInteractable(true);
    }
}

}  // namespace zelkan::ui
