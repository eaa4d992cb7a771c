/*
 * Covers the helpers around the number functions: geometry, grids, array lookups, number and price
 * text, time units and elapsed time. Most tests are tables of calls beside their results, followed
 * by the inputs that must throw. Rows that read an output variable depend on the call in an
 * earlier row having filled it. The elapsed time tests use the real clock, so they allow for time
 * passing between two lines.
 */
#include <fmt/chrono.h>

#include "mathutils/arrays.h"
#include "mathutils/cases.h"
#include "mathutils/elapsed_time.h"
#include "mathutils/geometry.h"
#include "mathutils/grid.h"
#include "mathutils/text.h"
#include "mathutils/time_unit.h"
#include "mathutils/trigonometry.h"

namespace mathutils {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;
using engine::Vec3;

TEST(Geometry, AnglesDistancesAndFormulas) {
    // Plain coordinates come in pairs by axis: Distance(1, 4, 10, 14) has sides 3 and 4. Integer
    // forms drop the fraction, so the root of 34 becomes 5. With two angles ToZollyDistance
    // subtracts the distances, scaled by the third argument when the angle widens and the fourth
    // when it narrows: 2 * (0.86603 - 0.5) = 0.73205.
    ExpectNear({
        {ArcTanInDegrees(1, -1), -45},
        {ArcSinInDegrees(1, 2), 30},
        {ArcCos(0), HalfPi},
        {CosFromDegrees(60), 0.5},
        {FromCircular(HalfPi, Vec2(2, 3)).y, 3},
        {FromCurvedX(0, 5).x, 0},
        {FromCurvedX(Pi, 5, 1).x, -10},
        {Distance(2, 5, false), -3},
        {Distance(1, 4, 10, 14), 5},
        {DistanceInt(0, 3, 0, 5), 5},
        {DistanceAsInt(Vec2(1, 3.9f)), 2},
        {Distance(Vec3(1, 1, 1), 3, 4, 7), 7},
        {Distance(3, 4, 7, Vec3(1, 1, 1)), 7},
        {MathParabola(2, 8, 1), 6},
        {ToDeviation(3, 1, 5, true), -0.5},
        {ToZollyDistance(90), 0.5},
        {ToZollyDistance(60, 90, 2, 3), 0.73205},
        {ToZollyDistance(90, 60, 2, 3), -1.09808},
    });
    // The gap is 2^32 - 1, about twice what an int holds.
    EXPECT_THROW(DistanceInt(LOWEST, HIGHEST), std::overflow_error);
}

TEST(Grid, LaysNumbersOutInRows) {
    IntPair loose;
    Vec2 vector;
    ToGrid(7, 3, &loose.x, &loose.y);
    ToGrid(7, 3, true, &vector);
    // Columns and rows count from 1: with 3 to a row, 7 is the first of row 3, and 6 ends row 2
    // instead of opening the next. The flag makes the results count from 0, giving {0, 2}, but the
    // number 7 itself still counts from 1.
    ExpectEqual<IntPair>({
        {loose, {1, 3}},
        {IntPair(vector), {0, 2}},
        {ToGridPair(3, 3), {3, 1}},
        {ToGridPair(6, 3), {3, 2}},
        {ToGridPair(-2, 3), {-2, 1}},
        {ToGridPair(HIGHEST, 1), {1, HIGHEST}},
    });
    EXPECT_THROW(ToGridPair(1, 0), std::invalid_argument);
}

TEST(Arrays, LengthSearchAndInterpolation) {
    const std::vector<IntPair> pairs{{1, 10}, {2, 20}, {2, 30}}, *absent = nullptr;
    const std::vector<std::string> words{"a", "b"};
    const float floats[] = {0, 5, 10};
    int found = 0;
    // A search by key gives the value of the first match, so 2 finds 20 and not 30, and a miss
    // stores -1. A whole pair must match within one element. Integer arrays interpolate to
    // integers: halfway from 10 to 5 is 7.
    ExpectNear({
        {GetLength(pairs), 3},
        {GetLength(floats), 3},
        {GetLength(absent), 0},
        {ArrayContains(pairs, 2, &found), true},
        {found, 20},
        {ArrayContainsNot(pairs, 9, &found), true},
        {found, -1},
        {ArrayContains(pairs, 1), true},
        {ArrayContains(pairs, IntPair(1, 20)), false},
        {ArrayContainsNot(words, "b"), false},
        {Lerp(floats, 2, 1, 0.5f), 7.5},
        {Lerp(Flipped(std::array{0, 5, 10}), 0, 1, 0.5f), 7},
    });
    // At percent 0 the first element would do, but both indexes are checked.
    EXPECT_THROW(Lerp(floats, 0, 3, 0), std::out_of_range);
}

TEST(Arrays, ParametersAreSharedWhenTheyRunShort) {
    // Six parameters for two groups of three are dealt out in turn. With just three, both groups
    // use the same ones. No groups at all means an empty result, however large the group size.
    ExpectEqual<std::vector<std::vector<int>>>({
        {ToParamsIndices(6, 2, 3), {{0, 2, 4}, {1, 3, 5}}},
        {ToParamsIndices(4, 2, 3), {{0, 2, 4}, {1, 3, 4}}},
        {ToParamsIndices(3, 2, 3), {{0, 1, 2}, {0, 1, 2}}},
        {ToParamsIndices(3, 0, HIGHEST), {}},
    });
    EXPECT_THROW(ToParamsIndices(3, -1, 3), std::invalid_argument);
    EXPECT_THROW(ToParamsIndices(3, HIGHEST, HIGHEST), std::overflow_error);
}

TEST(Text, FormatsFloats) {
    // Rounding works on the short decimal digits, half away from zero: the float nearest 1.005
    // lies slightly below it, yet the text is 1.01. A negative number that rounds to zero loses
    // its sign. A missing digit prints as 0 for "0" and as nothing for "#".
    ExpectEqual<std::string>({
        {FloatText(0.1f + 0.2f), "0.3"},
        {FloatText(-0.0f), "0"},
        {FloatText(1e10f), "1E+10"},
        {FloatText(1.005f, "0.00"), "1.01"},
        {FloatText(2.5f, "0"), "3"},
        {FloatText(-0.001f, "0.00"), "0.00"},
        {FloatText(0.5f, "#.##"), ".5"},
        {FloatText(7, "000.#"), "007"},
        {FloatText(-1234567.5f, "#,0.0# km"), "-1,234,567.5 km"},
        {FloatText(999.9999f, "N"), "1,000.00"},
        {FloatText(0.5f, "F3"), "0.500"},
        {FloatText(INFINITY, "0.0"), "Infinity"},
        {StringFromNullable({}, "none", "0.0"), "none"},
    });
    EXPECT_THROW(FloatText(1, "what"), std::invalid_argument);
}

TEST(Text, PricesRangesAndFractions) {
    // The first flag writes amounts below a dollar in cents and leaves 1.50 in dollars; the second
    // adds spaces. A fraction carries one sign in front, and two negatives cancel out. LOWEST over
    // -1 is 2^31, which does not fit an int.
    ExpectEqual<std::string>({
        {ToPriceString(0), "FREE"},
        {ToPriceString(0.25f), "$0.25"},
        {ToPriceString(1.5f, true), "$1.50"},
        {ToPriceString(-1.5f, false, true), "- $ 1.50"},
        {ToPriceString(-0.25f, true), "-25c"},
        {ToPriceString(0.25f, true, true), "25 c"},
        {ToRangeString(2.5f), "range: 0 to 2.5"},
        {ToRangeString(0, 5, 5), "range: 0 to 5, length: 5"},
        {FractionStringInt(-7, 2), "-3 1/2"},
        {FractionStringInt(-1, -3), "1/3"},
        {FractionStringInt(6, 3), "2"},
        {FractionStringInt(5, 0), "infinity"},
        {FractionStringInt(0, 0), "0"},
        {FractionStringInt(LOWEST, -1), "2147483648"},
    });
}

TEST(TimeUnit, ADurationTakesTheLargestUnitThatItFills) {
    const auto text = [](float seconds) {
        std::string result;
        // The function answers true on failure, so false means that `result` was filled.
        EXPECT_FALSE(CannotParseToTime(seconds, &result));
        return result;
    };
    // A year here is 52 weeks, or 364 days, so that 250 of them come to exactly 2.5 centuries.
    constexpr float YEAR = 52 * 7 * 86400.0f;
    ExpectEqual<std::string>({
        {text(30), "30.00 seconds"},
        {text(60), "1.0 minutes"},
        {text(7200), "2.0 hours"},
        {text(3 * 86400), "3.0 days"},
        {text(250 * YEAR), "2.5 centuries"},
        {text(INFINITY), "Infinity eternities"},
        {TimeUnit(1, "s", 60, -4).ToString(2), "2.0 s"},
    });
}

TEST(ElapsedTime, GivesThePartAndNotTheTotal) {
    const auto now = std::chrono::system_clock::now();
    // 125 minutes are 2 hours and 5 minutes, so the minutes part is 5. The text carries no zone
    // and is read as UTC.
    const auto utc = fmt::gmtime(std::chrono::system_clock::to_time_t(now - 125min));
    // The spare 50 seconds keep the future time more than 90 minutes away when the clock is read
    // again; without them the part could drop to -29. A missing time gives -1.
    ExpectEqual<int>({
        {MinutesSince(now - 90min), 30},
        {MinutesSince(std::optional(now + 90min + 50s)), -30},
        {MinutesSince(fmt::format("{:%Y-%m-%dT%H:%M:%S}", utc)), 5},
        {SecondsSince(std::nullopt), -1},
    });
    // The part left over from 61 seconds is 1, but the clock may tick in between, so a range is
    // checked instead of one number.
    EXPECT_GE(SecondsSince(now - 61s), 1);
    EXPECT_LT(SecondsSince(now - 61s), 60);
}

TEST(ElapsedTime, ReadsOnlyExactAndRealDates) {
    int since = 0;
    for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:59", "9999-12-31T00:00:00"}) {
        EXPECT_TRUE(TryGetSecondsSince(text, &since)) << text;
    }
    // In turn: empty, a space for the T, a leap day in a common year, hour 24, a zone suffix, and
    // fields of one digit.
    for (const char* text : {"", "2024-02-29 10:00:00", "2023-02-29T10:00:00", "2024-01-01T24:00:00",
                             "2024-01-01T10:00:00Z", "2024-1-1T10:00:00"}) {
        // Reset so that the -1 checked below must come from this call and not from the one before.
        since = 0;
        EXPECT_FALSE(TryGetMinutesSince(text, &since)) << text;
        EXPECT_EQ(since, -1);
    }
}

}  // namespace
}  // namespace mathutils
