#include "zelkan/console/debug_command.h"

namespace zelkan::console {

namespace {

std::vector<DebugCommandInfo>& Registered() {
    static std::vector<DebugCommandInfo> commands;
    return commands;
}

}  // namespace

std::span<const DebugCommandInfo> RegisteredDebugCommands() {
    return Registered();
}

bool RegisterDebugCommand(DebugCommandInfo info) {
    Registered().push_back(std::move(info));
    return true;
}

}  // namespace zelkan::console
