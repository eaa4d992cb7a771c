/*
 * Writes a duration in seconds as an amount of a fitting unit. CanParseToTime climbs the table of
 * units, dividing as it goes, and the unit it stops at formats the amount. The table must run from
 * small to large, as each entry's `inNext` leads to the one after it.
 */
#include "mathutils/time_unit.h"

#include <algorithm>

#include "mathutils/number.h"
#include "mathutils/text.h"

namespace mathutils {

namespace {

std::string Plural(const std::string& name) {
    // Also keeps `stem` from being empty when its last letter is read below.
    if (name.size() < 2) return name;
    const std::string stem = name.substr(0, name.size() - 1);
    const bool afterVowel = std::string_view("aeiou").find(stem.back()) != std::string_view::npos;
    // "century" becomes "centuries", but "day" becomes "days".
    return name.back() == 'y' && !afterVowel ? stem + "ies" : name + "s";
}

}  // namespace

const std::array<TimeUnit, 10> timeUnits{{
    {1, "second", 60, 2},
    {1, "minute", 60, 1},
    {1, "hour", 24, 1},
    {1, "day", 7, 1},
    {1, "week", 52, 1},
    {1, "year", 10, 1},
    {1, "decade", 10, 1},
    {1, "century", 10, 1},
    {1, "millenium", 10, 1},
    {1, "eternity", 0x1p31f, 1},
}};

TimeUnit::TimeUnit(int level, std::string name, float inNext, int decimalPlaces)
    : level(level),
      name(std::move(name)),
      inNext(inNext),
      decimalFormat("0." + std::string(std::max(decimalPlaces, 1), '0')) {}

// The plural is used for every amount, so one hour reads "1.0 hours".
std::string TimeUnit::ToString(float ammount) const {
    return FloatText(ammount, decimalFormat) + " " + Plural(name);
}

bool CanParseToTime(float seconds, std::string* timeString) {
    float amount = seconds;
    auto unit = timeUnits.begin();
    // 7200 becomes 120 minutes, then 2 hours, and stops as 2 is below 24. Negative amounts stay in
    // seconds, and the last unit is never left.
    for (; amount >= unit->inNext && unit + 1 != timeUnits.end(); ++unit) amount /= unit->inNext;
    detail::Put(timeString, unit->ToString(amount));
    return true;
}

bool CannotParseToTime(float seconds, std::string* timeString) {
    return !CanParseToTime(seconds, timeString);
}

}  // namespace mathutils
