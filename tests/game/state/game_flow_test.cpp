// The game with its real content, from the start scene on.

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/host/deterministic_host.h"
#include "engine/host/frame_loop.h"
#include "engine/host/input.h"
#include "engine/scene/scene_manager.h"
#include "game/audio/audio_play_util.h"
#include "game/audio/level_music_previewer.h"
#include "game/config/config_simple_accessor.h"
#include "game/core/game.h"
#include "game/data/data_store.h"
#include "game/model/models.h"
#include "game/state/gameplay_entry_util.h"
#include "game/state/gameplay_state.h"
#include "game/ui/loading/level_loading_ui.h"
#include "game/ui/loading/loading_ui.h"
#include "support/analytics.h"
#include "support/world_test.h"
#include "zelkan/audio/audio_mixer_manager.h"
#include "zelkan/console/debug_command_console.h"
#include "zelkan/ui/ui_manager.h"

namespace {

using namespace engine;
using namespace game;
using config::ConfigSimpleAccessor;
using data::PropType;
using support::AnalyticsRecords;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Runs the whole program frame by frame on a deterministic host and reaches it through the static
// accessors of Game, so Launch must come before any of them. The data folder lies in a temporary
// folder that outlives a launch, which lets a second Launch within a test read the save of the
// first.
class GameFlowTest : public testing::Test {
protected:
    // The loop goes first, so errors logged while it shuts down are checked as well. A test that
    // provokes errors has to take them out of the log itself, or it fails here.
    void TearDown() override {
        loop.reset();
        EXPECT_THAT(log.TakeErrors(), IsEmpty());
    }

    /// Starts the program, as if any earlier run had been killed.
    void Launch() {
        // The loop was built on the host, so it must be gone before emplace destroys that host and
        // makes a new one. The frame after that brings the game into its first state.
        loop.reset();
        loop.emplace(host.emplace(), options);
        loop->RunFrame();
        Log::SetEnabled(false);
    }

    // Both changes are made before the game runs on: with the guide still open the start would
    // lead into a level and not to HomeState.
    void LaunchToHome() {
        Launch();
        Game::GetModels().GetMainLevelModel().CompleteGuideLevel();
        Game::GetDataStore().Data().ad.isRemoveAd = true;
        RunUntil("HomeState");
    }

    // Needs a current state, hence at least one Launch.
    static std::string State() { return TypeName(typeid(*Game::GetStateManager().CurrentState())); }

    /// Gives the states on the way.
    std::vector<std::string> RunUntil(const std::string& state) {
        std::vector<std::string> states{State()};
        // The limit is 30 seconds of host time from the call, so a state that is never reached
        // ends in an exception and not in an endless loop.
        for (const double end = loop->HostTime() + 30; State() != state;) {
            if (loop->HostTime() > end) throw std::runtime_error("stuck in " + State());
            loop->RunFrame();
            // States are sampled once a frame, so one that is entered and left within a single
            // frame does not show up.
            if (State() != states.back()) states.push_back(State());
        }
        return states;
    }

    // Reads the file on disk and not the live data, so it shows what was really written. With
    // nothing to read, value() throws.
    static data::GameData Saved() {
        return data::DataStore::LoadFromFile<data::GameData>(data::DataStore::SavePath()).value();
    }

    /// Gives what the console wrote for it.
    static std::string Command(const std::string& line) {
        zelkan::console::DebugCommandConsole& console = Game::GetDebugCommandConsole();
        // The console's output keeps growing, so the length before the command marks where its
        // answer begins.
        const size_t before = console.Output().size();
        console.HandleInputSubmit(line);
        return console.Output().substr(before);
    }

    /// Plays from a copy of the content that lacks the second song, and gives the place of its bundle.
    std::filesystem::path LoseSecondSong() {
        // The running program still uses the folder it was launched with. The copy takes effect at
        // the next Launch, which the caller has to make.
        Launch();
        options.assetsFolder = folder.Path() / "assets";
        copy(Application::AssetsFolder(), options.assetsFolder, std::filesystem::copy_options::recursive);
        const std::filesystem::path bundle = options.assetsFolder / "Bundles/level/song02.ab";
        // Moved aside and not deleted, so that a test can put it back at the returned path.
        rename(bundle, folder.Path() / "song02.ab");
        return bundle;
    }

