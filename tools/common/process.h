#pragma once

#include <string>
#include <vector>

namespace tools {

/// Runs a program from the PATH to its end, without a shell, and gives what it printed on both streams.
/// Raises std::runtime_error, with that output, when it cannot be started or does not succeed.
std::string RunProgram(std::vector<std::string> arguments);

}  // namespace tools
