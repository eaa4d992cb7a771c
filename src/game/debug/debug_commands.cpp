// The game's commands for the debug console, which only a debug build can open.

#include <cstdlib>

#include "engine/core/time.h"
#include "game/ad/ad_model.h"
#include "game/config/config_simple_accessor.h"
#include "game/core/game.h"
#include "game/core/vibration_manager.h"
#include "game/localization/language_support.h"
#include "game/model/models.h"
#include "game/state/gameplay_entry_util.h"
#include "zelkan/asset/asset_manager_asset_bundle.h"
#include "zelkan/console/debug_command.h"
#include "zelkan/pool/collection_pool.h"
#include "zelkan/util/parse.h"

namespace game::debug {

using namespace engine;
using analytics::GameAnalytics;
using localization::LanguageSupport;
using zelkan::asset::AssetManagerAssetBundle;

namespace {

// Calls the given dump on the asset manager when it is the kind that works with bundles; with
// another kind the cast gives null and the answer is "non-support".
std::string DumpBundles(std::string (AssetManagerAssetBundle::*dump)() const) {
    const auto* bundles = dynamic_cast<const AssetManagerAssetBundle*>(&Game::GetAssetManager());
    return bundles ? (bundles->*dump)() : "non-support";
}

// The counters belong to the pool type, so no instance is needed. The label is the same for each
// type, and only the order of the lines tells the pools apart.
template <class Pool>
std::string PoolUsage() {
    return FormatText("{0} CountAll:{1} CountActive{2} CountInactive{3}", "ListPool", Pool::CountAll(),
                      Pool::CountActive(), Pool::CountInactive());
}

// Goes through the model rather than the saved table, and marks the gain as Debug.
void AddProp(data::PropType type, int count) {
    Game::GetModels().GetPropModel().AddProp(type, count, GameAnalytics::Prop::PropGetWay::Debug);
}

// The handlers of the commands registered below. They hold no state and act on the running game's
// models and services; those that return text give it as the command's answer.
struct DebugCommands {
    static std::string_view Version() { return Application::Version(); }
    static void SetTimeScale(float scale) { Time::SetTimeScale(scale); }
    // Ends the process at once: destructors of static objects do not run, and a save still being
    // written in the background may be lost.
    static void ForceCrash() { std::abort(); }

    /// By its name or its number.
    static void ChangeLanguage(const std::string& text) {
        for (const LanguageSupport::Language language : LanguageSupport::SupportLanguages) {
            // The name must match exactly. Text that is no number parses to an empty optional,
            // which equals no language's number, so unknown input changes nothing.
            if (text == EnumName(language) ||
                zelkan::util::TryParseNumber<int>(text) == static_cast<int>(language))
                LanguageSupport::LoadAndChangeLanguage(language);
        }
    }

    static void VibrationTest(int type) {
        const auto haptic = static_cast<HapticType>(type);
        // Any int can be cast to the enum, so a number that has no name is dropped here before it
        // reaches the vibration code.
        if (!EnumName(haptic).empty()) VibrationManager::Instance().Haptic(haptic);
    }

    static void UnloadUnusedAssets() { Game::GetAssetManager().UnloadUnusedAssets(); }
    static std::string DumpAssetReferences() { return Game::GetAssetManager().DumpAssetReferences(); }
    static std::string DumpBundleDependents() {
        return DumpBundles(&AssetManagerAssetBundle::DumpBundleDependents);
    }
    static std::string DumpBundleUsages() { return DumpBundles(&AssetManagerAssetBundle::DumpBundleUsages); }

    static std::string DumpPoolUsages() {
        // Each element type has a pool of its own; these two are reported, int first and then
        // string.
        return PoolUsage<zelkan::pool::ListPool<int>>() + "\n" +
               PoolUsage<zelkan::pool::ListPool<std::string>>();
    }

    /// The renderer blends and lights colours just as they are stored.
    static std::string_view LogActiveColorspace() { return "Gamma"; }
    static std::string LogPlayTime() {
        // One decimal is kept, so 12.34 seconds reads "12.3s".
        return FormatText("{0:F1}s", Game::GetModels().GetPlayerModel().PlayTime());
    }

    static void AddPropCoin(int count) { AddProp(data::PropType::Coin, count); }
    static void AddPropStar(int count) { AddProp(data::PropType::Star, count); }

    static void PlayLevel(int levelNumber) {
        // Enters the level with the Debug entry type, which tells it apart from the other ways in.
        state::GameplayEntryUtil::EnterLevel(levelNumber, GameAnalytics::Level::EnterLevelType::Debug);
    }

    // A piece of music is a level here: this unlocks each level in the configuration, one call at
    // a time, through the model.
    static void UnlockAllMusic() {
        for (const config::LevelConfigData& level :
             config::ConfigSimpleAccessor::GetLevelConfig().LevelList())
            Game::GetModels().GetMainLevelModel().UnlockLevel(level.Id());
    }

    // The flag says that ads are removed, so disabling them passes true and enabling them passes
    // false.
    static void DisableAd() { Game::GetModels().GetADModel().SetRemoveAd(true); }
    static void EnableAd() { Game::GetModels().GetADModel().SetRemoveAd(false); }
};

// Each line ties the typed name to its handler, followed by the name of the argument where the
// handler takes one. The handlers are local to this source, so a new one can be reached from the
// console only after it has a line here.
DEBUG_COMMAND("version", DebugCommands::Version);
DEBUG_COMMAND("set_timescale", DebugCommands::SetTimeScale, "scale");
DEBUG_COMMAND("force_crash", DebugCommands::ForceCrash);
DEBUG_COMMAND("change_language", DebugCommands::ChangeLanguage, "language");
DEBUG_COMMAND("vibration_test", DebugCommands::VibrationTest, "type");
DEBUG_COMMAND("unload_unused_assets", DebugCommands::UnloadUnusedAssets);
// The three dumps differ in reach: this one asks any asset manager, while the two bundle dumps
// need the bundle kind.
DEBUG_COMMAND("dump_asset_references", DebugCommands::DumpAssetReferences);
DEBUG_COMMAND("dump_bundle_dependents", DebugCommands::DumpBundleDependents);
DEBUG_COMMAND("dump_bundle_usages", DebugCommands::DumpBundleUsages);
DEBUG_COMMAND("dump_pool_usages", DebugCommands::DumpPoolUsages);
DEBUG_COMMAND("log_active_colorspace", DebugCommands::LogActiveColorspace);
DEBUG_COMMAND("log_playtime", DebugCommands::LogPlayTime);
DEBUG_COMMAND("add_prop_coin", DebugCommands::AddPropCoin, "count");
DEBUG_COMMAND("add_prop_star", DebugCommands::AddPropStar, "count");
DEBUG_COMMAND("play_level", DebugCommands::PlayLevel, "levelNumber");
DEBUG_COMMAND("unlock_all_music", DebugCommands::UnlockAllMusic);
DEBUG_COMMAND("ad_disable", DebugCommands::DisableAd);
DEBUG_COMMAND("ad_enable", DebugCommands::EnableAd);

}  // namespace

}  // namespace game::debug
