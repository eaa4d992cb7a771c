#pragma once

#include <functional>
#include <optional>

#include "drive/driver.h"
#include "drive/game_view.h"
#include "game/data/game_data.h"
#include "support/world_test.h"

namespace play {

/// The whole game on a data folder of its own, played by driver scripts. The test fails on any logged error
/// that it does not take, and on any text that is missing.
///
///     TEST_F(PlayTest, ASongCanBeWon) {
///         GivenTutorialDone();
///         EnterSong("Ode to Joy");
///         Step("play it through", "autoplay \n until GameplayEndUI");
///         Restart();
///         EXPECT_EQ(Save().mainLevel.winLevelCount, 1);
///     }
///
/// The game runs in this process, so its models and screens can be asked directly too.
class PlayTest : public testing::Test {
protected:
    /// To be changed before the game starts. The content is the game's with the short levels of
    /// tests/play/content; an empty `launch.assetsFolder` gives the levels that ship.
    drive::DriverOptions options;
    support::LogCapture log;

    PlayTest();
    void TearDown() override;

    // Before the game starts, or while it is stopped

    void GivenSave(const std::function<void(game::data::GameData&)>& edit);
    void GivenTutorialDone();
    void GivenCoins(int coins);
    void GivenStars(int stars);
    void GivenAudioDelay(float seconds);
    /// No ad ever loads, so none gets in the way.
    void GivenNoAds() { options.launch.settings.ads.fill = false; }

    // Playing. The first of these starts the game.

    /// Runs the script. A command that fails ends the test, with the step's name and the reason.
    void Step(std::string_view name, std::string_view script);
    /// Waits for the home screen, and closes any ad over it.
    void ReachHome();
    /// Drags the home screen's list on until the song's row can be tapped; gives its path from HomeContent.
    std::string ScrollToSong(std::string_view name);
    /// Taps the song's start button on the home screen, and waits until the level is ready for the first
    /// press.
    void EnterSong(std::string_view name);
    /// The same wait, for a level that has been asked for already.
    void AwaitLevel();
    drive::Driver& GetDriver();

    /// Quits as a player would. The next step starts the game again, on the same data folder.
    void Stop();
    /// Ends it without warning.
    void Kill() { _driver.reset(); }
    /// Quits, starts again and reaches the home screen.
    void Restart();

    // What there is to see now

    const game::data::GameData& Save();
    std::vector<std::string> Screens() const { return drive::OpenScreenNames(); }
    /// Raises when no level is built.
    drive::RunView CurrentRun() const { return drive::CurrentRun().value(); }
    /// The visible texts of a screen or of a part of it; the path is as for `tap`.
    std::vector<std::string> Texts(std::string_view screen, std::string_view path = {}) const;
    bool IsShown(std::string_view screen, std::string_view path) const;
    /// What the scripts' `print` commands have reported.
    const std::vector<engine::Value>& Printed() const { return _printed; }

    /// The properties of each event of that name in "analytics/<service>.jsonl", oldest first.
    std::vector<engine::Value> Events(std::string_view name, std::string_view service = "product");
    /// Every line of that file.
    std::vector<engine::Value> Analytics(std::string_view service);
    const std::filesystem::path& DataFolder() const { return _dataFolder.Path(); }

private:
    /// Runs `change` in a bare world that has the game's data folder and settings.
    void Prepare(const std::function<void()>& change);
    void ExpectNoMissingText() const;

    support::TemporaryFolder _dataFolder;
    std::vector<engine::Value> _printed;
    std::optional<drive::Driver> _driver;
};

/// The entry of a printed line or an event at a path such as "run.score". Raises when there is none.
const engine::Value& At(const engine::Value& value, std::string_view path);

}  // namespace play

namespace engine {

inline void PrintTo(const Value& value, std::ostream* out) {
    *out << value.ToJson();
}

}  // namespace engine
