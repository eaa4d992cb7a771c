#pragma once

#include <chrono>
#include <optional>

namespace game::ad {

/// A moment on the device's clock; unset until it has happened.
using Stamp = std::optional<std::chrono::system_clock::time_point>;

Stamp Now();

/// Both are 0 for a stamp that is unset.
double SecondsSince(Stamp stamp);
/// Truncated, and held within the range of an int.
int WholeSecondsSince(Stamp stamp);

}  // namespace game::ad
