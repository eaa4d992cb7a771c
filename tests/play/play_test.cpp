/*
 * Runs the whole game inside the test's process and steers it with driver scripts. Save data and
 * preferences are changed through Prepare, which refuses to work while a driver exists, so they
 * are set before the first step or after a Stop. The first call that needs the driver builds it
 * from `options`. Stop drops the driver but leaves the data folder, so a later step starts a new
 * game on the same save. Scripts go through Step, which puts the step's name on a failure and ends
 * by looking for missing texts.
 */
#include "play/play_test.h"

#include "drive/script.h"
#include "drive/target_path.h"
#include "engine/core/file.h"
#include "engine/host/preferences.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/analytics_journal.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "game/core/game.h"
#include "game/data/data_store.h"
#include "game/ui/setting/music_adjust_ui.h"
#include "zelkan/util/parse.h"

namespace play {

using namespace engine;
using namespace testing;
using engine::Value;
using game::data::GameData;
using game::data::PropType;
using zelkan::util::Split;

namespace {

/// How each of the localisation's marker texts begins.
constexpr std::string_view MISSING_TEXT_MARKER = "[Missing ";
// A song that is still out of reach after this many drags counts as absent, so a misspelt name
// raises an error instead of dragging forever.
constexpr int MOST_DRAGS = 40;

GameObject& Find(std::string_view screen, std::string_view path) {
    Component* root = drive::FindScreen(screen);
    if (!root) throw drive::DriveError("{} is not open", screen);
    return drive::FindTarget(*root, path);
}

/// Its middle can be tapped, and so can whatever stands beside that.
bool IsInEasyReach(std::string_view screen, std::string_view path) {
    try {
        const GameObject& object = Find(screen, path);
        const GameObject* hit = ui_query::HitAt(ui_query::ScreenCenter(object));
        // The hit may be a child, such as a label on the button, so being within the object is
        // enough. No hit at all gives false.
        return hit && hit->IsWithin(object);
    } catch (const drive::DriveError&) {
        // A screen that is not open counts as out of reach instead of ending the test.
        return false;
    }
}

}  // namespace

PlayTest::PlayTest() {
    options.launch.dataFolder = _dataFolder.Path();
    options.launch.assetsFolder = PLAY_ASSETS;
    options.launch.settings.ads.rewardSeconds = 1;
}

void PlayTest::TearDown() {
    // The game quits before the log is read, so errors logged on its way out fail the test as
    // well.
    Stop();
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
    // A marker may have come and gone within a step, but not without this warning.
    EXPECT_THAT(log.Lines(), Each(Not(ContainsRegex("missing (key|text) <"))));
}

void PlayTest::Prepare(const std::function<void()>& change) {
    if (_driver) throw std::logic_error("the game is running; Stop it first");
    // Stands until the function returns, so `change` runs inside it, with the test's own folder
    // and settings already in place.
    const World world;
    Application::SetDataFolder(DataFolder());
    Settings::Get() = options.launch.settings;
    change();
}

void PlayTest::GivenSave(const std::function<void(GameData&)>& edit) {
    Prepare([&] {
        game::data::DataStore store;
        edit(store.Data());
        store.Save();
    });
}

void PlayTest::GivenTutorialDone() {
    GivenSave([](GameData& save) { save.mainLevel.isCompleteLevel = true; });
}

void PlayTest::GivenCoins(int coins) {
    GivenSave([coins](GameData& save) { save.prop.props[PropType::Coin] = coins; });
}

void PlayTest::GivenStars(int stars) {
    GivenSave([stars](GameData& save) { save.prop.props[PropType::Star] = stars; });
}

void PlayTest::GivenAudioDelay(float seconds) {
    Prepare([seconds] {
        Preferences::SetFloat(game::ui::MusicAdjustUI::KEY_MUSIC_DELAY_TIME, seconds);
        Preferences::Flush();
    });
}

drive::Driver& PlayTest::GetDriver() {
    // Built from the options as they stand at this call; after Stop or Kill the next call builds a
    // new one.
    return _driver ? *_driver : _driver.emplace(options);
}

void PlayTest::Step(std::string_view name, std::string_view script) {
    // Names the step in the failures of EXPECT checks; a DriveError gets the name in the catch
    // below.
    const ScopedTrace trace(__FILE__, __LINE__, fmt::format("in the step \"{}\"", name));
    drive::Script runner(GetDriver(), [this](const Value& report) { _printed.push_back(report); });
    try {
        for (const std::string_view line : Split(script, '\n')) runner.RunLine(line);
    } catch (const drive::DriveError& error) {
        throw drive::DriveError("step \"{}\", {}", name, error.what());
    }
    ExpectNoMissingText();
}

void PlayTest::ReachHome() {
    Step("reach the home screen", R"(
        until HomeUI
        close-ads
        wait 1
        close-ads)");
}

// Looks before each drag, so a row already in reach costs none. After the 40th drag it looks once
// more and then raises.
std::string PlayTest::ScrollToSong(std::string_view name) {
    if (!_driver) ReachHome();
    const std::string row = fmt::format("_virtualScrollRects[0].MusicItem[\"{}\"]", name);
    for (int drags = 0; !IsInEasyReach("HomeContent", row); ++drags) {
        if (drags == MOST_DRAGS) throw drive::DriveError("the song list has no {}", name);
        Step("drag the list up", R"(
            press 0.4 0.8
            move 0.4 0.77
            move 0.4 0.68
            wait 0.3
            release)");
    }
    return row;
}

void PlayTest::EnterSong(std::string_view name) {
    // The argument is evaluated first, so the list is scrolled in steps of its own before this one
    // begins.
    Step("start the song", "tap HomeContent " + ScrollToSong(name) + "._buttonStart");
    AwaitLevel();
}

void PlayTest::AwaitLevel() {
    Step("wait for the level", "close-ads \n until GameplayUI");
    // GameplayUI may be open while the loading screen still covers it, so the level must be built
    // and that screen gone.
    const auto isReady = [] { return drive::CurrentLevel() && !drive::FindScreen("LevelLoadingUI"); };
    if (!GetDriver().RunUntil(isReady)) throw drive::DriveError("the level stays covered");
}

void PlayTest::Stop() {
    // Does nothing when no game runs, so TearDown can call it whatever the test did before.
    if (_driver) _driver->Quit();
    _driver.reset();
}

void PlayTest::Restart() {
    Stop();
    ReachHome();
}

const GameData& PlayTest::Save() {
    return game::Game::GetDataStore().Data();
}

std::vector<std::string> PlayTest::Texts(std::string_view screen, std::string_view path) const {
    return drive::VisibleTexts(Find(screen, path));
}

bool PlayTest::IsShown(std::string_view screen, std::string_view path) const {
    return ui_query::IsVisible(Find(screen, path));
}

std::vector<Value> PlayTest::Analytics(std::string_view service) {
    if (_driver) AnalyticsJournal::Named(std::string(service)).Wait();
    const std::filesystem::path file = DataFolder() / "analytics" / fmt::format("{}.jsonl", service);
    // A service that has no file yet gives no records instead of an error.
    const std::string text = std::filesystem::exists(file) ? ReadFile(file) : "";
    std::vector<Value> records;
    for (const std::string_view line : Split(text, '\n')) {
        // A line break at the end of the file leaves an empty last piece, which is not JSON.
        if (!line.empty()) records.push_back(Value::FromJson(line));
    }
    return records;
}

std::vector<Value> PlayTest::Events(std::string_view name, std::string_view service) {
    std::vector<Value> events;
    for (const Value& record : Analytics(service)) {
        // At raises for a missing entry, so `name` is looked up only in records whose type is
        // "event".
        if (At(record, "type") == "event" && At(record, "name") == name)
            events.push_back(At(record, "properties"));
    }
    return events;
}

void PlayTest::ExpectNoMissingText() const {
    for (const Text* label : SceneManager::Get().FindComponents<Text>()) {
        const bool isMissing = label->GetText().find(MISSING_TEXT_MARKER) != std::string::npos;
        // A marker in a hidden label passes here; TearDown finds its warning in the log.
        EXPECT_FALSE(isMissing && ui_query::IsVisible(label->Owner())) << label->Owner().Path();
    }
}

const Value& At(const Value& value, std::string_view path) {
    const Value* entry = &value;
    // For "run.score" this finds `run` first and then `score` inside it.
    for (const std::string_view key : Split(path, '.')) {
        entry = entry->Find(key);
        if (!entry) throw DataError(fmt::format("{} has no {}", value.ToJson(), path));
    }
    return *entry;
}

}  // namespace play
