#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

/// A callback that can be compared, and that does nothing once its owner is gone.
///
///     Action<int>(this, &Hud::OnCoins)        equal to any other made of this object and method
///     Action<int>(this, [this](int) {...})    equal to its own copies
///     Action<int>([](int) {...})              has no owner and always runs
///
/// A method may leave out all of the arguments.
template <class... Args>
class Action {
public:
    Action() = default;
    Action(std::nullptr_t) {}

    template <class Function>
    requires(!std::same_as<Function, Action> && std::invocable<Function&, Args...>) Action(Function function)
        : Action(static_cast<const Object*>(nullptr), std::move(function)) {}

    template <class Function>
    requires(!std::is_member_pointer_v<Function> && std::invocable<Function&, Args...>)
        Action(const Object* owner, Function function)
        : _owner(owner), _isOwned(owner != nullptr) {
        if constexpr (std::is_pointer_v<Function>) {
            Identify(function);
            _isPlainFunction = owner == nullptr;
        } else {
            static std::atomic<uint64_t> made;
            _identity = {++made, reinterpret_cast<uintptr_t>(&made)};
        }
        _function = std::move(function);
    }

    template <std::derived_from<Object> Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Action(Owner* owner, Method method)
        : _owner(owner), _isOwned(true) {
        Identify(method);
        _function = [owner, method]([[maybe_unused]] Args... args) {
            if constexpr (std::invocable<Method, Owner*, Args...>) {
                (owner->*method)(std::forward<Args>(args)...);
            } else {
                (owner->*method)();
            }
        };
    }

    /// Whether calling it would do anything.
    explicit operator bool() const { return _function && (!_isOwned || _owner); }

    void operator()(Args... args) const {
        if (*this) _function(std::forward<Args>(args)...);
    }

    const Object* Owner() const { return _owner; }

    /// Whether it has something to act on: a live owner, or a closure of its own. A plain function has not.
    bool HasTarget() const { return static_cast<bool>(*this) && !_isPlainFunction; }

    bool operator==(const Action& other) const {
        return _identity == other._identity && _owner.Get() == other._owner.Get();
    }

private:
    template <class Pointer>
    void Identify(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof _identity);
        std::memcpy(_identity.data(), &pointer, sizeof pointer);
    }

    std::function<void(Args...)> _function;
    Ref<const Object> _owner;
    bool _isOwned = false;
    bool _isPlainFunction = false;
    std::array<uint64_t, 2> _identity{};
};

}  // namespace engine
