/*
 * Puts the game's own decoders and screens behind the Reader interface, one class each for
 * bundles, levels, language files and console lines. Samples supplies valid inputs, Read tells
 * accepted from refused, and Play uses what the last successful Read left behind. Only the kind of
 * exception that means a refusal is caught in Read; another one passes through to the caller as a
 * failure. The in-game readers keep one running game from input to input, so they must clear away
 * what an earlier input left in it.
 */
#include "drive/game_view.h"
#include "engine/bundle/asset_bundle.h"
#include "engine/bundle/bundle_archive.h"
#include "engine/bundle/shipped_assets.h"
#include "engine/core/file.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/text.h"
#include "fuzz/reader.h"
#include "game/core/game.h"
#include "game/gameplay/game_map.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/map_data.h"
#include "game/localization/localization_manager.h"
#include "game/state/gameplay_entry_util.h"
#include "game/ui/level/gameplay_faild_ui.h"
#include "zelkan/console/debug_command_console.h"

namespace fuzz {

using namespace engine;
using game::gameplay::MapData;

namespace {

std::string PackedAsset(std::string_view bundle, std::string_view asset) {
    return BundleArchive::Open(std::filesystem::path(PLAY_ASSETS) / "Bundles" / bundle)->Read(asset).bytes;
}

/// Whole archives, and also the files in them, since an archive's checksums keep damage from its decoders.
class BundleReader : public Reader {
public:
    // The member _world is constructed before this body runs, so the assets are set with the world
    // already in place.
    BundleReader() { World::SetAssets(std::make_shared<ShippedAssets>(PLAY_ASSETS)); }

private:
    static constexpr size_t LARGEST_SAMPLE = 20'000;

    std::vector<std::string> Samples() override {
        std::vector<std::string> samples;
        for (const std::string& file : ShippedAssets::ListFiles(PLAY_ASSETS)) {
            if (!file.starts_with("Bundles/")) continue;
            const std::filesystem::path path = std::filesystem::path(PLAY_ASSETS) / file;
            samples.push_back(ReadFile(path));
            const auto archive = BundleArchive::Open(path);
            for (const std::string& name : archive->AssetNames()) {
                BundleArchive::File asset = archive->Read(name);
                // Read sees only bytes and picks the decoder through the same FormatOf. A file
                // whose name ends differently, say .txt, would go to the JSON decoder there, and
                // the fuzzer demands that every sample is accepted.
                if (asset.name.ends_with(FormatOf(asset.bytes))) samples.push_back(std::move(asset.bytes));
            }
        }
        // The limit applies to whole archives as well as to single files; a sample of exactly
        // 20,000 bytes stays.
        std::erase_if(samples, [](const std::string& sample) { return sample.size() > LARGEST_SAMPLE; });
        return samples;
    }

    static std::string FormatOf(std::string_view bytes) {
        return bytes.starts_with("\x89PNG") ? ".png" : bytes.starts_with("OggS") ? ".ogg" : ".json";
    }

    bool Read(const std::string& input) override {
        try {
            // Damage to the first two bytes of an archive turns it into a single file, which
            // FormatOf then takes for JSON. A null asset counts as a refusal, as a DataError does.
            if (!input.starts_with("PK"))
                return !!LoadAssetFile("a" + FormatOf(input), input, World::Assets());
            const auto bundle = AssetBundle::LoadFromFile(Put("bundle.ab", input));
            if (!bundle) return false;
            // Opening the archive is not enough: one asset that raises a DataError makes the whole
            // bundle refused.
            for (const std::string& name : bundle->AssetNames()) bundle->LoadAssetOrRaise(name);
            return true;
        } catch (const DataError&) {
            return false;
        }
    }

    World _world;
};

/// A reader that works inside one game, which waits on the home screen.
class InGameReader : public Reader {
protected:
    InGameReader() {
        // This has to come before the driver starts the game, which is why the driver is an
        // optional filled in here and not a plain member.
        SkipTutorial();
        drive::DriverOptions options = GameOptions();
        options.launch.settings.ads.fill = false;
        driver.emplace(options).Until("HomeUI");
    }

    std::optional<drive::Driver> driver;
};

class LevelReader : public InGameReader {
public:
    LevelReader() {
        game::state::GameplayEntryUtil::EnterLevel(3, {});
        Require(driver->RunUntil([] { return drive::CurrentLevel() && !drive::IsListed("LevelLoadingUI"); }),
                "the level opens");
        // Play writes through this pointer, so it must be the very object the open level builds
        // itself from. With a separate copy, the reset would rebuild the old level.
        _inPlay = World::Assets().Load<MapData>("Level/Song03/MapData");
    }

private:
    static constexpr double SECONDS_A_TRY = 10;

    std::vector<std::string> Samples() override {
        return {PackedAsset("level/song02.ab", "MapData"), PackedAsset("level/song03.ab", "MapData")};
    }

    bool Read(const std::string& input) override {
        try {
            // An asset of another type casts to null and is refused. When loading throws, _read
            // keeps its former value, so Play may only follow a Read that returned true.
            _read = std::dynamic_pointer_cast<MapData>(LoadAssetFile("MapData.json", input, World::Assets()));
            return _read != nullptr;
        } catch (const DataError&) {
            return false;
        }
    }

