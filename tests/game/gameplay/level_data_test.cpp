/*
 * Checks how level text becomes playable data: which maps are refused and with what message, how
 * an element's name picks its template, and how mid shots and theme sequences are drawn. The
 * fixture's Load builds a map from element texts and adds it as an asset, so a fault in the map
 * surfaces as an exception from that call. The other tests work on the elements and the theme
 * sequence without a map.
 */
#include "engine/audio/music_asset.h"
#include "game/gameplay/elements/elements.h"
#include "game/gameplay/map_data.h"
#include "game/gameplay/theme/theme_sequence.h"
#include "support/world_test.h"

namespace game::gameplay {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LevelDataTest : public support::WorldTest {
protected:
    static constexpr const char* START = "{id: 0, name: Start, jumpDistance: 10}";
    static constexpr const char* FINISH = "{id: 1, name: FinishJump, pos: [0, 0, 50], jumpDistance: 5}";

    LevelDataTest() {
        // The map text refers to this asset by name, so it has to be there before Load is called.
        assets->Add("Level/Music", std::make_shared<engine::MusicAsset>(engine::AudioClip::Silence(1)));
    }

    void Load(const std::vector<std::string>& elements, std::string_view speed = "10") {
        assets->Add(
            "Level/Map",
            fmt::format("{{type: MapData, musicAsset: $Level/Music, forwardSpeed: {}, elements: [{}]}}",
                        speed, fmt::join(elements, ", ")));
    }
};

TEST_F(LevelDataTest, ALevelThatCouldNotBePlayedIsRefusedWithItsFault) {
    // Each row has one fault and a piece of the message it must give. Elements are counted from 0,
    // so the unknown id 11 in second place is reported as [1].
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{FINISH}, "\"Start\" and has 0"},
        {{START}, "\"FinishJump\" and has 0"},
        {{START, START, FINISH}, "\"Start\" and has 2"},
        {{"{id: 10, name: Start}", FINISH}, "\"Start\" is not a jump"},
        {{START, "{id: 11}", FINISH}, "[1]: unknown template id 11"},
        {{START, "{id: 6, pos: [0, 0, 9], jumpDistance: 3}", FINISH}, "follow end at z 9 has no start"},
        {{START, "{id: 4}", "{id: 6, pos: [0, 0, 90000], jumpDistance: 3}", FINISH}, "far too long"},
        {{START, "{id: 0, jumpDistance: 0}", FINISH}, "jumpDistance is not positive"},
        {{START, "{id: 0, jumpDistance: 1e60}", FINISH}, "expected a finite number"},
        {{START, "{id: 2, jumpDistance: 3, ext: '1,nan'}", FINISH}, "not finite"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Load(fault.first); },
                    testing::ThrowsMessage<engine::DataError>(HasSubstr(fault.second)));
    }
    EXPECT_THROW(Load({START, FINISH}, "0"), engine::DataError);
    // The same elements load at the default speed, which shows that the refusal above was due to
    // the speed of 0.
    EXPECT_NO_THROW(Load({START, FINISH}));
}

TEST(ElementData, MidsThatAreNoNumbersAreSkipped) {
    // An entry counts only if all of it is a number: 2x is dropped, not read as 2. Spaces around
    // an entry and a leading plus are accepted.
    EXPECT_THAT((ElementData{.ext = "1.5,word, 4 ,,2x,+6"}).ParseMids(), ElementsAre(1.5f, 4.0f, 6.0f));
    EXPECT_THAT(ElementData().ParseMids(), IsEmpty());
}

TEST(Elements, TheLongestNameDecidesTheTemplate) {
    // JumpTriggerMove begins just as JumpTrigger2 does, so a search that took the first fitting
    // name could give 0 instead of 9. A name that fits no template gives -1.
    const std::pair<const char*, int> cases[] = {
        {"JumpTriggerMove", 9}, {"JumpTrigger2", 0}, {"Hold_Yu1", 3}, {"Hold1", 2},
        {"FollowMids", 5},      {"FollowEnd", 6},    {"Follow", 4},   {"Coin", -1}};
    for (const auto& [name, id] : cases) EXPECT_EQ(Elements::Name2Idx(name), id) << name;
}

TEST_F(LevelDataTest, NoMidShotComesTwiceRunning) {
    Elements& two = *Spawn("Elements: {allMidShotItem: [{name: A}, {name: B}]}").GetComponent<Elements>();
    for (int i = 0; i < 10; ++i) {
        const auto first = two.GetMidShotItem(false);
        EXPECT_NE(two.GetMidShotItem(false), first);
    }
    // With a single item a repeat is the only choice, and the draw must allow it instead of
    // looking for another for ever.
    Elements& one = *Spawn("Elements: {allMidShotItem: [{name: A}]}").GetComponent<Elements>();
    EXPECT_EQ(one.GetMidShotItem(false), one.GetMidShotItem(false));
}

TEST(ThemeSequence, RunsFromTheFirstThemeToTheLastWithoutStayingInOne) {
    EXPECT_THAT(MakeThemeSequence(1, {}), ElementsAre(0));
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The counts run from 2 to 7. Even the shortest sequence ends in theme 2, so for a count
        // of 2 it is 0, 2.
        const int count = 2 + attempt % 6;
        const std::vector<int> sequence = MakeThemeSequence(count, {});
        ASSERT_EQ(std::ssize(sequence), count);
        EXPECT_EQ(sequence.front(), 0);
        EXPECT_EQ(sequence.back(), 2);
        EXPECT_EQ(std::ranges::adjacent_find(sequence), sequence.end());
    }
}

TEST(ThemeSequence, AConfiguredOrderCountsOnlyWhenItFits) {
    // An order that fits is taken as it stands, repeats included. The next two are refused, one
    // for being too short and one for naming theme 3 where the themes end at 2.
    EXPECT_THAT(MakeThemeSequence(3, std::array{2, 2, 1}), ElementsAre(2, 2, 1));
    EXPECT_THAT(MakeThemeSequence(3, std::array{2, 1}), ElementsAre(0, 1, 2));
    EXPECT_THAT(MakeThemeSequence(3, std::array{2, 3, 1}), ElementsAre(0, 1, 2));
}

}  // namespace
}  // namespace game::gameplay
