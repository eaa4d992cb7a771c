#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelkan::util {

/// Look-ups in a command line; by default in the one that started the process.
struct CommandLineArgUtil {
    static bool ContainArg(std::string_view name, std::span<const std::string> args = ProcessArgs());

    /// The argument after the first `name`.
    static std::optional<std::string> GetArgValue(std::string_view name,
                                                  std::span<const std::string> args = ProcessArgs());

    static const std::vector<std::string>& ProcessArgs();
};

}  // namespace zelkan::util
