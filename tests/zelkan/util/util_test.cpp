/*
 * Exercises the helpers of zelkan::util, from text and time formatting to timers, shakes and scene
 * switches. Pure helpers are called directly and compared with literal results, often from a table
 * of edge cases. Helpers that work frame by frame use the world of the WorldTest fixture, which a
 * test moves on with Run or Step before it looks at the outcome. Tests that provoke logged errors
 * collect them through log.TakeErrors and match the whole list, so an extra error fails them too.
 */
#include <fstream>

#include "engine/host/input.h"
#include "support/world_test.h"
#include "zelkan/util/color_extensions.h"
#include "zelkan/util/command_line_arg_util.h"
#include "zelkan/util/custom_scene_manager.h"
#include "zelkan/util/date_time_util.h"
#include "zelkan/util/delegate_util.h"
#include "zelkan/util/device_shake_monitor.h"
#include "zelkan/util/legacy_animation_extensions.h"
#include "zelkan/util/math_util.h"
#include "zelkan/util/md5_util.h"
#include "zelkan/util/object_extensions.h"
#include "zelkan/util/position_shake.h"
#include "zelkan/util/random_util.h"
#include "zelkan/util/simple_encryption.h"
#include "zelkan/util/spline.h"
#include "zelkan/util/string_util.h"
#include "zelkan/util/switch_scene_utility.h"
#include "zelkan/util/timer.h"
#include "zelkan/util/vector_util.h"
#include "zelkan/util/version_compare.h"

