/*
 * Checks how a tune in ABC notation and a plan in YAML become the elements of a level. Score and
 * MelodyOf take notes through a real MIDI file, Chart adds the plan and writes the map, and
 * Outline shortens the result to names and positions. The tests cover the reading of the melody,
 * the choice of elements, jump lengths, sideways movement, slanted holds and the refusal of plans
 * that cannot be played.
 */
#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "chart/map_writer.h"
#include "common/midi.h"
#include "engine/core/file.h"
#include "support/world_test.h"

namespace {

using namespace testing;
using namespace tools::chart;
using engine::DataError;
using engine::Value;

/// At this tempo and speed an eighth note is 2.5 units of track, and the first note stands at z 15.
constexpr char COMMON_TIME[] = "M:4/4\nQ:1/4=120";
// Ends in a line break because Chart appends the bars as a further line.
constexpr char PLAN[] = "difficulty: normal\nspeed: 10\npace: 5\n";

// The metre goes before the key, since K: closes the header of an ABC tune and the notes follow
// it.
std::string Score(const std::string& notes, const std::string& metre = COMMON_TIME) {
    return "X:1\nL:1/8\n" + metre + "\nK:C\n" + notes + "\n";
}

// The file is read in full before the scratch folder is removed at the end of the function.
Melody MelodyOf(const std::string& score) {
    const support::TemporaryFolder scratch;
    return ReadMelody(engine::ReadFile(tools::WriteMidi(score, scratch.Path())));
}

/// One record of a level.
struct Element {
    Value record;

