/*
 * Implements the float interval by handing its two ends to the free functions of the library, and
 * places a signed distance against a pair of such intervals. Set is the one path by which the ends
 * change together with the length.
 */
#include "mathutils/range.h"

#include <fmt/format.h>

#include "mathutils/geometry.h"
#include "mathutils/percent.h"
#include "mathutils/randomizer.h"
#include "mathutils/scalar.h"
#include "mathutils/text.h"
#include "mathutils/wrapping.h"

namespace mathutils {

void Range::Set(float min, float max) {
    _min = min;
    _max = max;
    // Must come last, since the length is worked out from the ends just stored.
    CalculateLength();
}

float Range::Indexed(float value) const {
    return IndexedFloat(value, *this);
}

float Range::Rebounded(float value) const {
    return ReboundedFloat(value, *this);
}

float Range::ToPercent(float value, bool inverse) const {
    // The qualifier is needed: inside the class, a bare ToPercent would find the member instead.
    return mathutils::ToPercent(value, _min, _max, inverse);
}

float Range::ToPercent01(float value, bool inverse) const {
    return mathutils::ToPercent01(value, _min, _max, inverse);
}

float Range::FromPercent(float percent, bool inverse) const {
    return mathutils::FromPercent(percent, _min, _max, inverse);
}

float Range::FromPercent01(float percent, bool inverse) const {
    return mathutils::FromPercent01(percent, _min, _max, inverse);
}

float Range::Random() const {
    return Randomizer::GetRandom(_min, _max);
}

float Range::Average() const {
    return mathutils::Average(_min, _max);
}

float Range::Distance() const {
    return mathutils::Distance(_min, _max);
}

std::string Range::ToString(bool includeLength) const {
    const std::string text = fmt::format("Range: {} to {}", FloatText(_min), FloatText(_max));
    // Prints the stored length without working it out again.
    return includeLength ? text + ", length: " + FloatText(_length) : text;
}

Quad WithinRanges(float distanceSigned, const Range& rangePos, const Range& rangeNeg,
                  float* distancePercent) {
    const auto answer = [distancePercent](float percent, bool inside, bool special) {
        detail::Put(distancePercent, percent);
        return Quad(inside, special);
    };
    if (distanceSigned > rangePos.Max() || distanceSigned < -rangeNeg.Max()) return answer(0, false, false);
    // A distance that both ranges hold counts as positive, because rangePos is tested first.
    if (rangePos.Contains(distanceSigned)) return answer(rangePos.ToPercent(distanceSigned), true, false);
    if (rangeNeg.Contains(-distanceSigned)) return answer(rangeNeg.ToPercent(-distanceSigned), true, true);
    // What is left is the gap. With 2 to 6 and 1 to 5, a distance of 4 gives normal true at 0.5,
    // -3 gives special true at 0.5, and 0 ends here.
    return answer(1, false, true);
}

}  // namespace mathutils
