// GameplayController: its theme scene, and the building of the level in it.

#include "game/gameplay/gameplay_controller.h"

#include <stdexcept>
#include <vector>

#include "engine/audio/music_player.h"
#include "engine/audio/music_registry.h"
#include "game/audio/common_audio_listener.h"
#include "game/config/config_simple_accessor.h"
#include "game/core/game.h"
#include "game/core/input_manager.h"
#include "game/gameplay/ball/ball.h"
#include "game/gameplay/elements/jump.h"
#include "game/gameplay/game_map.h"
#include "game/gameplay/gameplay_events.h"
#include "game/gameplay/level_borad.h"
#include "game/gameplay/rig/camera_utility.h"
#include "game/gameplay/rig/railway.h"
#include "game/gameplay/theme/theme_controller.h"
#include "game/model/models.h"
#include "game/ui/creation/ui_config.h"
#include "game/ui/creation/ui_hierarchy.h"
#include "game/ui/level/gameplay_ui.h"
#include "game/ui/level/guide_ui.h"
#include "game/ui/setting/music_adjust_ui.h"
#include "zelkan/asset/asset_request.h"
#include "zelkan/event/event_manager.h"
#include "zelkan/routine/coroutine_updater.h"
#include "zelkan/ui/ui_manager.h"
#include "zelkan/util/custom_scene_manager.h"

