/*
 * Feeds fuzzed text to the loaders of the save, the preferences and the settings, each through a
 * file in the reader's data folder. Read loads the input and reports whether it was accepted; Play
 * then starts the whole game on what Read left behind, so it must follow an accepted Read. An
 * exception that Read or Play does not catch goes on to the caller. The three factory functions at
 * the end are the way in, as the classes are local to this file.
 */
#include "drive/game_view.h"
#include "engine/host/preferences.h"
#include "fuzz/reader.h"
#include "game/data/data_store.h"
#include "game/state/gameplay_entry_util.h"
#include "game/ui/setting/music_adjust_ui.h"
#include "zelkan/util/simple_encryption.h"

namespace fuzz {

using namespace engine;
using game::data::DataStore;
using game::data::GameData;

namespace {

/// The game must start, and stand a level and some tapping about.
void PlayALittle(const drive::DriverOptions& options) {
    drive::Driver driver(options);
    // Ads are closed on each poll, since one may cover the screen that is awaited. Either screen
    // counts as a start, because a fuzzed save decides whether the tutorial comes first.
    const auto hasStarted = [&] {
        driver.CloseAds();
        return drive::IsFullyOpen("HomeUI") || drive::IsFullyOpen("GuideUI");
    };
    Require(driver.RunUntil(hasStarted), "the game starts");
    if (drive::IsListed("HomeUI")) {
        driver.Monkey(2);
        game::state::GameplayEntryUtil::EnterLevel(2, {});
    }
    // Only this stretch forgives a DriveError. One from the start above or from the last taps
    // below still gets out.
    try {
        driver.Until("GameplayUI", 5);
        driver.Wait(1);
        if (drive::IsListed("GuideUI")) driver.Tap("GuideUI", "_closeButton");
        driver.Autoplay(0, 10);
    } catch (const drive::DriveError&) {
        // The monkey may have left a dialog or an ad in the way.
    }
    driver.Monkey(4);
    driver.Quit();
}

class SaveReader : public Reader {
    using Format = game::data::SaveFormat<>;

    std::vector<std::string> Samples() override {
        const World world;
        GameData played;
        played.player = {.isNew = false,
                         .mediaSource = "organic",
                         .favoriteMusics = {2, 5},
                         .currentThemeId = 2,
                         .unlockThemes = {1, 2},
                         .currentRoleId = 3,
                         .unlockRoles = {1, 3}};
        played.prop.props[game::data::PropType::Coin] = 900;
        played.prop.props[game::data::PropType::Star] = 12;
        played.mainLevel = {.isCompleteLevel = true, .completedLevelCount = 9, .lastPlayLevelId = 2};
        // The ids leave a gap after 2, so the sample shows that level keys need not follow one
        // another.
        for (const int id : {1, 2, 9}) played.mainLevel.levelInfos[id] = {true, 2, 340, 4};
        played.ad.revenueAnalytics["Total"] = 0.25;
        return {Format::ToJson(GameData()), Format::ToJson(played)};
    }

    // The input is the plain JSON of a save. It is encrypted here so that a changed value reaches
    // the JSON parser instead of failing at the decryption.
    bool Read(const std::string& input) override {
        const World world;
        std::string scrambled = input;
        try {
            scrambled = zelkan::util::SimpleEncryption::Encrypt(input, DataStore::SECRET_KEY());
        } catch (const std::invalid_argument&) {
            // Bytes that are no text go into the file as they are.
        }
        const auto save = DataStore::LoadFromFile<GameData>(Put(DataStore::FILE_NAME, scrambled));
        if (!save) return false;
        const std::string written = Format::ToJson(*save);
        // The comparison is between two written texts, not with the input, which may leave out
        // fields or order them differently. A save that is refused on reloading makes value()
        // throw, which is a finding too.
        Require(Format::ToJson(Format::FromJson(written).value()) == written, "what is saved loads again");
        return true;
    }

    void Play() override { PlayALittle(GameOptions()); }
};

class PreferencesReader : public Reader {
    static constexpr std::string_view DELAY = game::ui::MusicAdjustUI::KEY_MUSIC_DELAY_TIME;

    std::vector<std::string> Samples() override {
        return {
            fmt::format(R"({{"{}":{{"float":-0.1}},"count":{{"int":3}},"name":{{"string":"é"}}}})", DELAY)};
    }

    bool Read(const std::string& input) override {
        const World world;
        Application::SetDataFolder(dataFolder.Path());
        Put("preferences.json", input);
        // The results of these two calls do not matter; they are made to see whether a fuzzed
        // value of the wrong type or size raises.
        Preferences::GetInt("count");
        Preferences::GetString("name");
        Require(std::isfinite(Preferences::GetFloat(DELAY)), "numbers are finite");
        return Preferences::HasKey(DELAY);
    }

    void Play() override {
        // The preferences.json that Read wrote is still in the folder, so this game starts on the
        // fuzzed preferences with a save that leads to the home screen.
        SkipTutorial();
        PlayALittle(GameOptions());
    }
};

class SettingsReader : public Reader {
    std::vector<std::string> Samples() override {
        return {R"({"contentHost":"localhost:8443","productFolder":"a/b","caFile":"","saveKey":"key",
                    "privacyUrl":"https://example.org/p","storeUrl":"http://example.org","adTestDeviceId":"1",
                    "adUnits":{"banner":"b","rewarded":"r","natives":["0","1","2","3","4","5","6","7","8","9"]},
                    "ads":{"fill":true,"revenue":0.01,"network":"house","rewardSeconds":1}})"};
    }

    bool Read(const std::string& input) override {
        try {
            // When Load throws, the assignment does not happen and _settings keeps the last
            // accepted value.
            _settings = Settings::Load(Put("settings.json", input));
            return true;
        } catch (const DataError&) {
            return false;
        }
    }

    void Play() override {
        drive::DriverOptions options = GameOptions();
        options.launch.settings = _settings;
        options.launch.settings.contentHost.clear();  // A test calls no stranger.
        // Each play starts as a new player, without the save that an earlier one may have left in
        // this folder.
        std::filesystem::remove(dataFolder.Path() / DataStore::FILE_NAME);
        PlayALittle(options);
    }

    Settings _settings;
};

}  // namespace

std::unique_ptr<Reader> MakeSaveReader() {
    return std::make_unique<SaveReader>();
}

std::unique_ptr<Reader> MakePreferencesReader() {
    return std::make_unique<PreferencesReader>();
}

std::unique_ptr<Reader> MakeSettingsReader() {
    return std::make_unique<SettingsReader>();
}

}  // namespace fuzz
