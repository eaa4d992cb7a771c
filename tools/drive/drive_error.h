#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace drive {

/// Why a command cannot be carried out.
class DriveError : public std::runtime_error {
public:
    template <class... Args>
    explicit DriveError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace drive