    // The order of the members matters, as they are destroyed from the bottom up: the loop before
    // its host, and the log last. The options are built from the path of the folder, which
    // therefore comes before them.
    support::LogCapture log;
    support::TemporaryFolder folder;
    LaunchOptions options{.dataFolder = folder.Path() / "data"};
    std::optional<DeterministicHost> host;
    std::optional<FrameLoop> loop;
};

TEST_F(GameFlowTest, AFirstStartGoesToTheGuideAndALaterOneHome) {
    Launch();
    EXPECT_THAT(RunUntil("GameplayState"),
                ElementsAre("InitializeState", "PrepareState", "LoadLevelState", "GameplayState"));
    // Gives the loading screen time to close after the state has changed.
    loop->RunFor(2);
    EXPECT_TRUE(dynamic_cast<state::GameplayState&>(*Game::GetStateManager().CurrentState()).IsInitialized());
    EXPECT_FALSE(Game::GetUIManager().Exist<ui::LevelLoadingUI>());
    EXPECT_EQ(SceneManager::Get().FindScene("Initialization"), nullptr);

    Game::GetModels().GetMainLevelModel().CompleteGuideLevel();
    // The completed guide has to reach the save here, because the next Launch decides from it
    // whether to go home.
    loop->Quit();
    EXPECT_EQ(State(), "QuitState");

    Launch();
    EXPECT_THAT(RunUntil("HomeState"), ElementsAre("InitializeState", "PrepareState", "HomeState"));
    // The records of both launches are still there. The second login falls on the same day, so it
    // is no longer the first but still has LoginDay 1.
    EXPECT_THAT(AnalyticsRecords(), Contains(HasSubstr(R"("IsFirstLogin":true,"LoginDay":1)")).Times(1));
    EXPECT_THAT(AnalyticsRecords(), Contains(HasSubstr(R"("IsFirstLogin":false,"LoginDay":1)")).Times(1));
}

TEST_F(GameFlowTest, StartUpSetsUpThePlayerAndEveryServiceAndLosingTheFocusSaves) {
    options.isDebugBuild = true;
    Launch();
    loop->RunFrame();
    // Nothing quits the game here, so the save that is read next comes from the loss of focus.
    Application::NotifyFocus(false);

    const data::GameData saved = Saved();
    EXPECT_FALSE(saved.player.isNew);
    EXPECT_EQ(saved.player.mediaSource, "Organic");
    EXPECT_EQ(saved.player.currentRoleId, ConfigSimpleAccessor::GetGameConfig().DefaultRoleId());
    EXPECT_EQ(saved.ad.adRewardedRemainTodayGetCoin,
              ConfigSimpleAccessor::GetADConfig().RewardedGetCoinDailyLimit());
    EXPECT_GT(saved.player.playTime, 0);

    // The id of the first product record must turn up again in the attribution and app records,
    // which shows that the services report the same player.
    const std::string id =
        Value::FromJson(AnalyticsRecords("product", "start").at(0))["distinctId"].AsString();
    EXPECT_THAT(AnalyticsRecords("attribution", "start"),
                ElementsAre(AllOf(HasSubstr(id), HasSubstr("Sandbox"))));
    EXPECT_THAT(AnalyticsRecords("app", "user_set"), ElementsAre(HasSubstr(id), HasSubstr(id)));
    EXPECT_EQ(AnalyticsRecords("social", "activate").size(), 1);
}

TEST_F(GameFlowTest, ASaveWithIdsThatTheTablesLackStillPlays) {
    Launch();
    data::GameData& data = Game::GetDataStore().Data();
    // The inner assignment sets the current id and yields 404 for the list, so the selection and
    // the list agree on an id that no table has.
    data.player.unlockRoles = {data.player.currentRoleId = 404};
    data.player.unlockThemes = {data.player.currentThemeId = 404};
    data.player.favoriteMusics = {data.mainLevel.lastPlayLevelId = 404};
    data.mainLevel.levelInfos[404].isUnlock = true;
    // Quitting writes the planted ids to disk, and the launch below has to cope with them.
    loop->Quit();

    LaunchToHome();
    Command("play_level 1");
    RunUntil("GameplayState");
    loop->RunFor(2);
    EXPECT_EQ(Game::GetModels().GetPlayerModel().GetCurrentRoleId(), 1);
}

TEST_F(GameFlowTest, ALevelThatFailsToLoadCanBeCancelledOrTriedAgain) {
    const std::filesystem::path bundle = LoseSecondSong();
    // Enters level 2, whose song is gone, and hands back the loading screen once the failure
    // shows. It may be called only while the game runs on the reduced content, so after
    // LaunchToHome.
    const auto failToLoad = [&]() -> ui::LevelLoadingUI& {
        EXPECT_TRUE(state::GameplayEntryUtil::EnterLevel(2, {}));
        loop->RunFor(2);
        EXPECT_EQ(State(), "LoadLevelState");
        // The failed load logs errors, which would otherwise fail the test in TearDown.
        log.TakeErrors();
        ui::LevelLoadingUI& screen = *Game::GetUIManager().Find<ui::LevelLoadingUI>();
        // The buttons are looked up by field name, and both have to be visible and usable after a
        // failure.
        for (const char* shown : {"_buttonRetry", "_buttonCancel"})
            EXPECT_TRUE(
                dynamic_cast<Component&>(*Fields::Of(screen).Find(shown)->Target()).IsActiveAndEnabled());
        return screen;
    };
    LaunchToHome();

    failToLoad().onButtonCancel();
    EXPECT_EQ(State(), "HomeState");

    ui::LevelLoadingUI& screen = failToLoad();
    // The bundle returns while the screen waits, so the retry can find it without a restart.
    rename(folder.Path() / "song02.ab", bundle);
    screen.onButtonRetry();
    // Even a load that succeeds keeps its state for a while: it is still there after 0.75 seconds
    // and over by 0.85.
    loop->RunFor(0.75);
    EXPECT_EQ(State(), "LoadLevelState");
    loop->RunFor(0.1);
    EXPECT_EQ(State(), "GameplayState");
}

TEST_F(GameFlowTest, ALevelThatIsLeftWhileItLoadsTakesItsLoadingScreenAlong) {
    LaunchToHome();
    // Leaves once in the middle of loading and once in the first frame of play, where the loading
    // screen may not have closed yet.
    for (const char* leftIn : {"LoadLevelState", "GameplayState"}) {
        state::GameplayEntryUtil::EnterLevel(2, {});
        RunUntil(leftIn);
        state::GameplayEntryUtil::EnterLevel(3, {});
        loop->RunFor(4);
        EXPECT_EQ(State(), "GameplayState");
        EXPECT_FALSE(Game::GetUIManager().Exist<ui::LevelLoadingUI>()) << "left in " << leftIn;
    }
}

TEST_F(GameFlowTest, AStartThatIsLeftForALevelTakesItsLoadingBarAlong) {
    Launch();
    Game::GetModels().GetMainLevelModel().CompleteGuideLevel();
    // Stops halfway through the start, so that the command cuts in before HomeState is reached.
    RunUntil("PrepareState");
    Command("play_level 2");
    RunUntil("GameplayState");
    loop->RunFor(2);
    EXPECT_FALSE(Game::GetUIManager().Exist<ui::LoadingUI>());
}

TEST_F(GameFlowTest, OnlyTheLastSongAskedForIsPreviewedAndAFailureLeavesItPlaying) {
    LoseSecondSong();
    LaunchToHome();
    const auto preview = [](int id) {
        audio::LevelMusicPreviewer::Instance().Play(*ConfigSimpleAccessor::GetLevelConfig().Find(id));
    };
    // Both are asked for without a frame between them, so 4 replaces 3 before 3 can start, and 3
    // leaves no record.
    preview(3);
    preview(4);
    loop->RunFor(1);
    // Asking again for the song that plays does not start it anew, and the missing song 2 must not
    // silence it.
    preview(4);
    preview(2);
    loop->RunFor(1);
    log.TakeErrors();

    // The space after Song_Play keeps the event apart from Song_Play_Failed, and the comma after
    // the id keeps 3 from matching 30.
    const auto previewOf = [](const char* event, int id) {
        return AllOf(StartsWith(event), HasSubstr(fmt::format("\"Song_id\":{},", id)));
    };
    EXPECT_THAT(AnalyticsRecords(), Contains(previewOf("Song_Play ", 3)).Times(0));
    EXPECT_THAT(AnalyticsRecords(), Contains(previewOf("Song_Play ", 4)).Times(1));
    EXPECT_THAT(AnalyticsRecords(), Contains(previewOf("Song_Play_Failed", 2)).Times(1));
    const AudioSource& source = *SceneManager::Get()
                                     .PersistentScene()
                                     .Root()
                                     .Find("LevelMusicPreviewer AudioSource")
                                     ->GetComponent<AudioSource>();
    // Two runs of one second lie behind, so a time above 1.5 means that song 4 was neither
    // restarted nor stopped in between.
    EXPECT_GT(source.Time(), 1.5);
    EXPECT_EQ(source.outputAudioMixerGroup.name, "Music");

    // Entering a level ends the preview.
    Command("play_level 1");
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(GameFlowTest, EffectsPlayByPathUnlessDisabled) {
    using audio::AudioPlayUtil;
    Launch();
    const int first = AudioPlayUtil::PlaySFX("Audio/SFX/Coin");
    EXPECT_GE(first, 0);
    // Play ids count up by one for each sound. An empty path and disabled effects both give -1.
    EXPECT_EQ(AudioPlayUtil::PlaySFX("Audio/SFX/Coin"), first + 1);
    EXPECT_EQ(AudioPlayUtil::PlaySFX(""), -1);
    AudioPlayUtil::DisableSFX(true);
    EXPECT_EQ(AudioPlayUtil::PlaySFX("Audio/SFX/Coin"), -1);
}

TEST_F(GameFlowTest, MusicPlaysTheLastPathAskedForAndStopsWithAFade) {
    using audio::AudioPlayUtil;
    Launch();
    // A source is recognised by the name of its object, which matches the last part of the path
    // that was asked for.
    const auto playing = [](std::string_view name) {
        return std::ranges::count_if(
            SceneManager::Get().FindComponents<AudioSource>(),
            [&](AudioSource* source) { return source->Owner().Name() == name && source->IsPlaying(); });
    };
    // Two requests in the same frame: the later one wins and the first is not heard at all.
    AudioPlayUtil::PlayMusic("Audio/SFX/Fail");
    AudioPlayUtil::PlayMusic("Audio/SFX/Finish");
    loop->RunFor(0.5);
    EXPECT_EQ(playing("Fail"), 0);
    EXPECT_EQ(playing("Finish"), 1);
    AudioPlayUtil::StopMusic();
    // Half a second into the fade the source still plays, and after 1.1 seconds it has stopped.
    loop->RunFor(0.5);
    EXPECT_EQ(playing("Finish"), 1);
    loop->RunFor(0.6);
    EXPECT_EQ(playing("Finish"), 0);

    AudioPlayUtil::PlayMusic("Audio/SFX/Fail");
    // A stop right after the request also cancels music that has not started yet.
    AudioPlayUtil::StopMusic();
    loop->RunFor(0.5);
    EXPECT_EQ(playing("Fail"), 0);

    zelkan::audio::AudioMixerManager& mixer = Game::GetAudioMixerManager();
    AudioPlayUtil::MuteMaster(true);
    EXPECT_NEAR(mixer.GetMixerParamAsVolume("MasterVolume"), 0, 0.001);
    AudioPlayUtil::MuteMaster(false);
    EXPECT_EQ(mixer.GetMixerParamAsVolume("MasterVolume"), 1);
}

TEST_F(GameFlowTest, OnlyADebugBuildOpensTheConsole) {
    // The program is launched anew for each kind of build, as the options are read at launch.
    for (const bool isDebugBuild : {false, true}) {
        options.isDebugBuild = isDebugBuild;
        Launch();
        Input::Post(input::KeyPress{Key::Escape});
        loop->RunFrame();
        EXPECT_EQ(Game::GetDebugCommandConsole().IsShowGUI(), isDebugBuild);
    }
}

TEST_F(GameFlowTest, TheDebugCommandsWork) {
    Launch();
    // This is the live data, so the checks below see what the commands change.
    const data::GameData& data = Game::GetDataStore().Data();
    const std::pair<const char*, std::string_view> answers[] = {
        {"version", Application::Version()},
        {"log_playtime", "0.0s"},
        {"log_active_colorspace", "Gamma"},
        {"dump_asset_references", "Config/GameConfig"},
        {"dump_bundle_dependents", "audio/mixer.ab"},
        {"dump_bundle_usages", "config.ab"},
        {"dump_pool_usages", "ListPool CountAll:0 CountActive0 CountInactive0\nListPool"},
    };
    // A substring is enough, since the answers hold more than the part given here.
    for (const auto& [line, answer] : answers) EXPECT_THAT(Command(line), HasSubstr(answer));

    int rumbles = 0;
    Haptics::OnRumble().Add([&](Rumble) { ++rumbles; });
    // Two of these must do nothing: of the vibration tests one rumbles, and of the language
    // changes one is recorded, although each is sent twice with different arguments.
    for (const char* line : {"add_prop_coin 30", "add_prop_star 2", "set_timescale 0.5", "vibration_test 6",
                             "vibration_test 70", "change_language Klingon", "change_language 0",
                             "unload_unused_assets", "ad_disable", "play_level 16"})
        Command(line);
    EXPECT_EQ(data.prop.props.ValueOr(PropType::Coin), 30);
    EXPECT_EQ(data.task.gainStarCount, 2);
    EXPECT_EQ(Time::TimeScale(), 0.5f);
    EXPECT_EQ(rumbles, 1);
    EXPECT_THAT(AnalyticsRecords(), Contains(StartsWith("Language_Change")).Times(1));
    EXPECT_TRUE(data.ad.isRemoveAd);
    // The play_level command for level 16 has not moved the game out of its first state.
    EXPECT_EQ(State(), "InitializeState");

    Command("ad_enable");
    Command("unlock_all_music");
    EXPECT_FALSE(data.ad.isRemoveAd);
    EXPECT_TRUE(Game::GetModels().GetMainLevelModel().IsUnlcok(16));
    // The exit check runs the command in a child process, so the crash does not take the test
    // program down.
    EXPECT_EXIT(Command("force_crash"), testing::KilledBySignal(SIGABRT), "");
}

}  // namespace
