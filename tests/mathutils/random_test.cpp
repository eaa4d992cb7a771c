/*
 * Checks the random helpers under a fixed seed. Single draws are compared with a second generator
 * started alike, and the sets gathered from 500 draws with the values that should be reachable.
 * For the pickers that avoid recent values, the order of the picks counts as well. The fixture
 * seeds Randomizer before each test, so no test depends on the draws of another.
 */
#include <set>

#include "engine/core/random.h"
#include "mathutils/cases.h"
#include "mathutils/random_next.h"
#include "mathutils/randomizer.h"

namespace mathutils {
namespace {

class RandomizerTest : public testing::Test {
protected:
    static constexpr int SEED = 7;

    RandomizerTest() { Randomizer::SeedRandom(SEED); }

    static std::set<int> Outcomes(auto draw) {
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) seen.insert(draw());
        return seen;
    }
};

TEST_F(RandomizerTest, FollowsItsSeedAndLeavesTheSharedGeneratorAlone) {
    engine::Random twin(SEED), shared = engine::Random::Shared();
    Randomizer::SeedRandom(SEED);
    const engine::Vec3 point = Randomizer::GetRandomVector3(1, 2, 3, true);
    const engine::Vec3 boxed = Randomizer::GetRandomVector3(0, 1, 10, 11, -5, -4);
    // A braced list is evaluated from left to right, so each draw from Randomizer meets the draw
    // of the same number from twin, starting with the six behind point and boxed. The last row
    // relies on the seed, for which the two signs differ.
    ExpectNear({
        {point.x, twin.Range(-1.0f, 1.0f)},
        {point.y, twin.Range(-2.0f, 2.0f)},
        {point.z, twin.Range(-3.0f, 3.0f)},
        {boxed.x, twin.Range(0.0f, 1.0f)},
        {boxed.y, twin.Range(10.0f, 11.0f)},
        {boxed.z, twin.Range(-5.0f, -4.0f)},
        {Randomizer::GetRandomSigned(4), twin.Range(-4.0f, 4.0f)},
        {Randomizer::GetRandomWeight(1, 5), twin.Range(4.0f, 6.0f)},
        {Randomizer::GetRandomOne() * Randomizer::GetRandomOne(), -1},
    });
    // The copy in shared was taken before the draws, so the two agree only if nothing above has
    // advanced the shared generator.
    EXPECT_EQ(engine::Random::Shared().Next(), shared.Next());
}

TEST_F(RandomizerTest, ReachesEveryValueAndNoOther) {
    const std::vector<int> entries{10, 20, 30}, none, *absent = nullptr;
    // The int overload can return its upper end and the float one can't: 3 reaches 3, but 3.0f
    // stops at 2. Given 1, GetRandomEntry leaves out the first entry and RandomEntry the last.
    ExpectEqual<std::set<int>>({
        {Outcomes([] { return Randomizer::GetRandomInt(3); }), {0, 1, 2, 3}},
        {Outcomes([] { return Randomizer::GetRandomInt(3.0f); }), {0, 1, 2}},
        {Outcomes([] { return Randomizer::GetRandomInt(HIGHEST - 1, HIGHEST); }), {HIGHEST - 1, HIGHEST}},
        {Outcomes([] { return Randomizer::GetRandomSigned(2, 3); }), {-2, 2}},
        {Outcomes([] { return RandomRoller{1}.Roll(); }), {true}},
        {Outcomes([] { return RandomRoller{0.5f}.Roll(); }), {false, true}},
        {Outcomes([] { return RandomRoller{-0.1f}.Roll(); }), {false}},
        {Outcomes([&] { return Randomizer::GetRandomEntry(entries, 1); }), {20, 30}},
        {Outcomes([&] { return Randomizer::RandomEntry(&entries, 1); }), {10, 20}},
        {Outcomes([&] { return Randomizer::RandomEntry(none) + Randomizer::RandomEntry(absent); }), {0}},
    });
    EXPECT_THROW(Randomizer::GetRandomEntry(none), std::out_of_range);
}

TEST_F(RandomizerTest, AppetiteAndTrust) {
    ExpectNear({
        {Randomizer::GetMinimumAppetite(0.6f, 0.2f, 0.1f), 0},
        {Randomizer::GetMinimumAppetite(0.6f, 0.2f, 0.5f), 0.3},
        {Randomizer::GetMinimumAppetite(0.6f, 0.2f, 0.9f), 0.1},
        {Randomizer::GetTrustReward(0.2f, 0.5f), 0.4},
        {Randomizer::GetTrustReward(0.65f, 0.5f), 0.25},
    });
}

TEST_F(RandomizerTest, APickerNeverRepeatsWhatItRemembers) {
    const struct {
        RandomNext picker;
        int memory, first, last;
    } rows[] = {{RandomNext(9), 5, 0, 9},
                {RandomNext(1), 1, 0, 1},
                {RandomNext(-5, -1), 2, -5, -1},
                {RandomIndex(2, 7), 2, 2, 6}};
    for (auto [picker, memory, first, last] : rows) {
        std::vector<int> picks;
        const std::set<int> seen = Outcomes([&] { return picks.emplace_back(picker.GetNext()); });
        ExpectEqual<int>(
            {{*seen.begin(), first}, {*seen.rbegin(), last}, {int(seen.size()), last - first + 1}});
        // Each pick is looked for among the picks just before it, as many as the picker remembers.
        // Starting at memory keeps the window from reaching before the first pick.
        for (auto pick = picks.begin() + memory; pick != picks.end(); ++pick) {
            ASSERT_EQ(std::count(pick - memory, pick, *pick), 0);
        }
    }
}

TEST_F(RandomizerTest, AProposalIsRememberedAsItIsMade) {
    RandomIndexConfirmed picker(0, 2, 0);
    std::vector<int> proposals;
    for (int draw = 0; draw < 4; ++draw) proposals.push_back(picker.GetNextUnconfirmed());
    // With only 0 and 1 to choose from, remembering each proposal forces the next one to be the
    // other value.
    EXPECT_EQ(proposals, (std::vector{1, 0, 1, 0}));
    EXPECT_EQ(picker.GetValue(), 0);
    picker.ConfirmLastChoice();
    EXPECT_EQ(picker.GetNext(), 1);

    RandomNext unused(0, 5);
    unused.ConfirmChoice(3);
    EXPECT_FALSE(unused.HasValue());
    EXPECT_NE(unused.GetValue(), 3);
}

TEST_F(RandomizerTest, ReconfiguringKeepsThePicksThatStillApply) {
    RandomIndex picker(1);
    ExpectEqual<int>({{picker.GetNext(), 0}, {picker.ForceTo(4), 4}, {picker.GetValue(), 0}});
    picker.Reconfigure(10, true);
    for (int pick : {1, 2, 9, 3}) picker.ForceTo(pick);
    picker.Reconfigure(5, false);
    // 9 lies outside the new range and goes before the memory is cut to two places. Cutting first
    // would have kept 9 and 3, and so lost the 2.
    EXPECT_EQ(picker.ToString(), "Rand choice: [3Range: 0 to 4, length: 4IntBuffer: [2, 3]]");
    picker.Reconfigure(5, true);
    EXPECT_EQ(picker.ToString(), "Rand choice: [empty]");
}

}  // namespace
}  // namespace mathutils
