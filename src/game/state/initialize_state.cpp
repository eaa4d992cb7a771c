/*
 * Takes the program from launch to PrepareState in one routine. It configures the engine, starts
 * the outside services, logs the player in, and then loads the language and the UI scene. The
 * services come before LogIn because logging in reports through analytics. Whether this is the
 * player's first login is found in LogIn and passed on to PrepareState.
 */
#include "game/state/initialize_state.h"

#include "engine/core/log.h"
#include "engine/host/input.h"
#include "game/ad/ad_manager.h"
#include "game/ad/ad_model.h"
#include "game/analytics/sdk_initializers.h"
#include "game/config/config_simple_accessor.h"
#include "game/core/backend_asset_bundle_downloader.h"
#include "game/core/game.h"
#include "game/core/scene_name_constant.h"
#include "game/localization/language_support.h"
#include "game/model/models.h"
#include "game/state/prepare_state.h"
#include "zelkan/util/custom_scene_manager.h"

namespace game::state {

using namespace engine;
using analytics::GameAnalytics;
using config::ConfigSimpleAccessor;
using localization::LanguageSupport;
using zelkan::util::CustomSceneManager;

namespace {

constexpr int TARGET_FRAME_RATE = 60;
// The least time, in seconds, between starting the UI scene's load and leaving this state.
constexpr double MIN_DISPLAY_TIME = 0.5;

void ConfigureEngine() {
    Log::SetEnabled(Application::IsDebugBuild());
    Input::SetMultiTouchEnabled(false);
    Application::SetTargetFrameRate(TARGET_FRAME_RATE);
}

// Analytics goes first because its distinct id becomes the user id given to Adjust, Firebase and
// the ads.
void StartOutsideServices() {
    const bool isDebug = Application::IsDebugBuild();
    const std::string userId = analytics::TDAnalyticsInitializer::Initialize().distinctId;
    analytics::AdjustInitializer::Initialize(userId, isDebug);
    analytics::FacebookInitializer::Initialize();
    analytics::FirebaseInitializer::Initialize(userId);
    Game::GetADManager().Initialize(userId, isDebug);
}

// The super properties are set before StartLogin so that the login event carries them.
void ReportLogin(const model::PlayerModel& player, bool isNewPlayer) {
    GameAnalytics::UpdateSuperPropertyIsNewPlayerToday(player.IsNewPlayerToday());
    GameAnalytics::UpdateSuperPropertyVersion(Application::Version());
    GameAnalytics::UpdateUserSet_PlayDays(player.ActiveDay());
    GameAnalytics::UpdateUserSet_Version(Application::Version());
    GameAnalytics::StartLogin(isNewPlayer, player.ActiveDay());
}

/// Brings the save up to date for this start. True for the player's first.
bool LogIn(model::Models& models) {
    models.GetVersionModel().HandleVersionUpgrade();

    model::PlayerModel& player = models.GetPlayerModel();
    // Read before MarkPlayerNotNew and kept, since the report and the return value below still
    // need the answer from before the mark.
    const bool isNewPlayer = player.IsNewPlayer();
    if (isNewPlayer) {
        player.MarkPlayerNotNew();
        GameAnalytics::InitUserSets(player.CreateTimestamp(), models.GetVersionModel().CreateVersion(),
                                    Application::Device().model, Application::Device().systemVersion);
    }
    // The timestamp is updated at every login, but the count of rewarded ads is reset only on the
    // first login of a new day.
    if (player.UpdateLastLoginTimestamp().isNewDay) models.GetADModel().ResetRewardedRemainCount();
    player.SetUpThemesAndRoles(ConfigSimpleAccessor::GetGameConfig(), ConfigSimpleAccessor::GetThemeConfig(),
                               ConfigSimpleAccessor::GetRoleConfig());
    // Comes after the timestamp update, so that the day figures it reads are those of this login.
    ReportLogin(player, isNewPlayer);
    return isNewPlayer;
}

}  // namespace

void InitializeState::OnEnterState() {
    StartRoutine(Initialize());
}

void InitializeState::OnExitState() {
    // The UI scene has finished loading by the time Initialize makes its transition, so a scene
    // remains when this one goes.
    CustomSceneManager::UnloadSceneAsync(SceneNameConstant::INITIALIZE);
}

Routine InitializeState::Initialize() {
    ConfigureEngine();
    StartOutsideServices();
    const bool isNewPlayer = LogIn(Game::GetModels());
    Game::GetBackendAssetBundleDownloader().Start();
    LanguageSupport::LoadAndChangeLanguage(LanguageSupport::GetSystemPreferLanguage());

    // The load and the minimum wait overlap: a load of 0.3 seconds moves on after 0.5, and one of
    // 2 seconds after 2, not 2.5.
    const auto sceneLoad = CustomSceneManager::LoadSceneAsync(SceneNameConstant::UI);
    co_await WaitForSeconds(MIN_DISPLAY_TIME);
    co_await sceneLoad;
    Game::GetStateManager().TransitionTo(std::make_unique<PrepareState>(isNewPlayer));
}

}  // namespace game::state
