/*
 * Covers the small value types: buffers of recent values, running extremes, integer tuples, the
 * sorter and the flags with three and four states. Most tests compare a table of calls with
 * expected results, and the texts from ToString serve to look at the whole state at once. Rows
 * that add values depend on the rows before them.
 */
#include "mathutils/buffer.h"
#include "mathutils/cases.h"
#include "mathutils/int_float_sort.h"
#include "mathutils/int_tuples.h"
#include "mathutils/nullable_tuples.h"
#include "mathutils/quad.h"
#include "mathutils/running_value.h"
#include "mathutils/tri.h"
#include "mathutils/vectors.h"

namespace mathutils {
namespace {

using engine::Vec2;
using engine::Vec3;

TEST(Buffer, KeepsTheLastValues) {
    Buffer buffer(3);
    for (float value : {9.0f, -6.0f, 4.5f}) buffer.Add(value);
    // The fourth value pushes out the 9, leaving -6, 4.5 and -3 with an average of -4.5 / 3.
    // Minimum and Maximum go by sign, while Smallest and Largest go by magnitude, so -3 is the
    // smallest and -6 the largest.
    ExpectNear({
        {buffer.AddAndGetAverage(-3), -1.5},
        {buffer.TotalStored(), 3},
        {buffer.GetLast(), -3},
        {buffer.Get(Buffer::Operation::Minimum), -6},
        {buffer.Get(Buffer::Operation::Maximum), 4.5},
        {buffer.Get(Buffer::Operation::Smallest), -3},
        {buffer.Get(Buffer::Operation::Largest), -6},
        {buffer.Get(Buffer::Operation::Average), -1.5},
        {buffer.Contains(-6), true},
        {buffer.Contains(9), false},
    });
    EXPECT_EQ(buffer.ToString(), "Buffer: [-6.00, 4.5, -3]");
}

TEST(Buffer, IgnoresUnfilledAndClearedPlaces) {
    BufferInt buffer(3);
    // The two unfilled places hold 0 and are printed, but they don't count as values, or the
    // minimum would be 0.
    EXPECT_EQ(buffer.AddAndGetMinimum(5), 5);
    EXPECT_FALSE(buffer.Contains(0));
    EXPECT_EQ(buffer.ToString(), "IntBuffer: [5, 0, 0]");
    buffer.Clear();
    ExpectNear(
        {{buffer.GetLast(), -1}, {buffer.GetAverage(), -1}, {buffer.Get(BufferInt::Operation::Largest), -1}});
    EXPECT_EQ(buffer.ToString(), "IntBuffer: [empty]");
    buffer.Add(HIGHEST);
    // The sum of the two doesn't fit an int, so it can't be added up in one. As a float, HIGHEST
    // rounds to 2^31.
    EXPECT_FLOAT_EQ(buffer.AddAndGetAverage(HIGHEST), 0x1p31f);
}

TEST(Buffer, ResizingMayKeepTheCountButNeverReadsPastTheEnd) {
    BufferInt buffer(2);
    for (int value : {1, 2}) buffer.Add(value);
    // With false the count of 2 survives while the contents are zeroed, so 7 lands in the third
    // place. Shrinking to 2 then leaves a count of 3, which Add and GetLast must reject.
    buffer.SetNewLength(4, false);
    buffer.Add(7);
    EXPECT_EQ(buffer.ToString(), "IntBuffer: [0, 0, 7, 0]");
    buffer.SetNewLength(2, false);
    EXPECT_THROW(buffer.Add(1), std::out_of_range);
    EXPECT_THROW(buffer.GetLast(), std::out_of_range);
    EXPECT_THROW(Buffer(0).Add(1), std::out_of_range);
    EXPECT_THROW(Buffer(-1), std::invalid_argument);
}

TEST(RunningValue, TakesTheFirstAndThenOnlyBetterValues) {
    RunningInt least(true);
    RunningFloat most(false);
    // An equal value isn't better, so the second 5 is refused. The first value is taken whatever
    // it is, which is why -7 counts as a maximum.
    ExpectNear({
        {least.CheckAgainst(5), true},
        {least.CheckAgainst(5), false},
        {least.CheckAgainst(3), true},
        {least.Result(), 3},
        {most.CheckAgainst(-7), true},
        {most.CheckAgainst(-9), false},
        {most.Result(), -7},
    });
}

TEST(Tuples, RoundDownCompareAndPrint) {
    // Floats are rounded down and not towards zero, so -0.5 becomes -1. A longer array gives its
    // first three values, and a shorter one throws.
    ExpectEqual<std::string>({
        {IntPair(2.7f, -0.5f).ToString(), "2, -1"},
        {IntTrio(Vec3(-2, 0, 2)).ToString(), "-2, 0, 2"},
        {IntTrio(std::array{2, 3, 4, 5}).ToString(), "2, 3, 4"},
        {IntPairNullable(5).ToString(), "5, NULL"},
        {IntPairNullable().ToString(), "Null"},
        {NIntTrio(1, 2).ToString(), "1, 2, NULL"},
    });
    // Components that one side lacks aren't compared, and 2.5 isn't rounded before it is compared
    // with 2. The product overflows only if the final result does, so a zero factor saves HIGHEST
    // times HIGHEST.
    ExpectNear({
        {IntPair::Equals(IntPair(1, 2), Vec3(1, 2, 9)), true},
        {IntPair::Equals(IntPair(1, 2), 1, 3), false},
        {IntPair(1, 2).Equals(Vec2(1, 2.5f)), false},
        {IntTrio::Equals(IntTrio(1, 2, 3), 1, 2), true},
        {IntTrio(HIGHEST, HIGHEST, 0).Product(), 0},
        {IntTrio(2, 3, -4).Product(), -24},
        {IntPairNullable(std::nullopt, 0).OneNull(), true},
        {IntPairNullable(5).Y(), 0},
        {Vector5::One().v + Vector6(2).u, 3},
    });
    EXPECT_THROW(IntTrio(std::array{1, 2}), std::out_of_range);
    EXPECT_THROW(IntPair(HIGHEST, 2).Product(), std::overflow_error);
}

TEST(IntFloatSort, RanksArrivalsStably) {
    IntFloatSort sorter(std::array{0.5f, 0.1f, 0.5f, 0.3f});
    EXPECT_THROW(sorter.Add(0), std::out_of_range);
    // The result lists arrival numbers by ascending value. The two 0.5 entries, numbers 0 and 2,
    // keep their order of arrival.
    EXPECT_EQ(sorter.GetAsArray(), std::vector({1, 3, 0, 2}));
    ExpectEqual<int>({{sorter[1], 3}, {sorter[4], -1}, {sorter[-1], -1}});
    sorter.Clear();
    EXPECT_EQ(sorter.ToString(), "Null");
    sorter.Add(2);
    sorter.Add(1.5f);
    EXPECT_EQ(sorter.ToString(" | "), "1, 1.5 | 0, 2");
}

TEST(Flags, NumbersNameStates) {
    const struct {
        int number;
        const char *tri, *quad;
    } rows[] = {{-1, "True", "True"},           {0, "False", "False"},         {1, "True", "True"},
                {2, "Special", "Special True"}, {3, "False", "Special False"}, {4, "False", "False"}};
    // Numbers outside the known states still give one: below zero is True, and above the last
    // state is False.
    for (const auto& [number, tri, quad] : rows) {
        EXPECT_EQ(Tri(number).ToString(), tri);
        EXPECT_EQ(Quad(number).ToString(), quad);
    }
}

TEST(Flags, SettersChooseAState) {
    const auto after = [](auto flag, auto setter, bool value) {
        (flag.*setter)(value);
        return flag.ToString();
    };
    // For Quad, passing false to a setter that names a full state picks the state that differs in
    // both parts: not Special True is plain False, and not plain True is Special False.
    ExpectEqual<std::string>({
        {after(Tri(2), &Tri::SetIsFalse, false), "True"},
        {after(Tri(1), &Tri::SetIsNormal, true), "False"},
        {after(Tri(0), &Tri::SetIsNormal, false), "Special"},
        {after(Quad(2), &Quad::SetIsFalse, true), "Special False"},
        {after(Quad(3), &Quad::SetIsSpecialTrue, false), "False"},
        {after(Quad(0), &Quad::SetIsSpecialFalse, false), "True"},
        {after(Quad(0), &Quad::SetIsNormalTrue, false), "Special False"},
        {after(Quad(0), &Quad::SetIsNormalFalse, false), "Special True"},
    });
}

}  // namespace
}  // namespace mathutils
