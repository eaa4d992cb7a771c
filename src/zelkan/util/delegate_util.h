#pragma once

#include <exception>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/core/object.h"

namespace zelkan::util {

namespace detail {

void LogInvokeFailure(std::string_view wording, const std::type_info& callee,
                      const std::exception& exception);

/// A function has no name at run time, so the log names the class that owns the callback, or else its type.
template <class Callback, class... Args>
void InvokeSafely(std::string_view wording, const Callback& action, Args&&... args) {
    if constexpr (requires { action == nullptr; }) {
        if (!static_cast<bool>(action)) return;
    }
    const std::type_info* callee = &typeid(Callback);
    if constexpr (requires { action.Owner(); }) {
        if (const engine::Object* owner = action.Owner()) callee = &typeid(*owner);
    }
    try {
        action(std::forward<Args>(args)...);
    } catch (const std::exception& exception) {
        LogInvokeFailure(wording, *callee, exception);
    }
}

}  // namespace detail

/// Calls an Action, an Event or any other callback, unless it is empty, and logs what it throws as an error.
struct DelegateUtil {
    template <class Callback, class... Args>
    static void InvokeSafely(const Callback& action, Args&&... args) {
        detail::InvokeSafely("invoke", action, std::forward<Args>(args)...);
    }
};

/// The same, with another word in the log.
struct DelegateInvocationExtensions {
    template <class Callback, class... Args>
    static void InvokeSafely(const Callback& action, Args&&... args) {
        detail::InvokeSafely("invocation", action, std::forward<Args>(args)...);
    }
};

}  // namespace zelkan::util
