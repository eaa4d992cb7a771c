#pragma once

#include <array>
#include <string>

namespace mathutils {

/// A unit in which a duration can be written.
struct TimeUnit {
    /// There is always at least one decimal place.
    TimeUnit(int level, std::string name, float inNext, int decimalPlaces);

    /// "2.5 minutes". A name of one letter takes no plural.
    std::string ToString(float ammount) const;

    int level;
    std::string name;
    float inNext;  ///< How many of this unit make one of the next.
    std::string decimalFormat;
};

/// From "second" up to "eternity".
extern const std::array<TimeUnit, 10> timeUnits;

/// Writes the duration in the largest unit that it fills. Every duration has one, so this is always true.
bool CanParseToTime(float seconds, std::string* timeString);
bool CannotParseToTime(float seconds, std::string* timeString);

}  // namespace mathutils
