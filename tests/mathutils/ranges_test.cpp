/*
 * Pins down the arithmetic of the range types, the wrapping index and the stepped float by
 * comparing tables of calls with expected results. Many rows change the object or fill an
 * out-parameter that a later row reads, so their order matters. The ends of a range, its stored
 * length and its float views can be set apart from one another, and several tests show which call
 * refreshes which.
 */
#include "mathutils/cases.h"
#include "mathutils/index.h"
#include "mathutils/range_nullable.h"
#include "mathutils/range_pair.h"
#include "mathutils/stepped_float.h"

namespace mathutils {
namespace {

using engine::Vec2;
using std::nullopt;

TEST(Range, KeepsItsEndsInTheOrderGiven) {
    Range range(5, 2);
    bool below = true;
    EXPECT_EQ(range.ToString(true), "Range: 5 to 2, length: 3");
    EXPECT_FALSE(range.HasWithin(3));
    EXPECT_TRUE(range.Contains(3, &below));

    range.ShiftMax(8);
    range.Shift(-5);
    EXPECT_EQ(range.ToString(true), "Range: 0 to 5, length: 5");
    // AssignMax leaves the stored length at 5, while Distance measures the ends anew and gives 10.
    // The percentages use the new end too: 2.5 of 10, inverted, is 0.75.
    range.AssignMax(10);
    float overshoot = 0;
    ExpectNear({
        {range.Length(), 5},
        {range.Distance(), 10},
        {range.Clamped(12), 10},
        {range.Indexed(12), 2},
        {range.Rebounded(12), 8},
        {range.ToPercent(2.5f, true), 0.75},
        {range.FromPercent01(3), 10},
        {range.HasNotBetween(12, &overshoot), true},
        {overshoot, 2},
    });
}

TEST(Range, WithinRangesTellsFourPlacesApart) {
    // The first range lies ahead and the second is mirrored behind, from -1 to -3. So 3 is a
    // quarter of the way from 2 to 6, and -2 is halfway from 1 to 3. The gap between the two gives
    // Quad(3) with a full percentage, and beyond either range the result is Quad(0).
    const struct {
        float distance;
        Quad place;
        float percent;
    } rows[] = {{7, Quad(0), 0}, {3, Quad(1), 0.25f}, {1, Quad(3), 1}, {-2, Quad(2), 0.5f}, {-4, Quad(0), 0}};
    for (const auto& [distance, place, percent] : rows) {
        float actual = -1;
        EXPECT_EQ(WithinRanges(distance, Range(2, 6), Range(1, 3), &actual), place) << distance;
        EXPECT_EQ(actual, percent) << distance;
    }
}

TEST(RangeInt, LengthStepsAndPercents) {
    const RangeInt range(2, 6, true);
    EXPECT_EQ(range.ToString(), "Range: 2 to 6, length: 5");
    // The flag counts both ends, so 2 to 6 has length 5, yet percentages still span the 4 between
    // the ends. Shifting 6 by HIGHEST, which leaves 2 when divided by 5, wraps to 2 and then 3.
    ExpectNear({
        {RangeInt(2, 6).Length(), 4},
        {RangeInt(9, true).Length(), 10},
        {range.GetAppendedBetween(5), 6},
        {range.GetAppendedWithin(6), 2},
        {range.GetDescendedWithin(2), 6},
        {range.Shifted(6, HIGHEST, true), 3},
        {range.Clamped(9), 6},
        {range.DoesNotBorder(2), false},
        {range.ToPercent(3), 0.25},
        {range.FromPercent(0.125f), 2.5},
    });
}

TEST(RangeInt, FloatViewsFollowSetButNotAssign) {
    RangeInt range(0, 4);
    range.SetMinAsFloat(0.5f);
    EXPECT_EQ(range.MaxAsFloat(), 4);
    range.SetMax(8);
    EXPECT_EQ(range.MaxAsFloat(), 8);
    range.AssignMax(9);
    ExpectNear({{range.MinAsFloat(), 0.5}, {range.MaxAsFloat(), 8}});
    // A shift takes the float views from the ints again: 0 and 9 become 1 and 10, the fraction in
    // 0.5 is lost and the assigned 9 shows at last.
    range.ShiftMinMax(1);
    ExpectNear({{range.MinAsFloat(), 1}, {range.MaxAsFloat(), 10}});
}

TEST(RangeInt, OverflowThrowsAndChangesNothing) {
    RangeInt range(-5, 5);
    // HIGHEST itself fits as an end, but its distance from -5 doesn't fit an int.
    EXPECT_THROW(range.SetMax(HIGHEST), std::overflow_error);
    EXPECT_THROW(range.ShiftMinMax(HIGHEST), std::overflow_error);
    EXPECT_EQ(range.ToString(), "Range: -5 to 5, length: 10");
}

TEST(RangeNullable, AnOpenEndLimitsNothingAndMeasuresNothing) {
    const RangeNullable open(std::optional(2), nullopt), closed(5, 2);
    float overshoot = 0;
    // Contains leaves out the end itself and HasBetween includes it. Average and Random need both
    // ends and otherwise answer -1.
    ExpectNear({
        {open.HasAValue() && open.HasNotValues() && !open.HasNoValues() && !open.Length(), true},
        {open.Contains(1e9f), true},
        {open.Contains(2), false},
        {open.HasBetween(2), true},
        {open.ContainsNot(-1, &overshoot), true},
        {overshoot, 3},
        {open.DoesBorder(0), false},
        {open.Clamped(-1), 2},
        {open.Average(), -1},
        {open.Random(), -1},
        {closed.Average(), 3.5},
        {closed.FromPercent(0, true), 5},
    });
    ExpectEqual<std::string>({
        {open.ToString(true), "2 to Null"},
        {closed.ToString(true), "2 to 5, length: 3"},
        {RangeNullable(nullopt, nullopt).ToString(), "Null"},
    });
}

TEST(RangeNullable, MovesItsEndsWithoutSortingThem) {
    RangeNullable range(nullopt, 10);
    range.Shift(3, false);
    EXPECT_EQ(range.ToString(true), "Null to 13");
    range.Expand(3, true);
    EXPECT_EQ(range.ToString(true), "3 to 16, length: 13");
    // The ends move inwards by 7 and 10, from 3 and 16 to 10 and 6, and stay crossed.
    range.Compress(7, 10, false);
    EXPECT_EQ(range.ToString(true), "10 to 6, length: 4");
    range.AlterMinBy(9, false, true);
    EXPECT_EQ(range.ToString(true), "1 to 6, length: 4");
}

TEST(RangePair, AnswersPerAxis) {
    RangePair pair(10, 20);
    // Contains and ContainsNot aren't opposites: the point (5, 25) is outside on Y only, so both
    // are false. The last argument of DoesBorder asks for a border on both axes.
    ExpectEqual<bool>({
        {pair.Contains(5, 15), true},
        {pair.Contains(5, 25), false},
        {pair.ContainsNot(5, 25), false},
        {pair.ContainsNot(Vec2(-1, 25)), true},
        {pair.DoesBorder(5, 20, false), true},
        {pair.DoesBorder(5, 20, true), false},
    });
    ExpectEqual<Vec2>({
        {pair.Clamp(15, 15), {10, 15}},
        {pair.ToPercent(Vec2(5, 5), true), {0.5f, 0.75f}},
        {pair.FromPercent(0.5f, 0.25f), {5, 5}},
    });
    pair.ShiftMax(1, 2);
    pair.Shift(Vec2(1, -1));
    ExpectEqual<std::string>({
        {pair.ToString(), "(RangePair: X 1 to 12, Y -1 to 21)"},
        {pair.ToString(false), "RangePair: X 1 to 12, Y -1 to 21"},
        {pair.ToString(true, true), "(RangePair: X 1 to 12, length: 11; Y -1 to 21, length: 22)"},
        {pair.ToString(false, true), "RangePair: X 1 to 12, length: 11, Y -1 to 21, length: 22"},
    });
}

TEST(Index, WrapsAtBothEnds) {
    Index index(std::vector<char>(5), 9);
    // The getters move the index, so each row starts where the last one stopped. Descending by
    // LOWEST means climbing 2^31 places, which comes to 3 places out of five and must not be done
    // by negating an int. Set wraps 7 to 2 and returns false because 7 didn't fit.
    ExpectEqual<int>({
        {index.Value(), 4},
        {index.GetNext(), 0},
        {index.GetPrevious(), 4},
        {index.GetDescended(9), 0},
        {index.GetDescended(LOWEST), 3},
        {index.Set(7), false},
        {index.Value(), 2},
        {index.Set(Index(9, 3)), true},
        {index.Value(), 3},
    });
    index.Reset();
    EXPECT_EQ(index.ToString(), "4");
    EXPECT_THROW(index.Set(nullopt), std::bad_optional_access);
}

TEST(Index, AnInvalidOneDoesNotMove) {
    for (Index index : {Index(0), Index(1), Index(-1, 3, 0), Index(4, 2, 3)}) {
        const int start = index.Value();
        EXPECT_FALSE(index.Append());
        EXPECT_EQ(index.GetNext(), -1);
        EXPECT_EQ(index.Value(), start);
    }
}

TEST(SteppedFloat, BouncesOrWraps) {
    const auto walk = [](SteppedFloat stepper) {
        std::vector<float> values(6);
        for (float& value : values) value = stepper.GetNext();
        return values;
    };
    // Bouncing, 8 plus 4 overshoots 10 by 2 and returns to 8. A step of 14 is first reduced to 4.
    // Without bouncing, a step past the top takes 10 off the current value, so 8 leads to -2 and
    // 10 to 0.
    ExpectEqual<std::vector<float>>({
        {walk({4, 0, 10, true}), {4, 8, 8, 4, 0, 4}},
        {walk({14, 0, 10, true}), {4, 8, 8, 4, 0, 4}},
        {walk({5, 0, 10}), {5, 10, 0, 5, 10, 0}},
        {walk({4, 0, 10}), {4, 8, -2, 2, 6, 10}},
    });
}

}  // namespace
}  // namespace mathutils
