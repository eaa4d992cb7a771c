// The levels that ship, each played from start to finish.

#include <set>

#include "engine/bundle/bundle_archive.h"
#include "engine/bundle/bundle_layout.h"
#include "engine/core/value.h"
#include "engine/host/application.h"
#include "game/config/config_simple_accessor.h"
#include "game/core/game.h"
#include "game/gameplay/elements/elements.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/map_data.h"
#include "play/level_test.h"
#include "zelkan/asset/asset_manager.h"

namespace play {
namespace {

using namespace testing;
using namespace game::gameplay;
using game::config::ConfigSimpleAccessor;
using game::config::LevelConfigData;

// The one level that a ball wins without steering, as the test of the ball left alone expects.
constexpr int TUTORIAL = 1;
// What one JumpTriggerMove adds to the run's coins: a song with 4 of them has to end on 20.
constexpr int COIN_VALUE = 5;
/// Longer than any song.
constexpr double LONGEST_RUN = 120;

/// The ids in the level table that ships, read from its bundle before any test starts the game.
std::vector<int> SongIds() {
    const auto bundles = engine::Application::ProgramFolder() / "assets" / engine::BUNDLE_FOLDER;
    const auto archive = engine::BundleArchive::Open(bundles / engine::BundleOfFolder("Config"));
    // An empty list would only leave the suite without tests, so missing content raises instead.
    if (!archive) throw std::runtime_error("the game's content is not beside the tests");
    engine::Value table = engine::Value::FromJson(archive->Read("LevelConfig").bytes);
    std::vector<int> ids;
    for (engine::Value& song : table["_levelList"].AsList()) ids.push_back(song["_id"].AsInt());
    return ids;
}

// Loads the map through the running game's asset manager, so the game has to be up: both callers
// reach home first. The elements are returned by value and outlive the loader.
std::vector<ElementData> ElementsOf(const LevelConfigData& song) {
    zelkan::asset::AssetLoader loader = game::Game::GetAssetManager().CreateAssetLoader();
    return loader.LoadAsset<MapData>(song.MapDataPath())->elements;
}

class SongTest : public LevelTest, public WithParamInterface<int> {
protected:
    void SetUp() override {
        options.launch.assetsFolder.clear();
        GivenNoAds();
        // Unlocks the song under test before the game starts, so no test depends on another song
        // having been won.
        GivenSave([](game::data::GameData& save) { save.mainLevel.levelInfos[GetParam()].isUnlock = true; });
        ReachHome();
        Enter(Song().MusicName());
    }

    // The result of Find is dereferenced unchecked, which relies on the ids having been read from
    // the level table that ships.
    static const LevelConfigData& Song() { return *ConfigSimpleAccessor::GetLevelConfig().Find(GetParam()); }
};

// The prefix is empty and the id becomes the suffix, so level 1 runs as
// "SongTest.TheAutopilotWinsItWithoutAFault/1".
INSTANTIATE_TEST_SUITE_P(, SongTest, ValuesIn(SongIds()), PrintToStringParamName());

TEST_P(SongTest, TheAutopilotWinsItWithoutAFault) {
    PlayToTheWin();

    // A coin section opens with a JumpTrigger, which carries no coin of its own here; only the
    // JumpTriggerMove elements after it count.
    const auto coins = std::ranges::count(ElementsOf(Song()), "JumpTriggerMove", &ElementData::name);
    EXPECT_EQ(CurrentRun().hp, FULL_HP);
    EXPECT_EQ(CurrentRun().miss, 0);
    EXPECT_EQ(CurrentRun().great, 0);
    EXPECT_EQ(CurrentRun().coin, coins * COIN_VALUE);
    EXPECT_EQ(Save().mainLevel.levelInfos.ValueOr(GetParam()).maxStarCount, 3);
}

TEST_P(SongTest, ABallLeftAloneWinsOnlyTheTutorial) {
    Step("start, and never steer", "tap GameplayUI _startButton");
    // Either end screen will do, so a lost run stops at once instead of running into the time
    // limit.
    const auto hasEnded = [] {
        return drive::IsListed("GameplayEndUI") || drive::IsListed("GameplayFaildUI");
    };
    // An assertion, because the checks below mean nothing while the run is still going.
    ASSERT_TRUE(GetDriver().RunUntil(hasEnded, LONGEST_RUN));

    EXPECT_EQ(CurrentRun().ballX, 0);
    // Works both ways: level 1 must be won, and any other song must be lost, or it could be passed
    // without playing.
    EXPECT_EQ(Level().CurrentGameplayData().IsSuccess, GetParam() == TUTORIAL);
}

TEST_F(PlayTest, TheSongsUseEveryKindOfElementAndEveryMotion) {
    options.launch.assetsFolder.clear();
    GivenTutorialDone();
    ReachHome();
    const auto songs = ConfigSimpleAccessor::GetLevelConfig().LevelList();

    std::set<int> ids;
    std::set<ElementUpdateType> motions;
    std::set<std::string> features;
    for (const LevelConfigData& song : songs) {
        for (const ElementData& element : ElementsOf(song)) {
            // Ties the stored id to the name, so that counting distinct ids below also counts
            // distinct kinds.
            EXPECT_EQ(element.id, Elements::Name2Idx(element.name)) << element.name;
            ids.insert(element.id);
            motions.insert(element.updateType);
            // An upright element, with a z rotation of 0, adds neither tilt.
            if (element.rot.z != 0) features.insert(element.rot.z < 0 ? "tilt left" : "tilt right");
            if (element.name == "Hold" && element.rot.y != 0) features.insert("slant");
            if (element.moveDistance > 0) features.insert(element.moveDir ? "from right" : "from left");
            if (element.isTheme) features.insert("theme");
        }
    }
    using enum ElementUpdateType;
    // Takes MidShot as the last id of a range that starts at 0, so a kind added after it needs a
    // new bound here.
    EXPECT_THAT(ids, SizeIs(static_cast<int>(ElementId::MidShot) + 1));
    // Other motions may occur as well, whereas the features below must match exactly.
    EXPECT_THAT(motions, IsSupersetOf({Move, MoveForwardWithBall, MoveCycle, JustMoveForward}));
    EXPECT_THAT(features,
                UnorderedElementsAre("tilt left", "tilt right", "slant", "from left", "from right", "theme"));
}

}  // namespace
}  // namespace play
