#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/text_format.h"
#include "zelkan/console/method_parameter_parse.h"

namespace zelkan::console {

/// What a command is called, exactly, and what "help" says of it.
struct DebugCommandAttribute {
    std::string Name;
    std::string Desc;
};

/// A function that the console can call.
struct DebugCommandInfo {
    DebugCommandAttribute attribute;
    std::vector<std::string> parameterNames;
    /// Runs the function and gives its result as text, which is empty when it has none. Gives nothing, and
    /// runs nothing, when the arguments do not convert.
    std::function<std::optional<std::string>(std::span<const std::string_view>)> invoke;

    template <class Result, class... Params, class... Names>
    static DebugCommandInfo Of(DebugCommandAttribute attribute, Result (*function)(Params...),
                               Names... names) {
        static_assert(sizeof...(Names) == sizeof...(Params), "name each parameter of the command");
        const auto invoke =
            [function](std::span<const std::string_view> texts) -> std::optional<std::string> {
            const auto args = MethodParameterParse::TryParse<std::remove_cvref_t<Params>...>(texts);
            if (!args) return std::nullopt;
            if constexpr (std::is_void_v<Result>) {
                std::apply(function, *args);
                return "";
            } else {
                return engine::ToText(std::apply(function, *args));
            }
        };
        return {std::move(attribute), {std::string(names)...}, invoke};
    }
};

/// Every command of the program. Those of one source file are in the order in which they are written.
std::span<const DebugCommandInfo> RegisteredDebugCommands();
bool RegisterDebugCommand(DebugCommandInfo info);

}  // namespace zelkan::console

/// Makes a function a console command. Goes beside the function in its source file, with a name for each
/// parameter:
///
///     void AddCoins(int count) { ... }
///     DEBUG_COMMAND("add_coins", AddCoins, "count");
#define DEBUG_COMMAND(name, ...) DESCRIBED_DEBUG_COMMAND(name, "", __VA_ARGS__)

/// The same, with a description after the name.
#define DESCRIBED_DEBUG_COMMAND(name, desc, ...)                      \
    [[maybe_unused]] static const bool DEBUG_COMMAND_FLAG(__LINE__) = \
        ::zelkan::console::RegisterDebugCommand(                      \
            ::zelkan::console::DebugCommandInfo::Of({name, desc}, __VA_ARGS__))

// In two steps, so that the line's number is put in before it is joined on.
#define DEBUG_COMMAND_FLAG(line) DEBUG_COMMAND_FLAG_AT(line)
#define DEBUG_COMMAND_FLAG_AT(line) IS_COMMAND_##line##_REGISTERED
