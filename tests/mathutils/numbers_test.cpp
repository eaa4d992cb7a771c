/*
 * Checks the number functions for containment, clamping, rounding, percentages, remainders and
 * wrapping, mostly through tables, with int and float forms side by side. Overloads that should
 * agree are run on the same rows, and wrapping is compared with a plain walk instead of a formula.
 * Output variables start from values that the right answer would change. The extremes of int
 * appear throughout, because an operation on them can leave the range of int.
 */
#include <cmath>

#include "mathutils/cases.h"
#include "mathutils/containment.h"
#include "mathutils/index.h"
#include "mathutils/modulus.h"
#include "mathutils/percent_index.h"
#include "mathutils/range.h"
#include "mathutils/scalar.h"
#include "mathutils/wrapping.h"

namespace mathutils {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using std::nullopt;

// What a containment test should answer. `outsideBy` is the distance to the nearer bound and is 0
// on the bound itself, even where the bound does not count as inside.
struct Verdict {
    bool inside, below;
    int outsideBy;
};

/// Asks `test` in each of its forms, all of which must give the one verdict.
template <class T>
void ExpectEveryForm(Verdict expected, auto test, auto... range) {
    // Starting from the opposite flag, and from a distance that no verdict has, exposes a form
    // that forgets to write its outputs.
    bool below = !expected.below, belowToo = below;
    T by = -1, byToo = -1;
    // The calls must stand above the rows that read `below` and `belowToo`, as a table is filled
    // from top to bottom.
    ExpectEqual<bool>({
        {test(range...), expected.inside},
        {test(range..., &below), expected.inside},
        {test(range..., &by), expected.inside},
        {test(range..., &belowToo, &byToo), expected.inside},
        {below, expected.below},
        {belowToo, expected.below},
    });
    ExpectEqual<T>({{by, T(expected.outsideBy)}, {byToo, T(expected.outsideBy)}});
}

TEST(Containment, EveryFormAgreesForIntegersAndFloats) {
    // The range is 5 to 9. Within includes the ends and between does not, so the rows for 5 and 9
    // differ in `inside` alone; 5 still counts as below for between, at distance 0.
    const struct {
        int value;
        Verdict within, between;
    } rows[] = {
        {2, {false, true, 3}, {false, true, 3}},    {5, {true, false, 0}, {false, true, 0}},
        {7, {true, false, 0}, {true, false, 0}},    {9, {true, false, 0}, {false, false, 0}},
        {11, {false, false, 2}, {false, false, 2}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        const auto check = [&]<class T>(T value, auto... range) {
            // The negated forms are asked and turned round again, so one verdict serves both
            // senses.
            ExpectEveryForm<T>(
                row.within, [=](auto... rest) { return !IsNotWithin(value, rest...); }, range...);
            ExpectEveryForm<T>(
                row.between, [=](auto... rest) { return !IsNotBetween(value, rest...); }, range...);
        };
        // The same range as two numbers, a pair and a range type, first for int and then for
        // float.
        check(row.value, 5, 9);
        check(row.value, IntPair(5, 9));
        check(row.value, RangeInt(5, 9));
        check(float(row.value), 5.0f, 9.0f);
        check(float(row.value), Vec2(5, 9));
        check(float(row.value), Range(5, 9));
    }
}

TEST(Containment, OptionalBoundsSwapWithinAndBetween) {
    // An overloaded name cannot be passed as an argument, so a lambda stands in and picks the
    // overload for each call.
    const auto within = [](auto... args) { return IsWithin(args...); };
    const auto between = [](auto... args) { return IsBetween(args...); };
    // With a missing bound the ends change sides: 10 up to 10 is outside for within, though at
    // distance 0, and inside for between. With both bounds missing, even LOWEST is within.
    ExpectEveryForm<int>({false, false, 0}, within, 10, nullopt, 10);
    ExpectEveryForm<int>({true, false, 0}, between, 10, nullopt, 10);
    ExpectEveryForm<int>({true, false, 0}, within, LOWEST, nullopt, nullopt);
    ExpectEveryForm<float>({false, true, 0}, within, 4.0f, std::optional(4.0f), nullopt);
    ExpectEveryForm<float>({false, true, 3}, between, 1.0f, 4.0f, nullopt);
}

TEST(Containment, ANumberThatIsNoneIsInNoRangeAndOutsideByNone) {
    using Bound = std::optional<float>;
    const float none = std::nanf("");
    const Bound zero = 0.0f;
    for (const auto& [min, max] : {std::pair{zero, Bound()}, {Bound(), zero}, {zero, Bound(1.0f)}}) {
        SCOPED_TRACE(testing::Message() << min.has_value() << max.has_value());
        // `below` starts true and the distances start at 0, so the false and the NaN checked below
        // have to be written by the calls.
        bool below = true;
        float by = 0, byToo = 0;
        EXPECT_FALSE(IsWithin(none, min, max, &below, &by));
        EXPECT_FALSE(IsBetween(none, min, max, &byToo));
        EXPECT_FALSE(below);
        EXPECT_TRUE(std::isnan(by) && std::isnan(byToo));
    }
}

TEST(Containment, OnlyFormsWithResultsSortReversedBounds) {
    bool below = true;
    // Unsorted, the test asks for at least 9 and at most 5, which no number meets. Asking for
    // `below` sorts the bounds to 5 and 9, and 6 is inside. Sorting in the plain form would change
    // its answers.
    EXPECT_FALSE(IsWithin(6, 9, 5));
    EXPECT_TRUE(IsWithin(6, 9, 5, &below));
    EXPECT_FALSE(below);
}

TEST(Containment, FixedBoundsBordersAndIndexes) {
    const std::vector<int> three(3), *absent = nullptr;
    // A single bound starts the range at 0. Mixed arguments keep their fractions: 0 is not within
    // 0.5 to 1, though it would be if 0.5 were cut to 0. A missing bound is no border. A null
    // container answers false both to "is within" and to "is not within", so the one cannot be
    // replaced by negating the other.
    ExpectEqual<bool>({
        {IsWithin(0, 4), true},
        {IsBetween(0, 4), false},
        {IsWithin(0, 0.5f, 1), false},
        {IsNotWithin01(1), false},
        {IsNotBetween01(1), true},
        {IsBetween01(0.5f), true},
        {IsNotWithin11(-1.0f), false},
        {IsNotBetween11(-1), true},
        {IsBetween11(0), true},
        {DoesBorder(8, 3, 8), true},
        {DoesNotBorder(5, IntPair(3, 8)), true},
        {DoesBorder(0.0f, nullopt, 2.0f), false},
        {DoesNotBorder01(1), false},
        {DoesNotBorder11(0), true},
        {IndexIsWithin(2, three), true},
        {IndexIsNotWithin(3, &three), true},
        {IndexIsWithin(0, LOWEST), false},
        {IndexIsWithin(0, absent), false},
        {IndexIsNotWithin(0, absent), false},
    });
}

TEST(Clamp, LimitsNumbersAndVectors) {
    // Reversed bounds are not sorted, and the upper one is tried first: 7 is over 5 and becomes 5,
    // while 3 is not over 5 but under 9 and becomes 9. A missing bound leaves its side open.
    ExpectNear({
        {Clamp(7, 9, 5), 5},
        {Clamp(3, 9, 5), 9},
        {Clamp(0, 0.5f, 1), 0.5},
        {Clamp(-7.0f, nullopt, 2.0f), -7},
        {Clamp(-7.0f, 1.0f, nullopt), 1},
        {Clamp01(3), 1},
        {Clamp11(-7), -1},
    });
    // Equality cannot tell -0 from 0, so the sign bit is checked.
    EXPECT_FALSE(std::signbit(Clamp01(-0.0f)));
    EXPECT_EQ(Clamp(Vec2(-5, 5), 1, 2), Vec2(1, 2));
    EXPECT_EQ(Clamp01(Vec3(-5, 0.5f, 5)), Vec3(0, 0.5f, 1));
    EXPECT_EQ(Clamp11(Vec4(-5, 0, 0, 5)), Vec4(-1, 0, 0, 1));
}

TEST(Clamp, ReportsTheSideAndWorksInPlace) {
    bool within = false, below = true, above = false;
    float value = 7;
    // Bounds stay unsorted here too: 7 exceeds the upper 5, so `above` is set and the value
    // becomes 5.
    Clamp(&value, 9, 5, &below, &above);
    ExpectEqual<bool>({{value == 5, true}, {below, false}, {above, true}});
    Clamp11(&value);
    // Clamp11 has already brought the value to 1, which is within 0 to 1, so the flag turns true
    // and the value stays.
    Clamp01(&value, &within);
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(within);
}

TEST(Scalar, ParityMagnitudesAndPowers) {
    // IsLargerInt compares sizes without sign: LOWEST is 2^31, one more than HIGHEST. Taking its
    // absolute value as an int would overflow.
    ExpectEqual<bool>({
        {IsOdd(2.5f), true},
        {IsEven(-4.0f), true},
        {IsOdd(-3), true},
        {IsFractional(-0.5f), true},
        {IsntFractionOf1(-1), true},
        {IsLargerInt(LOWEST, HIGHEST), true},
    });
    // Smallest and largest go by size but return the number with its sign, and on a tie the
    // positive one wins. PowerInt wraps round, so 2^31 becomes LOWEST. AverageInt cuts toward
    // zero, from -3.5 to -3. Lerp clamps its percent and gives an integer only when both ends are
    // integers.
    ExpectNear({
        {Smallest(-2.0f, 3.0f), -2},
        {LargestInt(-4, 3), -4},
        {SmallestInt(-3, 3), 3},
        {AbsAsInt(-2.9f), 2},
        {Power(2, -2), 0.25},
        {Power(-1.5f, 3), -3.375},
        {Power(-1, HIGHEST), -1},
        {Power(2, LOWEST), 0},
        {PowerInt(3, 0), 1},
        {PowerInt(2, 31), LOWEST},
        {AverageInt(-2, -5), -3},
        {Lerp(0, 10, 1.5f), 10},
        {Lerp(0, 10, 0.25f), 2},
        {Lerp(0, 10.0f, 0.25f), 2.5},
    });
}

TEST(Rounding, GoesTheAskedWayAndLeavesWholeNumbers) {
    // The remainder is the size of the fractional part, not the gap to `down`: for -0.25 that gap
    // is 0.75, but the remainder is 0.25.
    const struct {
        float value;
        int down, up;
        float remainder;
    } rows[] = {{2.75f, 2, 3, 0.75f},   {2, 2, 2, 0},    {0, 0, 0, 0},
                {-0.25f, -1, 0, 0.25f}, {-2, -2, -2, 0}, {-2.5f, -3, -2, 0.5f}};
    for (const auto& [value, down, up, remainder] : rows) {
        SCOPED_TRACE(value);
        float rest = -1;
        // The values are multiples of a quarter, so this is exact: 2.75 gives 22, and 22 / 8 must
        // round to the same 2 and 3. A value off that grid would be cut here and break the integer
        // rows.
        const int eighths = static_cast<int>(value * 8);
        ExpectEqual<int>({
            {Floored(value, &rest), down},
            {Ceiled(value), up},
            {HalfFloored(value * 2), down},
            {HalfCeiled(value * 2), up},
            {HalfCeiled(value * 2, true), down},
            {FlooredIntDivision(eighths, 8), down},
            {CeiledIntDivision(eighths, 8), up},
            {FlooredMultiplication(eighths, 0.125f), down},
            {CeiledMultiplication(eighths, 0.125f), up},
        });
        EXPECT_EQ(rest, remainder);
    }
    // Half of HIGHEST rounds up to 2^30, and adding 1 before dividing would overflow. The flag of
    // IntMultiplicationAsInt takes the rest of the percent: 10 * 0.75 is cut to 7.
    ExpectEqual<int>({
        {HalfIntCeiled(4), 2},
        {HalfIntCeiled(HIGHEST), 1 << 30},
        {HalfIntRounded(-5, true), -3},
        {HalfIntRounded(-5, false), -2},
        {IntMultiplicationAsInt(10, 0.25f, true), 7},
    });
}

TEST(Percent, MapsValuesAndIndexes) {
    // Names with 01 clamp and the others run on past the ends. Bounds may be reversed: 2 from 10
    // to 0 is 0.8. A final true turns the percent round. Index forms take a length, so 5 means a
    // last index of 4 and index 1 is 0.25; an extra start of 2 puts index 3 halfway between 2 and
    // 4.
    ExpectNear({
        {ToPercent(15, 0, 10), 1.5},
        {ToPercent(2, 10, 0), 0.8},
        {ToPercent01(2, 10, 0), 0.8},
        {ToPercent01(2, 10, 0, true), 0.2},
        {FromPercent01(1.5f, 0, 10), 10},
        {FromPercent01(1.5f, 0, 10, true), 0},
        {ThroughPercent(15, 0, 10, 100, 200), 250},
        {ThroughPercentInt01(15, 0, 10, 100, 200), 200},
        {FromPercentInt01Ceiled(2, 0, 10), 10},
        {FromPercentInt01Floored(0.25f, 0, 10, true), 7},
        {FromPercentInt01Rounded(0.25f, 0, 10, false), 3},
        {FromPercentInt01(-1, 4, 10), 4},
        {ToPercentIndex(1, 5), 0.25},
        {ToPercentIndex(1, 5, true), 0.75},
        {ToPercentIndex(3, 5, 2), 0.5},
        {ToPercentIndex01(9, 5), 1},
        {ToPercentIndex01(9, 5, 2, true), 0},
        {FromPercentIndex(0.6f, 5), 2},
        {FromPercentIndex01(7, 5), 4},
        {FromPercentIndex01Floored(7, 5, 2, true), 2},
        {FromPercentIndex01Ceiled(1, 5), 4},
        {FromPercentIndex01Rounded(0.6f, 5, false), 3},
        {FromPercentIndex01AsFloat(0.25f, 5, 2), 2.5},
        {ThroughPercentIndex(8, 5, 9), 16},
        {ThroughPercentIndex01(8, 5, 9), 8},
        {ThroughPercentIndex01(3, 5, 2, 11, 6), 8},
        {ToPercentageInt(0.257f), 25},
    });
}

TEST(Percent, FlagsFollowTheBoundsForFloatsAndTheResultForIntegers) {
    bool below = false, above = false, within = true;
    // From 10 to 0, the value -5 lies beyond the end and so counts as above, though it is the
    // smaller number.
    EXPECT_EQ(ToPercent01(-5, 10, 0, &below, &above), 1);
    EXPECT_TRUE(above && !below);
    // The percent is 1.5 before it is turned round, and for floats the flag keeps to that,
    // although the result is 0.
    EXPECT_EQ(ToPercent01(15, 0, 10, true, &below, &above), 0);
    EXPECT_TRUE(above && !below);
    // For indexes the flag goes by the turned result: 15 of 10 is 1.5, which becomes -0.5 and so
    // counts as below. `above` is still true from the last call and must be cleared.
    EXPECT_EQ(ToPercentIndex01(15, 11, true, &below, &above), 0);
    EXPECT_TRUE(below && !above);
    EXPECT_EQ(ToPercentIndex01(15, 11, &within), 1);
    EXPECT_FALSE(within);
}

TEST(Percent, ARangeOfOnePointHoldsItsValueAtTheStart) {
    // An array of one element, or a range whose ends meet, leaves nothing to divide by.
    bool within = false;
    // A value on the point counts as inside and maps to 0, or to 1 when turned round. A value past
    // it, such as 6 on 5 to 5, clamps to 1.
    ExpectNear({
        {ToPercent01(5, 5, 5), 0},
        {ToPercent01(5, 5, 5, true), 1},
        {ToPercent01(6, 5, 5), 1},
        {ToPercentInt01(3, 3, 3), 0},
        {ToPercentIndex01(0, 1, &within), 0},
        {ToPercentIndex01(0, 1, true), 1},
        {ToPercentIndex01(2, 1), 1},
        {ThroughPercent01(5, 5, 5, 100, 200), 100},
        {ThroughPercent01(5, 5, 5, 100, 200, true), 200},
    });
    EXPECT_TRUE(within);
    EXPECT_EQ(ThroughPercentIndex01(0, 1, 5), 0);
}

TEST(Modulus, CountsMultiplesAndRemainders) {
    const struct {
        int smaller, larger, count, remainder;
    } rows[] = {{3, 10, 3, 1}, {-3, 10, -3, 1}, {3, -10, -3, 1}, {-3, -7, 2, 1}, {0, 7, 0, 0}, {9, 4, 0, 4}};
    for (const auto& [smaller, larger, count, remainder] : rows) {
        int rest = -1, floatRest = -1;
        ExpectEqual<int>({
            {MultiplesInt(smaller, larger, &rest), count},
            {Multiples(smaller, larger, &floatRest), count},
            {rest, remainder},
            {floatRest, remainder},
            {HasOddMultiples(smaller, larger), count % 2 != 0},
        });
    }
    int quotient = 0;
    float value = -5.5f;
    bool negative = false;
    Modulus1Abs(&value, &negative);
    // Modulus keeps the sign of the value, while Modulus1Abs drops it and reports it in the flag.
    // RemainderInt by 0 returns the value itself. LOWEST by -1 must give 0, though the built-in
    // operator is undefined there.
    ExpectNear({
        {value, 0.5},
        {negative, true},
        {Modulus(-5.5f, 2), -1.5},
        {RemainderInt(-7, 2, &quotient), -1},
        {quotient, -4},
        {RemainderInt(7, 0, &quotient), 7},
        {RemainderInt(LOWEST, -1), 0},
    });
}

TEST(Wrapping, AgreesWithWalkingOneStepAtATime) {
    for (int direction : {1, -1}) {
        // Both walks cover 2 to 5 from 3. Going up, `wrapped` runs 4, 5, 2, 3 and `bounced` runs
        // 4, 5, 4, 3, 2. The heading is kept apart from the direction because it turns at the ends
        // while `value` keeps going.
        int wrapped = 3, bounced = 3, heading = direction;
        for (int value = 3; std::abs(value) < 30; value += direction) {
            SCOPED_TRACE(value);
            // Taking 2 off moves the walk to 0 to 3, which is how the forms with a length of 4
            // count. The float form gets everything halved and so lands on half steps as well.
            ExpectNear({
                {Indexed(value, 5, 2), wrapped},
                {Indexed(value - 2, 4), wrapped - 2},
                {ToWithin(value - 2, 4), wrapped - 2},
                {Rebounded(value, RangeInt(5, 2)), bounced},
                {Rebounded(value - 2, 4), bounced - 2},
                {ReboundedFloat(value / 2.0f, 1, 2.5f), bounced / 2.0},
            });
            wrapped += direction;
            wrapped = wrapped > 5 ? 2 : wrapped < 2 ? 5 : wrapped;
            // The turn is decided before the step, so an end is visited once on each pass.
            if (bounced + heading > 5 || bounced + heading < 2) heading = -heading;
            bounced += heading;
        }
    }
}

TEST(Wrapping, EndsAndExtremes) {
    // Float wrapping keeps a value that is already in range, so 2 stays 2, while 4 goes to 0. With
    // a length of 0 Indexed returns its input and ToWithin returns 0. The range from LOWEST to
    // HIGHEST has 2^32 members, a count that does not fit an int.
    ExpectNear({
        {IndexedFloat(2, 2), 2},
        {IndexedFloat(4, 2), 0},
        {IndexedFloat(-2, 2), 2},
        {IndexedFloat(0.5f, Range(3, 1)), 2.5},
        {Indexed(4, std::string("abc")), 1},
        {Indexed(7, 0), 7},
        {ToWithin(7, 0), 0},
        {ToWithin(LOWEST, 3), 1},
        {Indexed(LOWEST, LOWEST, HIGHEST), LOWEST},
        {Indexed(LOWEST, 0, HIGHEST), 0},
        {Rebounded(HIGHEST, LOWEST, 0), -HIGHEST},
        {Rebounded(9, 4, 4), 4},
        {Reversed(0, 4), 3},
    });
    int min = 9, max = 4, shift = -1, shiftFinal = -1;
    // The bounds are sorted to 4 and 9, then moved down by 4 so that they start at 0.
    EXPECT_TRUE(RangeShifted(&min, &max, &shift, &shiftFinal));
    ExpectEqual<int>({{min, 0}, {max, 5}, {shift, 4}, {shiftFinal, 0}});
}

TEST(Numbers, AResultThatIsNoIntegerThrows) {
    int by = 0;
    // Negating LOWEST gives 2^31, one more than HIGHEST.
    EXPECT_THROW(AbsInt(LOWEST), std::overflow_error);
    EXPECT_THROW(Floored(0x1p31f), std::overflow_error);
    EXPECT_THROW(FlooredIntDivision(1, 0), std::overflow_error);
    EXPECT_THROW(CeiledDivision(0, 0), std::overflow_error);
    EXPECT_THROW(MultiplesInt(-1, LOWEST), std::overflow_error);
    // The form that reports a distance throws, because the gap from LOWEST to 1 is 2^31 + 1.
    EXPECT_THROW(IsWithin(LOWEST, 1, 2, &by), std::overflow_error);
    // The last index is the length minus 1, which LOWEST cannot provide, even for a percent of 0.
    EXPECT_THROW(FromPercentIndex(0, LOWEST), std::overflow_error);
    // The range of int is lopsided: -2^31 still fits, while 2^31 above threw.
    EXPECT_EQ(Floored(-0x1p31f), LOWEST);
}

}  // namespace
}  // namespace mathutils
