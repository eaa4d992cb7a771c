#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/scene/world.h"

namespace engine {

/// A failure after which the program cannot go on. An exception from a callback is only logged; this one
/// leaves the frame loop at the end of the frame, and so ends the program with a line and exit code 1.
class FatalError {
public:
    static void Report(std::string message) { World::Get<FatalError>()._message = std::move(message); }

    /// Raises the reported failure, when there is one.
    static void RaiseIfReported() {
        if (const auto& message = World::Get<FatalError>()._message) throw std::runtime_error(*message);
    }

private:
    std::optional<std::string> _message;
};

}  // namespace engine
