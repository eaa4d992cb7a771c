#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/names.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
}  // namespace engine

namespace zelkan::ui {

enum class UIState { Opening, Opened, Closing, Closed };

/// What a screen is opened with, by position. An empty entry is a null argument.
using UIArgs = std::vector<std::any>;

/// A screen or pop-up, which goes from Closed through Opening to Opened, and through Closing back again.
///
/// A screen that takes arguments declares them as a record named `Params`, which the compiler then holds
/// every caller to:
///
///     struct Params { int coins; engine::Action<> onClaimed; };
///     manager.Open<RewardUI>({.coins = 50});         // The caller.
///     const int coins = GetParam<Params>().coins;    // The screen.
///
/// A phase that the opposite one interrupts still reports that it is complete, and then that it was aborted.
/// A screen takes no input while it is closing.
class UIBase : public engine::Component {
public:
    /// A subscriber that throws is logged, and the ones after it are passed over.
    using ScreenEvent = engine::Event<UIBase&>;

    ScreenEvent onOpen;   ///< An open has begun; after `OnOpen`.
    ScreenEvent onClose;  ///< A close has begun; after `OnClose`.
    ScreenEvent onOpenComplete;
    ScreenEvent onCloseComplete;

    void Describe(engine::Fields& fields) override;

    UIState State() const { return _state; }
    /// Opening or open.
    bool IsUp() const { return _state == UIState::Opening || _state == UIState::Opened; }
    engine::Canvas* GetCanvas() const { return _canvas; }
    engine::GraphicRaycaster* GetGraphicRaycaster() const { return _graphicRaycaster; }
    /// The camera of the root canvas.
    engine::Camera* GetCamera() const;

    /// Does nothing when it is opening or open. The first open runs `OnInit`.
    void Open(UIArgs args = {});
    /// Does nothing when it is closing or closed.
    void Close();

    /// Runs `OnInit`, whether or not it has run before.
    void Init();

    /// Run the hook and raise the event, and leave the state as it is.
    void OpenComplete();
    void CloseComplete();

    /// The arguments of the last open.
    std::span<const std::any> Args() const { return _args; }

    /// Raises `out_of_range` for a wrong index and `invalid_argument` for an argument that is no T. A null
    /// argument is an empty T where T can be empty, and else a NullReferenceError.
    template <class T>
    T GetParam(int index = 0) const {
        if (std::optional<T> param = TryGetParam<T>(index)) return *std::move(param);
        const std::any& arg = ArgAt(index);
        if constexpr (std::is_constructible_v<T, std::nullopt_t>) {
            if (const auto* value = std::any_cast<typename T::value_type>(&arg)) return *value;
        }
        if (arg.has_value()) throw std::invalid_argument("the argument is no " + engine::TypeName(typeid(T)));
        if constexpr (std::is_convertible_v<std::nullptr_t, T> || std::is_convertible_v<std::nullopt_t, T>) {
            return T{};
        }
        throw engine::NullReferenceError();
    }

    /// Nothing when there is no T at `index`.
    template <class T>
    std::optional<T> TryGetParam(int index = 0) const {
        const T* param = index >= 0 && index < std::ssize(_args) ? std::any_cast<T>(&_args[index]) : nullptr;
        return param ? std::optional<T>(std::in_place, *param) : std::nullopt;
    }

protected:
    /// Once for each screen object, however often it is opened.
    virtual void OnInit() = 0;
    virtual void OnOpen() = 0;
    virtual void OnClose() = 0;
    virtual void OnOpenComplete() {}
    virtual void OnCloseComplete() {}
    /// The place to stop an animation that is still running.
    virtual void OnOpenAbort() {}
    virtual void OnCloseAbort() {}
    /// An override calls `done` when its animation ends. A `done` whose phase is over does nothing.
    virtual void OnOpenAnimation(engine::Action<> done) { done(); }
    virtual void OnCloseAnimation(engine::Action<> done) { done(); }

private:
    using Hook = void (UIBase::*)();

    const std::any& ArgAt(int index) const;
    void InvokeCallback(const ScreenEvent& event);
    uint32_t BeginPhase(UIState state);
    void Abort(Hook complete, Hook abort);
    /// The `done` of the present phase.
    engine::Action<> Finisher(UIState next, Hook complete);
    void SetInputLocked(bool locked);

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    UIState _state = UIState::Closed;
    bool _init = false;
    UIArgs _args;
    /// Changes whenever a phase begins or is aborted, which tells a late `done` from a timely one.
    uint32_t _phase = 0;
    bool _isAborting = false;
    engine::Ref<engine::CanvasGroup> _lockedGroup;
};

}  // namespace zelkan::ui