    /// As a retry does, with other data under it. A fall is followed by a revive.
    void Play() override {
        *_inPlay = *_read;
        drive::CurrentLevel()->ResetLevel();
        // The map may hold more objects than the data lists, hence the lower bound. The speed
        // shows that the reset took up the new data.
        Require(drive::CurrentLevel()->GetGameMap()->GetAll().size() >= _read->elements.size() &&
                    drive::CurrentLevel()->GetGameMap()->ForwardSpeed() == _read->forwardSpeed,
                "the level is built");
        // The second try goes on after a revive, or simply continues a run that has not fallen. A
        // run that stands still ends the tries early.
        for (int tries = 0; tries < 2; ++tries) {
            driver->Release();
            if (!TryToPlay()) break;
            if (auto* fall = dynamic_cast<game::ui::GameplayFaildUI*>(drive::FindScreen("GameplayFaildUI"))) {
                fall->OnRevive(true);
                CloseAllAboveTheLevel();
            }
        }
        CloseAllAboveTheLevel();
    }

    /// False when the run stands still, which a senseless level may well do.
    bool TryToPlay() {
        try {
            driver->Autoplay(0, SECONDS_A_TRY);
            return true;
        } catch (const drive::DriveError&) {
            return false;
        }
    }

    /// A run may still be going, and fall or finish while the screens close. Its new screen ends it, so the
    /// next round leaves the level clear, and the next data is never laid under a fall waiting for a revive.
    void CloseAllAboveTheLevel() {
        for (int round = 0; round < 3; ++round) {
            const std::vector<std::string> above = ScreensAboveTheLevel();
            // The first round waits even when nothing is open, because a run still going may open
            // a screen in that half second. Only a later round that finds nothing may return.
            if (above.empty() && round > 0) return;
            for (const std::string& name : above)
                dynamic_cast<zelkan::ui::UIBase&>(*drive::FindScreen(name)).Close();
            driver->Wait(0.5);
        }
        Require(ScreensAboveTheLevel().empty(), "the screens over a level close for good");
    }

    static std::vector<std::string> ScreensAboveTheLevel() {
        // The level's own screen has to stay open for the next input, so it is not among the names
        // to close.
        std::vector<std::string> names = drive::OpenScreenNames();
        std::erase(names, "GameplayUI");
        return names;
    }

    std::shared_ptr<MapData> _inPlay;
    std::shared_ptr<MapData> _read;
};

class LanguageReader : public InGameReader {
    using Localization = game::localization::LocalizationManager;

    std::vector<std::string> Samples() override {
        // The handwritten sample adds precision, alignment, doubled braces, a colour tag, an
        // escaped line break and a real one with a carriage return.
        return {PackedAsset("i18n.ab", "en"),
                "a={0} of {1:F2}\\n<color=#FF0000>{2,5}</color>\r\nb={{{0:N0}}}"};
    }

    bool Read(const std::string& input) override {
        // A new object for each input, so that no text of an earlier one can answer for a missing
        // key.
        Localization localization("Fuzz");
        try {
            localization.LoadFromString("Fuzz", input);
        } catch (const std::invalid_argument&) {
            return false;
        }
        _texts.clear();
        // Formatting stands outside the try block: once the file has loaded, a text with a broken
        // placeholder must still format without throwing. The three arguments cover an integer, a
        // fraction and a string.
        for (const auto& [key, text] : Localization::Parse(input))
            _texts += localization.GetStringFormat(key, 1234, -0.5f, "text") + '\n';
        return true;
    }

    void Play() override {
        Text& label = *SceneManager::Get().FindComponents<Text>().front();
        label.SetText(_texts);
        // One check on the sum covers both sizes, since an infinity or a NaN in either makes the
        // sum not finite.
        Require(std::isfinite(label.PreferredWidth() + label.PreferredHeight()), "a text has a size");
        driver->RunFrame();
    }

    std::string _texts;
};

class ConsoleReader : public InGameReader {
    using Console = zelkan::console::DebugCommandConsole;
    // A crash on purpose would look like a finding, so the command is left out of the samples, and
    // Read refuses any line that contains its name.
    static constexpr std::string_view MEANT_TO_CRASH = "force_crash";

    std::vector<std::string> Samples() override {
        std::vector<std::string> lines = {"help"};
        for (const auto& command : zelkan::console::RegisteredDebugCommands()) {
            // A command with parameters gets a single 2, however many it takes.
            if (command.attribute.Name != MEANT_TO_CRASH)
                lines.push_back(command.attribute.Name + (command.parameterNames.empty() ? "" : " 2"));
        }
        return lines;
    }

    bool Read(const std::string& input) override {
        if (input.find(MEANT_TO_CRASH) != input.npos) return false;
        Console& console = game::Game::GetDebugCommandConsole();
        // Clears the output first, since the result below is read from it and an earlier failure
        // would count against this line.
        console.HandleInputSubmit("clear");
        console.HandleInputValidate(input + '\t');
        try {
            console.HandleInputSubmit(input);
        } catch (const std::logic_error&) {
            return false;  // The command has refused its argument.
        }
        // A command can also fail without throwing; then only the failure colour in the output
        // shows it.
        return console.Output().find(Console::TEXT_COLOR_FAILURE) == std::string::npos;
    }

    void Play() override {
        game::Game::GetDebugCommandConsole().ShowGUI();
        driver->Wait(0.1);
        game::Game::GetDebugCommandConsole().HideGUI();
    }
};

}  // namespace

// The reader classes are local to this file, so these functions are the way to get one. Making an
// in-game reader starts a whole game.
std::unique_ptr<Reader> MakeBundleReader() {
    return std::make_unique<BundleReader>();
}

std::unique_ptr<Reader> MakeLevelReader() {
    return std::make_unique<LevelReader>();
}

std::unique_ptr<Reader> MakeLanguageReader() {
    return std::make_unique<LanguageReader>();
}

std::unique_ptr<Reader> MakeConsoleReader() {
    return std::make_unique<ConsoleReader>();
}

}  // namespace fuzz