namespace game::gameplay {

using namespace engine;
using config::ConfigSimpleAccessor;
using zelkan::util::CustomSceneManager;

GameplayController::GameplayController(zelkan::asset::AssetLoader assetLoader,
                                       GameplayParameters gameplayParameters)
    : _assetLoader(std::move(assetLoader)),
      _coroutineUpdater(zelkan::routine::CoroutineUpdater::Get("GameplayController")),
      _gameplayParameters(gameplayParameters) {}

// The requests start before the scene load and are awaited after it, so they all load side by
// side. The level's screen has to be open before Load, which writes the music name to it.
Routine GameplayController::Initialize() {
    const model::MainLevelModel& levels = Game::GetModels().GetMainLevelModel();
    const int themeId = Game::GetModels().GetPlayerModel().GetCurrentThemeId();
    // Followers wear roles picked at random. Their models load behind the loading screen, with the scene,
    // and not in the frame that starts the level; so does the template of the level's screen.
    std::vector<std::shared_ptr<zelkan::asset::AssetRequest>> templates;
    for (const config::RoleConfig::Row& role : ConfigSimpleAccessor::GetRoleConfig().RoleInfos())
        templates.push_back(_assetLoader.LoadAssetAsync<Prefab>(role.ModelPath()));
    templates.push_back(
        _assetLoader.LoadAssetAsync<Prefab>(ui::UIConfig::GetUIAssetPath(typeid(ui::GameplayUI))));
    co_await EnterThemeScene(GetThemeName(themeId));
    for (const auto& loaded : templates) co_await loaded;
    co_await NextFrame();
    audio::CommonAudioListener::Instance().Disable();

    _isGuideLevel = levels.IsGuideLevel();
    if (_isGuideLevel) Game::GetUIManager().Open<ui::GuideUI>();
    _gameplayUI = ui::GameplayUI::Open(*this);
    Load();

    Game::GetEventManager().AddListener<OnEndJumpTriggerEvent>(this, &GameplayController::OnEndJumpTrigger);
    analytics::GameAnalytics::Level::LevelIn(_gameplayParameters.enterType, levels.GetLastPlayLevelName(),
                                             levels.GetLevelInfoByLevelId(Level().Id()).playCount,
                                             levels.CompletedLevelCount(), themeId);
}

// The coroutine updater doubles as the sign that the controller is alive: it is emptied at the
// end, so a second call returns at once.
void GameplayController::Dispose() {
    if (!_coroutineUpdater) return;
    Game::GetEventManager().RemoveListener<OnEndJumpTriggerEvent>(this,
                                                                  &GameplayController::OnEndJumpTrigger);
    if (_gameplayUI) _gameplayUI->Close();
    // Stopped before the scene is left; otherwise a theme swap that is half done could go on and
    // load another scene.
    _coroutineUpdater->StopAllRoutines();
    LeaveThemeScene();
    audio::CommonAudioListener::Instance().Enable();
    // A swap that was stopped midway never reaches its own Enable, so its hold on the input is
    // released here.
    Game::GetInputManager().Enable(this);
    KillTweens(this);
    _assetLoader.Dispose();
    std::exchange(_coroutineUpdater, nullptr)->Dispose();
}

// An unknown id falls back to the first theme in the table. An empty table or a blank scene name
// throws. The reference points into the configuration row.
const std::string& GameplayController::GetThemeName(int themeId) {
    const config::ThemeConfig& themes = ConfigSimpleAccessor::GetThemeConfig();
    const config::ThemeConfig::Row* row = themes.Find(themeId);
    if (!row && !themes.ThemeInfos().empty()) row = &themes.ThemeInfos().front();
    if (!row || row->SceneName().empty()) throw std::runtime_error("主题场景配置表中无数据");
    return row->SceneName();
}

// The name is taken by value because ChangeTheme may overwrite the wanted name while this routine
// waits. The name and the load are stored before the wait, so LeaveThemeScene can also undo a load
// that has not finished.
Routine GameplayController::EnterThemeScene(std::string sceneName) {
    _currentThemeSceneName = sceneName;
    _sceneLoad = CustomSceneManager::LoadSceneAsync(sceneName);
    co_await _sceneLoad;

    // The board is searched for in the active scene, so the new scene must become active first.
    // GetRailway and the camera work only once the board is found.
    CustomSceneManager::SetActiveScene(sceneName);
    _levelBoard = SceneManager::Get().ActiveScene().Root().GetComponentInChildren<LevelBorad>();
    if (!_levelBoard) throw std::runtime_error("LevelBorad not found");
    _themeController = GetRailway().Owner().GetComponent<ThemeController>();

    // Without the mixer the audio source keeps the output it has.
    if (const auto mixer = _assetLoader.LoadAsset<AudioMixer>("Audio/Mixer/MusicMixer")) {
        _levelBoard->audioSource->outputAudioMixerGroup = mixer->OutputAudioMixerGroup();
    }
    RefreshVolume();
    ui::UIHierarchy::Instance().AddToCameraStack(GetCameraUtility().GameCamera(), 0);
}

// The level goes first, while the board that holds its music player is still set. Returns the
// unload to wait for, or null when there is no load or it is still running.
std::shared_ptr<SceneOperation> GameplayController::LeaveThemeScene() {
    ReleseCurrentLevel();
    if (_mainRole) Destroy(&_mainRole->Owner());
    _mainRole = nullptr;
    // Cleared so that CreateNewRole builds the same role again in the next scene instead of taking
    // it for the current one.
    _mainRoleId = 0;
    if (_levelBoard) ui::UIHierarchy::Instance().RemoveFromCameraStack(GetCameraUtility().GameCamera());
    _levelBoard = nullptr;

    const std::shared_ptr<SceneOperation> load = std::exchange(_sceneLoad, nullptr);
    const std::string name = std::exchange(_currentThemeSceneName, {});
    if (!load) return nullptr;
    if (load->IsDone()) return CustomSceneManager::UnloadSceneAsync(name);
    // A scene that is still loading is unloaded as soon as it is there. The callback captures just
    // the name, so it does not depend on this controller still existing.
    load->OnCompleted([name] { CustomSceneManager::UnloadSceneAsync(name); });
    return nullptr;
}

Routine GameplayController::ChangeTheme(int newThemeId, Action<> onComplete) {
    _wantedThemeSceneName = GetThemeName(newThemeId);
    // A running swap is not restarted; it picks up the new name by itself. If B is wanted and then
    // C while B loads, B is finished, then left for C, and both callers wait for the same swap.
    if (_themeSwap.IsDone()) _themeSwap = _coroutineUpdater->StartRoutine(SwapThemeScenes());

    // The caller's runner may outlive this controller.
    const Ref<GameplayController> self = this;
    co_await _themeSwap;
    // Not called when the controller has gone or was left without a map during the wait.
    if (self && self->_gameMap) onComplete();
}

Routine GameplayController::SwapThemeScenes() {
    Game::GetInputManager().Disable(this);
    // Compared again after each load, since the wish may have changed meanwhile. When the wanted
    // scene is already the current one, nothing is reloaded.
    while (_wantedThemeSceneName != _currentThemeSceneName) {
        const std::shared_ptr<SceneOperation> unload = LeaveThemeScene();
        co_await unload;
        co_await EnterThemeScene(_wantedThemeSceneName);
        Load();
    }
    Game::GetInputManager().Enable(this);
}

void GameplayController::RefreshVolume() {
    if (_levelBoard->volume) _levelBoard->volume->SetActive(true);
}

// The order matters: the map must exist before CreateNewRole, which does nothing without one, and
// the role before ResetRun, which points the camera at it.
void GameplayController::Load() {
    _isLoadingSong = true;
    _mapSrc = _assetLoader.LoadAsset<MapData>(Level().MapDataPath());
    _isLoadingSong = false;
    if (!_mapSrc) throw std::runtime_error("the level " + Level().MapDataPath() + " cannot be loaded");

    _levelBoard->musicAsset = _mapSrc->musicAsset;
    _levelBoard->musicPlayer->LoadSong(_mapSrc->musicAsset, 0, false);
    AudioUtility::PrepareToPlay();
    AudioUtility::InitializeAudio(*_levelBoard->audioSource, *_levelBoard->musicPlayer, *this);

    BuildMap();
    _themeController->UpdateIconTexture(_assetLoader, Level());
    // BuildMap has initialised the railway by now, so its position is the one to place the
    // surroundings by.
    _gameMap->InitGenerate(GetRailway().Owner().Position().z, /*withFollowGrounds=*/true);

    Destroy(std::exchange(_levelBoard->goLeftTrailing, nullptr).Get());
    CreateNewRole(Game::GetModels().GetPlayerModel().GetCurrentRoleId());
    _gameplayUI->SetMusicName(MusicName());
    ResetRun();
    // Lives that were bought survive a change of theme.
    if (_isAddHp) AddLife(ConfigSimpleAccessor::GetGameConfig().AddHPbyAds());
}

// A retry in the same scene: the map is made anew from the map data already loaded, while the role
// is kept and reset. Added lives are forfeited, unlike in a change of theme.
void GameplayController::ResetLevel() {
    ResetGameState();
    _playDuration = 0;
    _isAddHp = false;

    _gameMap->Release();
    BuildMap();
    // The grounds are left for StartAnimators, which drops them in during the run.
    _gameMap->InitGenerate(GetRailway().Owner().Position().z, /*withFollowGrounds=*/false);

    _mainRole->ResetBall();
    _mainRole->ResetTail();
    ResetRun();
    _gameplayUI->ResetLevel();
    SetTrailingVisible(false);
}

void GameplayController::BuildMap() {
    AudioUtility::SetPitch(1);
    _music.SetPace(1);
    _gameMap = GameObject::Create(_mapSrc->Name()).AddComponent<GameMap>();
    _gameMap->PreInitialize(*_mapSrc, *this);
    _gameMap->Owner().SetName(MusicName());
    _gameMap->Initialize();

    Railway& railway = GetRailway();
    // The follow characters are known only after Initialize has indexed the map.
    _gameMap->InitFollowMid(railway.Owner());
    railway.SpeedForward = _gameMap->ForwardSpeed();
    railway.Initialize();
    _themeController->ResetData(_gameMap->GetThemeChangePointCount(), *this);
}

void GameplayController::ResetRun() {
    _finish.Stop();
    EndInvincibility();
    _isCompleted = false;
    // Replaces the whole record, so anything not named here returns to its default.
    // RefreshUserDelayTime reads it and therefore comes at the end.
    _currentGameplayData = {.MaxLength = _gameMap->MaxLength()};
    _grades = {};
    _doubleHitNumber = 0;
    SetHp(ConfigSimpleAccessor::GetGameConfig().IntHp());
    SetRoleVisible(true);

    CameraUtility& camera = GetCameraUtility();
    // The camera is put back at the railway's origin before it is initialised with the role,
    // wherever the last run left it.
    camera.Owner().SetParent(&GetRailway().Owner());
    camera.Owner().SetLocalPosition({});
    camera.Initialize(_mainRole->Owner());
    camera.ResetY();
    RefreshUserDelayTime();
}

// Does nothing for the role already in use, an unknown id, or while there is no map.
void GameplayController::CreateNewRole(int roleId) {
    const config::RoleConfig::Row* role = ConfigSimpleAccessor::GetRoleConfig().Find(roleId);
    if (roleId == _mainRoleId || !role || !_gameMap) return;

    _mainRoleId = roleId;
    if (_mainRole) {
        // Hidden at once, so that the old role does not show beside the new one until its
        // destruction takes effect.
        _mainRole->Owner().SetActive(false);
        Destroy(&_mainRole->Owner());
    }
    _mainRole = Instantiate(_assetLoader.LoadAsset<Prefab>(role->ModelPath())).GetComponent<Ball>();
    _mainRole->InitRoleTail();
    _mainRole->Initialize(GetRailway().Owner(), UP * BaseBall::RADIUS, *this);
    GetCameraUtility().Initialize(_mainRole->Owner());
}

float GameplayController::UserDelayTime() const {
    return ui::MusicAdjustUI::GetConfiguredMusicDelayTime();
}

// Turns the player's music delay into a distance. At speed 10 a delay of -0.1 gives -1, so the
// railway starts one unit further back; a positive delay counts as 0 here.
void GameplayController::RefreshUserDelayTime() {
    _baseUserDelayTime = std::min(0.0f, UserDelayTime()) * _gameMap->ForwardSpeed();
    // Must be set before SetStartCubeData, whose call to the map reads it to place the end
    // platform.
    _userDelayLength =
        _baseUserDelayTime * (IfiniteMode() ? 1 + SpeedAdd(_currentGameplayData.IfiniteCount + 1) : 1);
    GetRailway().Owner().SetPosition(FORWARD * _baseUserDelayTime);
    _lapStart = _baseUserDelayTime;
    SetStartCubeData(_baseUserDelayTime);
}

// Scales from the base length and not from the last result, so the factors of successive laps do
// not pile up.
void GameplayController::RefreshUserDelayLength() {
    _userDelayLength = _baseUserDelayTime * (1 + SpeedAdd(_currentGameplayData.IfiniteCount));
}

/// The first jump still lands where it did.
void GameplayController::SetStartCubeData(float distance) {
    Jump& start = _gameMap->GetStart();
    start.Owner().SetPositionZ(distance);
    // Measured from the initial distance, so repeated calls do not add up. With a distance of -1 a
    // jump of 8 becomes 9, and from -1 it still lands at 8.
    start.SetJumpDistance(start.InitJumpDistance() - distance);
    // Called after the start has moved, because the map sorts its elements by their current places
    // for the endless mode.
    _gameMap->ResetIfiniteMode(IfiniteMode());
}

// Also starts the map's lap count over.
void GameplayController::SetIfiniteMode(bool on) {
    _currentGameplayData.IsIfiniteMode = on;
    _gameMap->ResetIfiniteMode(on);
}

// Each part is checked first, so this also works when no level or scene has been loaded. The
// player lets go of its song before the registry unloads the music.
void GameplayController::ReleseCurrentLevel() {
    ResetGameState();
    if (_levelBoard) {
        _levelBoard->musicPlayer->LoadSong(nullptr);
        _levelBoard->musicAsset = nullptr;
    }
    MusicRegistry::Get().UnloadAll();
    if (_gameMap) _gameMap->Release();
    _gameMap = nullptr;
    _mapSrc = nullptr;
}

// Switches only the model, so the ball's own object stays active and a hold can go on tracking its
// position.
void GameplayController::SetRoleVisible(bool visible) {
    if (_mainRole) _mainRole->Model().SetActive(visible);
}

void GameplayController::SetTrailingVisible(bool visible) {
    if (_levelBoard->goLeftTrailing) _levelBoard->goLeftTrailing->SetActive(visible);
}

// Read from the level board, like the railway, camera and end platform below. They can be used
// only after EnterThemeScene has found the board and before LeaveThemeScene lets go of it.
int GameplayController::Theme() const {
    return _levelBoard->theme;
}

Railway& GameplayController::GetRailway() const {
    return *_levelBoard->railway;
}

CameraUtility& GameplayController::GetCameraUtility() const {
    return *_levelBoard->cameraUtility;
}

GameObject& GameplayController::EndPlatform() const {
    return *_levelBoard->endPlatform;
}

}  // namespace game::gameplay
