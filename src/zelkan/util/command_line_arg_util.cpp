#include "zelkan/util/command_line_arg_util.h"

#include <algorithm>
#include <fstream>

namespace zelkan::util {

bool CommandLineArgUtil::ContainArg(std::string_view name, std::span<const std::string> args) {
    return std::ranges::find(args, name) != args.end();
}

std::optional<std::string> CommandLineArgUtil::GetArgValue(std::string_view name,
                                                           std::span<const std::string> args) {
    const auto found = std::ranges::find(args, name);
    return args.end() - found > 1 ? std::optional(found[1]) : std::nullopt;
}

const std::vector<std::string>& CommandLineArgUtil::ProcessArgs() {
    static const std::vector<std::string> ARGS = [] {
        std::vector<std::string> args;
        std::ifstream file("/proc/self/cmdline");
        for (std::string arg; std::getline(file, arg, '\0');) args.push_back(arg);
        return args;
    }();
    return ARGS;
}

}  // namespace zelkan::util