namespace zelkan::util {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StartsWith;
using Utils = support::WorldTest;

TEST_F(Utils, ScramblingWorksOnCodeUnitsAndUndoesItselfWithAnyKey) {
    // The expected units are the exclusive or of text and key: 0x61 ^ 0x41 is a space, 0xE9 ^ 0x41
    // is 0xA8, and 0x41 ^ 0x41 is 0. In UTF-8 they take 1, 2 and 1 bytes, and the explicit length
    // of 4 keeps the final NUL in the string.
    EXPECT_EQ(SimpleEncryption::Encrypt("aéA", "A"), std::string(" ¨\0", 4));
    const std::string text = "{\"song\": \"Été 音 🎵\"}";
    for (const char* key : {"k", "0F8FAD5B-D9CB-469F-A165-70867728950E", "🎹ключ"})
        EXPECT_EQ(SimpleEncryption::Decrypt(SimpleEncryption::Encrypt(text, key), key), text) << key;
    // Malformed UTF-8 is refused: the byte ff never occurs in it, e2 82 lacks its third byte, and
    // ed a0 would begin a surrogate.
    for (const char* bad : {"", "\xff", "a\xe2\x82", "\xed\xa0"})
        EXPECT_THROW(SimpleEncryption::Decrypt(bad, "k"), std::invalid_argument);
    EXPECT_THROW(SimpleEncryption::Encrypt("a", ""), std::invalid_argument);
}

TEST_F(Utils, WritesTimesAndNumbers) {
    // 3725 s is 1 h 2 min 5 s, so the short colon form drops the seconds there, but shows minutes
    // and seconds for 125 s. INT64_MIN matters because its absolute value does not fit in an
    // int64_t, and -100000 because no comma may follow the sign.
    const std::pair<std::string, const char*> cases[] = {
        {StringUtil::FormatTimeColon(3725), "01:02:05"},
        {StringUtil::FormatTimeColonShort(3725), "01:02"},
        {StringUtil::FormatTimeColonShort(125), "02:05"},
        {StringUtil::FormatTimeShort(59), "59s"},
        {StringUtil::FormatTimeShort(60), "1m 00s"},
        {StringUtil::FormatTimeShort(3600), "1h 00m"},
        {StringUtil::FormatNumberSpace(-123456), "-123 456"},
        {StringUtil::FormatNumberSpace(1000), "1 000"},
        {StringUtil::FormatNumberSpace(123), "123"},
        {StringUtil::FormatNumberComma(0), "0"},
        {StringUtil::FormatNumberComma(999), "999"},
        {StringUtil::FormatNumberComma(1234567), "1,234,567"},
        {StringUtil::FormatNumberComma(-100000), "-100,000"},
        {StringUtil::FormatNumberComma(INT64_MIN), "-9,223,372,036,854,775,808"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
    Run(6.5);
    // After 6.5 s, six whole seconds leave 2 when divided by 4. They leave 2 for -4 as well,
    // because a C++ remainder takes the sign of the dividend.
    EXPECT_EQ(StringUtil::CycleDots(4), "..");
    EXPECT_EQ(StringUtil::CycleDots(-4), "..");
    EXPECT_THROW(StringUtil::CycleDots(0), std::invalid_argument);
}

TEST_F(Utils, TimestampsRoundHalvesToEven) {
    // A tie goes to the even second: 10.5 s gives 10 but 11.5 s gives 12, where rounding halves up
    // would give 11 and 12.
    for (const auto& [time, stamp] : {std::pair{10600ms, 11}, {10500ms, 10}, {11500ms, 12}})
        EXPECT_EQ(DateTimeUtil::DateTimeToTimeStamp(DateTimeUtil::UtcOrigin + time), stamp);
}

TEST_F(Utils, TimestampsTurnBackIntoUtcDates) {
    using namespace std::chrono;
    // The stamp -1 must reach back into 1969, and 4102444800 is more than a signed 32-bit integer
    // can hold (2147483647).
    const std::pair<int64_t, sys_seconds> cases[] = {
        {0, sys_days(1970y / January / 1)},
        {-1, sys_days(1969y / December / 31) + 23h + 59min + 59s},
        {1700000000, sys_days(2023y / November / 14) + 22h + 13min + 20s},
        {4102444800, sys_days(2100y / January / 1)},
    };
    for (const auto& [stamp, date] : cases) {
        EXPECT_EQ(DateTimeUtil::TimeStampToDateTimeUtc(stamp), date) << stamp;
        EXPECT_EQ(DateTimeUtil::DateTimeToTimeStamp(date), stamp);
    }
}

TEST_F(Utils, ComparesVersionsAndFloats) {
    // Parts compare as numbers, so 10 beats 9 although it sorts first as text. A part that is
    // absent or not a number counts as 0, which makes 1.2 equal to 1.2.0 and 1.x equal to 1.0.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.0.10", "1.0.9", 1}, {"1.2", "1.2.0", 0}, {"1.x", "1.0", 0}, {"", "0", -1}, {"1", "1..1", -1}};
    for (const auto& [a, b, order] : cases) {
        EXPECT_EQ(VersionCompare::Compare(a, b), order) << a;
        // Swapping the arguments must flip the sign, which catches a loop that walks the parts of
        // just one side.
        EXPECT_EQ(VersionCompare::Compare(b, a), -order) << a;
    }
    // The comparison has a tolerance: the float just above 1 still passes as less than or equal to
    // 1, yet near zero a gap of 0.000001 is wide enough to count.
    EXPECT_TRUE(MathUtil::Le(1.0000001f, 1.0f));
    EXPECT_TRUE(MathUtil::Lt(0.0f, 0.000001f));
    // Infinity minus infinity is NaN, so two infinities do not pass as equal by their difference.
    EXPECT_TRUE(MathUtil::Ne(HUGE_VAL, HUGE_VAL));
    EXPECT_EQ(MathUtil::Gcd(-4, 6), 0);
}

TEST_F(Utils, RandomChoicesKeepOrderAndHeedWeights) {
    const std::vector list{1, 2, 3, 4, 5};
    std::array<int, 3> picks{};
    for (int i = 0; i < 1000; ++i) {
        const std::vector three = RandomUtil::Select(list, 3);
        // Strictly rising values prove two things at once: the picks keep the list's order, and no
        // element is picked twice.
        ASSERT_TRUE(three.size() == 3 && three[0] < three[1] && three[1] < three[2]);
        ++picks[RandomUtil::SelectWeighted(std::array{1.0f, 0.0f, 3.0f})];
    }
    // A weight of 1 out of 4 gives 250 of 1000 draws on average, with a standard deviation of
    // about 14, so 50 leaves ample room for chance.
    EXPECT_NEAR(picks[0], 250, 50);
    EXPECT_EQ(picks[1], 0);
    EXPECT_EQ(RandomUtil::Select(list, 5), list);
    EXPECT_THROW(RandomUtil::Select(list, 6), std::out_of_range);
    EXPECT_THROW(RandomUtil::Select(std::vector<int>()), std::invalid_argument);

    std::vector shuffled = list;
    RandomUtil::Shuffle(shuffled);
    // One of the 120 orders of five elements is the original. This expects one of the others, and
    // the next check that no element was lost or doubled.
    EXPECT_NE(shuffled, list);
    EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(list));
}

TEST_F(Utils, HashesFilesAndReadsTheCommandLine) {
    const support::TemporaryFolder folder;
    const auto file = folder.Path() / "abc";
    EXPECT_THROW(MD5Util::GetHashFromFile(file), std::system_error);
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is hashed.
    std::ofstream(file) << "abc";
    EXPECT_EQ(MD5Util::GetHashFromFile(file, 2), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_TRUE(MD5Util::IsFileHash(file, "900150983cd24fb0d6963f7d28e17f72"));

    const std::vector<std::string> args{"--seed", "3", "--debug"};
    EXPECT_EQ(CommandLineArgUtil::GetArgValue("--seed", args), "3");
    // A value is the argument after the name, and nothing follows the last one.
    EXPECT_EQ(CommandLineArgUtil::GetArgValue("--debug", args), std::nullopt);
    EXPECT_THAT(CommandLineArgUtil::ProcessArgs().at(0), testing::EndsWith("zelkan_tests"));
}

TEST_F(Utils, ASafeCallLogsWhatItsCallbackThrows) {
    const Object owner;
    const Action<int> broken(&owner, [](int code) { throw std::runtime_error(std::to_string(code)); });
    DelegateUtil::InvokeSafely(broken, 1);
    DelegateInvocationExtensions::InvokeSafely(broken, 2);
    // An empty function must be passed over silently; the list below has room for just the two
    // errors from above.
    DelegateUtil::InvokeSafely(std::function<void()>());
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(StartsWith("Exception during delegate invoke engine::Object: 1\n"),
                            StartsWith("Exception during delegate invocation engine::Object: 2\n")));
}

TEST_F(Utils, CurvesAndVectors) {
    BezierCurve curve({{0, 0, 0}, {1, 2, 0}, {2, 0, 0}});
    // For three points the weights at 0.5 are 1/4, 1/2 and 1/4, which gives (1, 1, 0).
    EXPECT_EQ(curve.Evaluate(0.5f), Vec3(1, 1, 0));
    // The parameter is not clamped to 1: at 2 the weights are 1, -4 and 4, so x is -4 + 8 = 4 and
    // y is -8.
    EXPECT_EQ(curve.Evaluate(2), Vec3(4, -8, 0));
    EXPECT_THROW(BezierCurve(std::vector{UP}), std::invalid_argument);
    // NewX replaces x alone, so the distance is measured to (1, 2, 2): 1 + 4 + 4 = 9.
    EXPECT_EQ(VectorUtil::SqrDistance(Vec3(), VectorExtensions::NewX(Vec3(2), 1)), 9);
    EXPECT_FALSE(VectorUtil::Approximately(Vec3(1), Vec3(1, 1, 1.001f)));
}

TEST_F(Utils, FindsAComponentAboveAndWaitsForAnAnimationToEnd) {
    GameObject& root = Spawn(R"(
        Animation: {clips: {Swing: {tracks: {Arm: {position.x: [[0, 0], [0.5, 5]]}}}}}
        children: {Arm: {children: {Hand: {}}}})");
    auto& swing = *root.GetComponent<Animation>();
    Animation* found = nullptr;
    EXPECT_TRUE(GetComponentExtensions::TryGetComponentInParent(*root.Find("Arm/Hand"), found));
    EXPECT_EQ(found, &swing);
    // A failed search must also clear the result, which still holds the animation found before.
    EXPECT_FALSE(GetComponentExtensions::TryGetComponentInParent(GameObject::Create("Loose"), found));
    EXPECT_EQ(found, nullptr);

    int done = 0;
    swing.StartRoutine(LegacyAnimationExtensions::WaitForCompletion(&swing, [&] { ++done; }));
    // The clip lasts 0.5 s, so the callback is due between 0.4 s and 0.6 s.
    Run(0.4);
    EXPECT_EQ(done, 0);
    Run(0.2);
    EXPECT_EQ(done, 1);
    // With the clip already over, the callback runs within StartRoutine itself, before another
    // frame.
    swing.StartRoutine(LegacyAnimationExtensions::WaitForCompletion(&swing, [&] { ++done; }));
    EXPECT_EQ(done, 2);
    swing.StartRoutine(LegacyAnimationExtensions::WaitForCompletion(&swing));
}

TEST_F(Utils, ATimerRunsEachEventThatItPassesOnce) {
    Timer timer(1);
    std::vector<float> passed;
    for (const float time : {1.0f, 0.0f, 0.5f, 1.1f})
        timer.AddEvent(time, [&, time] { passed.push_back(time); });
    // The negative step must not set the time back, or the later steps would never reach 0.5. Then
    // 0.6 passes 0.5, and 1.2 is cut to the length of 1, which passes 1.0 but not 1.1. The last
    // step repeats nothing, and the event at 0 is never passed.
    for (const float dt : {-5.0f, 0.6f, 0.6f, 0.6f}) timer.Update(dt);
    EXPECT_THAT(passed, ElementsAre(0.5f, 1.0f));
    EXPECT_EQ(timer.Time(), 1);
}

TEST_F(Utils, AShakeCountsInTheStepInWhichItRunsOut) {
    PositionShake shake;
    shake.Apply(1, 1, 0.1f);
    shake.Apply(1, 2, 1);
    // A zero offset would make the comparisons below hold for any factor.
    ASSERT_NE(PositionShake::GetOffset(0.25f), Vec2());
    // The first shake ends at 0.1 but still counts in this step, hence 1 + 2 = 3. At 0.75 just the
    // second is left.
    EXPECT_EQ(shake.Update(0.25f), 3.0f * PositionShake::GetOffset(0.25f));
    EXPECT_EQ(shake.Update(0.5f), 2.0f * PositionShake::GetOffset(0.75f));
}

TEST_F(Utils, OnlyThreeQuickJoltsAreAShake) {
    DeviceShakeMonitor monitor;
    int shakes = 0;
    monitor.onShakeTrigger.Add([&] { ++shakes; });
    float y = -1.5f;
    // Three jolts 1.5 s apart are too slow to add up, while three at 0.8 s make exactly one shake.
    // The long wait after the first round also keeps its last jolt out of the second.
    for (const auto& [gap, expected] : {std::pair{1.5, 0}, {0.8, 1}}) {
        for (int jolt = 0; jolt < 3; ++jolt) {
            Input::Post(input::Acceleration{{0, y = -y, 0}});
            for (double waited = 0; waited < gap; waited += STEP) {
                Step();
                monitor.Update();
            }
        }
        EXPECT_EQ(shakes, expected);
    }
}

TEST_F(Utils, ASwitchUnloadsEverySceneButTheFirst) {
    for (const std::string name : {"Start", "A", "B"}) assets->Add("Scene/" + name, "children: {Thing: {}}");
    std::string calls;
    CustomSceneManager::LoadSceneAsync("Start", [&](SceneOperation&) { calls += " loaded"; });
    Step();
    CustomSceneManager::SetActiveScene("Start");
    Spawn("SwitchSceneUtility: {}");

    const auto note = [&](const std::string& name) { calls += " " + name; };
    for (const char* name : {"A", "Missing", "B"}) {
        SwitchSceneUtility::Instance()->SwitchTo(name, nullptr, nullptr, note);
        // A request during a running switch must be ignored: if it were carried out, its callback
        // would add " Start" to the calls. Missing has no asset and does not start a load.
        if (SwitchSceneUtility::Instance()->isLoading)
            SwitchSceneUtility::Instance()->SwitchTo("Start", note);
        Step(3);
    }
    EXPECT_EQ(calls, " loaded A B");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("there is no scene Missing"));
    EXPECT_EQ(SceneManager::Get().ActiveScene().Name(), "B");
    // The first scene stays loaded throughout, while A had to go when B came.
    EXPECT_TRUE(SceneManager::Get().FindScene("Start"));
    EXPECT_FALSE(SceneManager::Get().FindScene("A"));
}

}  // namespace
}  // namespace zelkan::util
