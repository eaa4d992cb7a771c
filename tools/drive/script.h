#pragma once

#include <functional>
#include <string_view>

#include "engine/core/value.h"

namespace drive {

class Driver;

/// The driver's commands as text, one a line; docs/testing.md lists them.
class Script {
public:
    /// `print` is given what the command of that name reports.
    Script(Driver& driver, std::function<void(const engine::Value&)> print)
        : _driver(driver), _print(std::move(print)) {}

    /// Carries out the next line. An empty one, or one that begins with "#", is passed over. Raises
    /// DriveError with the line's number and the reason.
    void RunLine(std::string_view line);

private:
    Driver& _driver;
    std::function<void(const engine::Value&)> _print;
    int _lineNumber = 0;
};

}  // namespace drive