    // Gives a null value for a missing key, so callers can test IsNull. That value is static
    // because a reference to it is returned.
    const Value& operator[](std::string_view key) const {
        static const Value absent;
        return record.Find(key) ? *record.Find(key) : absent;
    }
    double At(std::string_view key, size_t index) const { return (*this)[key].AsList().at(index).AsNumber(); }
    std::string Name() const { return (*this)["name"].AsString(); }
    double X() const { return At("pos", 0); }
    double Z() const { return At("pos", 2); }
};

/// Without the scenery.
std::vector<Element> Chart(const std::string& notes, const std::string& bars) {
    const Value map =
        WriteMapData(MakeTrack(MelodyOf(Score(notes)), ParsePlan(PLAN + ("bars: " + bars))), "Music");
    std::vector<Element> elements;
    for (const Value& record : map.Find("elements")->AsList()) {
        if (Element{record}.Name() != "MidShotItem") elements.push_back({record});
    }
    return elements;
}

/// "name@eighth" for what stands between the start and the finish.
std::string Outline(const std::vector<Element>& elements) {
    std::vector<std::string> entries;
    for (size_t i = 1; i + 1 < elements.size(); ++i)
        entries.push_back(fmt::format("{}@{}", elements[i].Name(), (elements[i].Z() - 15) / 2.5));
    return fmt::format("{}", fmt::join(entries, " "));
}

TEST(Chart, TheMelodyIsTheTopOfChannelOne) {
    // An eighth is 24 ticks here. The tied C2-C lasts 72, the rest moves the chord to 96, where
    // its upper note G (67) wins, and the triplet fits three notes of 16 into 48. The second voice
    // is higher throughout but sits on channel 2, so it leaves no trace.
    const Melody jig =
        MelodyOf(Score("V:1\n%%MIDI channel 1\nC2-C z [EG]2 | (3CCC c4 |\n"
                       "V:2\n%%MIDI channel 2\nc'6 | c'6 |",
                       "M:6/8\nQ:3/8=100"));
    EXPECT_EQ(jig.bar, 6 * EIGHTH);
    EXPECT_EQ(jig.beat, 3 * EIGHTH);
    // 100 beats a minute make 0.6 seconds each.
    EXPECT_NEAR(jig.Seconds(jig.beat), 0.6, 1e-5);
    EXPECT_THAT(jig.notes,
                ElementsAre(FieldsAre(0, 72, 60), FieldsAre(96, 48, 67), FieldsAre(144, 16, 60),
                            FieldsAre(160, 16, 60), FieldsAre(176, 16, 60), FieldsAre(192, 96, 72)));

    // Refused in turn: a tune with nothing on channel 1, a change of tempo on the way, and a metre
    // whose bar would be 2.25 ticks long.
    EXPECT_THROW(MelodyOf(Score("%%MIDI channel 2\nC8|")), DataError);
    EXPECT_THROW(MelodyOf(Score("C8|[Q:1/4=90]C8|")), DataError);
    EXPECT_THROW(
        MakeTrack(MelodyOf(Score("CDE|", "M:3/256")), ParsePlan(PLAN + std::string("bars: {1: {}}"))),
        DataError);
}

TEST(Chart, TheTuneAndThePlanDecideWhatStandsWhere) {
    // A bar is 8 eighths, so the second bar starts at 8. The closing c8 becomes the finish, which
    // Outline leaves out, and that is why no row lists its position.
    const struct {
        const char* notes;
        const char* bars;
        const char* outline;
    } cases[] = {
        {"CDEF GABc | c8", "{1-2: {}}", "Jump@0 Jump@2 Jump@4 Jump@6"},
        {"C2E C2E G2 | c8", "{1-2: {}}", "Jump@0 Jump@3 Jump@6"},
        {"C4 E2 G2 | c8", "{1-2: {}}", "BigJump@0 Jump@4 Jump@6"},
        {"C4 E2 z2 | c8", "{1-2: {long: hold}}", "Hold@0 BigJump@4"},
        {"C4 E4 | c8", "{1-2: {long: sled}}", "Hold_Yu@0 Hold_Yu@4"},
        {"C8 | c8", "{1-2: {long: leap}}", "Hold@0"},
        {"C2 DE F2 G2 | c8", "{1-2: {runs: glide}}",
         "Jump@0 MoveForward@2 MoveForward@3 MoveForward@4 Jump@6"},
        {"C2 D2 E2 F2 | c8", "{1-2: {hops: follow}}", "Follow@0 FollowMids@2 FollowMids@4 FollowEnd@6"},
        {"C2 D2 E2 F2 | c8", "{1-2: {coins: 2}}", "JumpTrigger@0 JumpTriggerMove@2 JumpTriggerMove@4 Jump@6"},
        {"C4 C4 | D4 D4 | c8", "{1: {step: 4}, 2-3: {step: 4, theme: true}}",
         "Jump@0 Jump@4 Theme@8 Jump@12"},
        {"C4 C4 | C4 C4 | C4 C4 | C4 C4 | c8", "{1-5: {step: 4}}",
         "Jump@0 Jump@4 Jump@8 Jump@12 Jump@16 Jump@20 BigJump@24 Jump@28"},
    };
    for (const auto& [notes, bars, outline] : cases)
        EXPECT_EQ(Outline(Chart(notes, bars)), outline) << notes << " with " << bars;
}

TEST(Chart, EveryJumpEndsOnTheNextLanding) {
    const std::vector<Element> elements =
        Chart("C2 DE F2 G2 | c6 z2 | C2 D2 E2 F2 | G3 E3 C2 | C8",
              "{1-2: {runs: glide, long: hold}, 3: {hops: follow}, 4-5: {}}");
    EXPECT_EQ(elements.front().Name(), "Start");
    EXPECT_EQ(elements.back().Name(), "FinishJump");
    int jumps = 0;
    // Stops one short of the end, as each jump is compared with the element after it.
    for (size_t i = 0; i + 1 < elements.size(); ++i) {
        const Element& element = elements[i];
        // Elements without a jump, such as those the ball merely rolls over, have no such key.
        if (element["jumpDistance"].IsNull()) continue;
        // The ball leaves a Hold at its far end, so its length is added: one at z 15 with a length
        // of 15 takes off at 30.
        const double takeOff = element.Z() + (element.Name() == "Hold" ? element.At("se", 1) : 0);
        EXPECT_NEAR(takeOff + element["jumpDistance"].AsNumber(), elements[i + 1].Z(), 0.01)
            << element.Name();
        ++jumps;
    }
    // Without this count the test would also pass if no element had a jump at all.
    EXPECT_EQ(jumps, 9);
}

TEST(Chart, TheTrackFollowsThePitchAsFastAsThePaceAllows) {
    // Keeps the start and the finish, so the lists below have ten entries for eight notes.
    const auto xs = [](const std::string& bars) {
        std::vector<double> result;
        for (const Element& element : Chart("E2 G2 G2 E2 | C2 G2 C2 C2 | E8", bars))
            result.push_back(element.X());
        return result;
    };
    // G is the highest note, C the lowest and E lies halfway, which gives 1, -1 and 0 at a width
    // of 1. The default pace of 5 allows 2.5 units a beat, enough for the widest move of 2.
    EXPECT_THAT(xs("{1-3: {width: 1}}"), ElementsAre(0, 0, 1, 1, 0, -1, 1, -1, -1, 0));
    // Half a second a beat: 1.5 units at most, and in time to be back in the middle for the finish.
    EXPECT_THAT(xs("{1-3: {width: 3, pace: 3}}"), ElementsAre(0, 0, 1.5, 1.5, 0, -1.5, 0, -1.5, -1.5, 0));
}

TEST(Chart, ASlantedHoldStillHasItsPointsOnTheBeats) {
    // Index 0 is the start, so the hold comes at 1.
    const Element hold = Chart("C6 z2 | G4 G4 | C8", "{1-3: {long: slant}}")[1];
    const double angle = hold.At("rot", 1) * std::numbers::pi / 180;
    // The length runs along the slant. Its sideways part is the 2 units between the lowest and the
    // highest note, and its forward part is 6 eighths of 2.5 units, or 15.
    EXPECT_NEAR(hold.At("se", 1) * std::sin(angle), 2, 0.01);
    EXPECT_NEAR(hold.At("se", 1) * std::cos(angle), 15, 0.01);

    // The field holds bare numbers separated by commas, so brackets are added to parse it as a
    // list.
    const Value mids = Value::FromJson("[" + hold["ext"].AsString() + "]");
    std::vector<double> along;
    // The points are stored as distances along the slant; the cosine brings them back to the
    // track, where a beat is 5 units.
    for (const Value& mid : mids.AsList()) along.push_back((mid.AsNumber() - hold.Z()) * std::cos(angle));
    EXPECT_THAT(along, Pointwise(DoubleNear(0.01), {0, 5, 10, 15}));
}

TEST(Chart, APlanThatCannotBePlayedIsRefusedWithThePlace) {
    // One melody serves all cases, so only the plan can cause a refusal. Quarter notes are 0.5
    // seconds apart, the eighths of bar 3 are 0.25, and the rest in bar 4 leaves 2 seconds until
    // bar 5.
    const Melody melody = MelodyOf(Score("C2 C2 C2 C2 | C2 c2 C2 c2 | CDEF GABc | C2 z6 | C8"));
    // The numbers in the messages follow from the speed: 0.25 seconds at 8 makes tiles 2.00 units
    // apart, 2 seconds at 11 makes a jump of 22.0, and a lead-in of 3 at speed 9 makes 27.0.
    const std::pair<const char*, const char*> cases[] = {
        {"{difficulty: normal, speed: 9, bars: {1-5: {step: 1}}}", "bar 3: landings are 0.25 s apart"},
        {"{difficulty: tutorial, speed: 9, bars: {1-5: {}}}", "bar 1: landings are 0.50 s apart"},
        {"{difficulty: normal, speed: 9, bars: {1: {}, 2-5: {pace: 7}}}", "bar 2: the ball must move 7.0"},
        {"{difficulty: hard, speed: 8, bars: {1-5: {step: 1}}}", "bar 3: tiles are 2.00 units apart"},
        {"{difficulty: hard, speed: 11, bars: {1-5: {}}}", "bar 5: a jump of 22.0 units ends out of sight"},
        {"{difficulty: hard, speed: 9, leadIn: 3, bars: {1-5: {}}}", "leadIn: a jump of 27.0"},
        {"{difficulty: hard, speed: 9, bars: {1-3: {}, 4-5: {coins: 1}}}", "bar 4: 1 coins need 2"},
        {"{difficulty: hard, speed: 9, bars: {1-3: {}, 4-5: {hops: follow}}}",
         "bar 4: a follow section needs"},
        {"{difficulty: hard, speed: 9, bars: {1-4: {}, 5: {theme: true}}}", "bar 5: there is no note"},
        {"{difficulty: hard, speed: 9, bars: {1-4: {}}}", "the plan has 4 bars and the tune 5"},
        {"{difficulty: hard, speed: 9, bars: {1-2: {}, 4-5: {}}}", "bars: 4-5: bar 3 comes next"},
        {"{difficulty: hard, speed: 9, bars: {1-: {}}}", "bars: 1-: this is not a range"},
        {"{difficulty: hard, speed: 9, bars: {1-5: {hops: wobble}}}",
         "1-5: hops: \"wobble\" is not one of plain,"},
        {"{difficulty: hard, speed: 9, widht: 2, bars: {1-5: {}}}", "widht: unknown key"},
        {"{difficulty: hard, speed: 9, width: 4, bars: {1-5: {}}}", "width: 4 is not between"},
        {"{difficulty: hard, bars: {1-5: {}}}", "\"speed\" is missing"},
    };
    for (const auto& [plan, message] : cases)
        EXPECT_THAT([&] { MakeTrack(melody, ParsePlan(plan)); }, ThrowsMessage<DataError>(HasSubstr(message)))
            << plan;

    // The counterpart to the refusals: at speed 9 the tiles are 2.25 units apart and the jump into
    // bar 5 is 18 units long, which a hard plan accepts.
    EXPECT_NO_THROW(
        MakeTrack(melody, ParsePlan("{difficulty: hard, speed: 9, step: 1, pace: 7, bars: {1-5: {}}}")));
}

}  // namespace
