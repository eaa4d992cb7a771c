// GameplayController: a run from its first step to its result.

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/host/input.h"
#include "game/audio/audio_play_util.h"
#include "game/config/config_simple_accessor.h"
#include "game/core/game.h"
#include "game/core/vibration_manager.h"
#include "game/gameplay/ball/ball.h"
#include "game/gameplay/constant.h"
#include "game/gameplay/elements/jump.h"
#include "game/gameplay/game_map.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/gameplay_events.h"
#include "game/gameplay/level_borad.h"
#include "game/gameplay/rig/camera_utility.h"
#include "game/gameplay/rig/railway.h"
#include "game/gameplay/theme/theme_controller.h"
#include "game/model/models.h"
#include "game/ui/level/gameplay_end_ui.h"
#include "game/ui/level/gameplay_guide_ui.h"
#include "game/ui/level/gameplay_ui.h"
#include "zelkan/event/event_manager.h"
#include "zelkan/routine/coroutine_updater.h"
#include "zelkan/ui/ui_manager.h"

namespace game::gameplay {

using namespace engine;
using analytics::GameAnalytics;

namespace {

// Each pickup adds this much to the run's own tally, which CompleteLevel pays out only on a win.
constexpr int COIN_VALUE = 5;

// The finish, in seconds.
constexpr float FINISH_DURATION = 2;
// Half of FINISH_DURATION: the camera rests for the second half while the ball still rolls.
constexpr float CAMERA_GLIDE_DURATION = 1;
// Scales the share of the offset removed in one frame; it is not the time the whole centring
// takes.
constexpr float CENTRING_DURATION = 0.5f;
constexpr float FINISH_CAMERA_DAMPING = 1;

model::MainLevelModel& Levels() {
    return Game::GetModels().GetMainLevelModel();
}

// A theme hit outranks the name, and a name without an entry in the table gets the light impact.
HapticType HapticOf(std::string_view name, bool isTheme) {
    if (isTheme) return HapticType::HeavyImpact;
    for (const auto& [element, haptic] : Constant::HapticDic) {
        if (element == name) return haptic;
    }
    return HapticType::LightImpact;
}

}  // namespace

void GameplayController::StartRun() {
    _isAudioMuted = false;
    SetOff(_gameMap->GetStart());
    DelayPlay(_gameMap->DelayTime());
    SetRoleVisible(true);

    const int playCount = Levels().GetLevelInfoByLevelId(Level().Id()).playCount;
    GameAnalytics::Level::LevelStart(_gameplayParameters.enterType, playCount, IfiniteMode());
    Levels().SetLastPlayLevelId(Level().Id());
}

// Shared by StartRun and ReviveStart. The ball already rests on `from`, so the tile's entry is
// triggered by hand.
void GameplayController::SetOff(Tile& from) {
    GetCameraUtility().StartDamping();
    GetRailway().StartRailway();
    _mainRole->BeginMovement(true);
    from.TriggerEnter(*_mainRole);
    _isPlaying = _isRunning = true;
    SetTrailingVisible(true);
}

/// A negative audio delay is already in the rig's starting place.
void GameplayController::DelayPlay(float delay) {
    // A negative start is a wait before the song. With a delay of 2 and an audio delay of 0.1 it
    // starts at -2.1; with -0.1 it starts at -2.
    _music.Start(-(delay + std::max(0.0f, UserDelayTime())));
}

void GameplayController::Pause() {
    // A second pause stops here, as does one after the run has ended.
    if (!std::exchange(_isPlaying, false)) return;
    _music.Pause();
    // Its time is the run's, and it waits with it.
    _invincibility.Pause();
}

void GameplayController::Resume() {
    // A screen may still ask to resume once the level is over or its map is gone; neither may set
    // the run going again.
    if (_isCompleted || !_gameMap || std::exchange(_isPlaying, true)) return;
    _invincibility.Play();
    // The song of a lap ends with its finish jump, which lies as far from its start jump as in the first.
    const float end = _lapStart - _baseUserDelayTime + _gameMap->MaxLength();
    // Beyond that point the rig and the ball go on, but the song stays silent.
    if (_mainRole->Owner().Position().z < end) _music.Resume();
}

// Score, coins, progress and lives stay as they are, because the fail screen and CompleteLevel
// still need them.
void GameplayController::ResetGameState() {
    _music.Cancel();
    _isPlaying = _isRunning = false;
}

// The rig moves first, then the ball, and the map and the progress follow from the ball's new
// position. During the finish `_isPlaying` holds without `_isRunning`: everything still moves, but
// play time stands still and falls go untested.
void GameplayController::Update(float deltaTime) {
    if (!_gameMap) return;
    if (_isPlaying) {
        GetRailway().UpdateRailway();
        _music.Advance(deltaTime);
        _mainRole->UpdateRole();
        _gameMap->UpdateMap(_mainRole->Owner().Position().z);
        UpdateProgress();
    }
    if (_isPlaying && _isRunning) {
        _playDuration += deltaTime;
        _mainRole->StepBall();
        CheckFall();
        HoldTutorialUntilTouched();
    }
    GetCameraUtility().UpdateCamera();
    // Asked again because CheckFall may just have ended the run, or the tutorial paused it.
    if (_isPlaying) _gameMap->StartAnimators(GetRailway().Owner().Position().z);
}

void GameplayController::UpdateProgress() {
    // In endless mode whole laps come off: at z 450 with a MaxLength of 300 and one lap done, 1.5
    // becomes 0.5. Once the laps are used up, the stored progress stays at 1.
    float progress = _mainRole->Owner().Position().z / _currentGameplayData.MaxLength;
    if (HasLapsLeft()) progress -= static_cast<float>(_currentGameplayData.IfiniteCount);
    _currentGameplayData.Progress = IfiniteMode() && !HasLapsLeft() ? 1 : progress;
    _gameplayUI->UpdateStar(progress);
    _themeController->UpdateStarLevel(progress);
}

void GameplayController::HoldTutorialUntilTouched() {
    // CheckFall runs just before this and may have ended the run; the guide must not open over the
    // fail screen.
    if (!_isPlaying || !Levels().IsGuideLevel() || Input::GetPointer()) return;
    Pause();
    Game::GetUIManager().Open<ui::GameplayGuideUI>().OnResume.Add(this, &GameplayController::Resume);
}

void GameplayController::Perfect(std::string_view name, bool isTheme) {
    ++_grades.perfect;
    // The streak is raised before it is added, so three perfects in a row score 1 + 2 + 3 = 6.
    _currentGameplayData.Score += ++_doubleHitNumber;
    _gameplayUI->SetCombo(true, _doubleHitNumber);
    VibrationManager::Instance().Haptic(HapticOf(name, isTheme));
}

void GameplayController::Great() {
    ++_grades.great;
    _doubleHitNumber = 0;
    _currentGameplayData.Score += 1;
    _gameplayUI->SetCombo(false, 0);
}

// Adds no score, and the next perfect is worth 1 again.
void GameplayController::Miss() {
    ++_grades.miss;
    _doubleHitNumber = 0;
}

void GameplayController::OnPickCoin() {
    _currentGameplayData.Coin += COIN_VALUE;
    VibrationManager::Instance().Selection();
    audio::AudioPlayUtil::PlaySFX("Audio/SFX/Coin");
}

void GameplayController::ThemeChange(int index) {
    _levelBoard->theme = index;
    _gameMap->ChangeTheme(index, GetRailway().Owner().Position().z);
    // Raised last, so listeners find the board and the map already switched.
    Game::GetEventManager().Raise(ThemeChangeEvent{index});
}

void GameplayController::TriggerMidShotAni() {
    _gameMap->TriggerMidShotAni(GetRailway().Owner().Position().z);
}

void GameplayController::UpdateFollows(const GameObject& go) {
    _gameMap->UpdateFollows(go);
}

void GameplayController::OnIfiniteLevelStart() {
    // Resume and RestartMusic measure the song's place from here, so it has to move with each new
    // lap.
    _lapStart = _gameMap->GetStart().Position().z;
    const float speedAdd = SpeedAdd(_currentGameplayData.IfiniteCount);
    GetRailway().SpeedForward = _gameMap->ForwardSpeed() * (1 - speedAdd);
    GetRailway().Refresh();
    AudioUtility::SetPitch(1 + speedAdd);
    _music.SetPace(1 + speedAdd);
    // RestartMusic works out the same lead-in for a revive; the two formulas must stay alike.
    DelayPlay(_gameMap->DelayTime() * (1 - speedAdd));
}

float GameplayController::SpeedAdd(int lap) const {
    // Laps past the end of the list get no change: with two entries, lap index 2 yields 0.
    return lap < std::ssize(Level().SpeedAdd()) ? Level().SpeedAdd()[lap] : 0;
}

void GameplayController::OnEndJumpTrigger() {
    Levels().CompleteGuideLevel();
}

void GameplayController::OnNormalLevelFinish() {
    // Lets the finish begin once, and ends fall tests while `_isPlaying` keeps the ball rolling.
    if (!std::exchange(_isRunning, false)) return;
    Levels().CompleteGuideLevel();
    // Freed from its parent's movement, the camera can be slowed by PlayFinish alone.
    GetCameraUtility().Owner().SetParent(nullptr);
    _mainRole->ChangeStateTo(BaseBall::BallState::Finish);
    _finish = _coroutineUpdater->StartRoutine(PlayFinish());
}

/// The camera glides to rest, and the ball rolls on, finding the centre line.
Routine GameplayController::PlayFinish() {
    CameraUtility& camera = GetCameraUtility();
    camera.SetXDamping(FINISH_CAMERA_DAMPING);
    for (float time = 0; time < FINISH_DURATION;) {
        co_await NextFrame();
        // Paused frames add no time: a pause at 1.2 seconds leaves 0.8 to go.
        if (!_isPlaying) continue;
        const float step = Time::DeltaTime();
        time += step;

        // The share of the rig's speed the camera keeps: 1 at first, about 0.71 after half a
        // second, and 0 from one second on.
        const float glide = 1 - Evaluate(Ease::InSine, Clamp01(time / CAMERA_GLIDE_DURATION));
        camera.Owner().SetPositionZ(camera.Owner().Position().z + GetRailway().SpeedForward * step * glide);
        // Works from the current x, not the one at the start. A step of 0.02 seconds removes about
        // 8% of what is left, so the ball nears the centre ever more slowly.
        _mainRole->SetPositionX(Lerp(_mainRole->Owner().Position().x, 0.0f,
                                     Evaluate(Ease::OutQuad, Clamp01(step / CENTRING_DURATION))));
    }

    AudioUtility::StopAudio();
    // Set before CompleteLevel, which hands this controller to the end screen.
    _currentGameplayData.IsSuccess = true;
    CompleteLevel(GameplayEndType::Win);
    camera.ResetCamera();
}

void GameplayController::CompleteLevel(GameplayEndType endType) {
    // The first result stands; later calls change nothing.
    if (std::exchange(_isCompleted, true)) return;
    // After a give-up during the finish, PlayFinish must not go on to its win.
    _finish.Stop();
    ResetGameState();
    // A give-up can come while a ball that missed the finish jump flies on past the end.
    if (endType == GameplayEndType::GiveUp && !HasTakenTheFinishJump()) KeepAFallShortOfTheEnd();

    if (endType == GameplayEndType::Win) {
        // The bonus goes into the tally itself, so the amount credited next includes it.
        DoRoleBuff(Game::GetModels().GetPlayerModel().GetCurrentRoleId(), _currentGameplayData.Coin);
        Game::GetModels().GetPropModel().AddProp(data::PropType::Coin, _currentGameplayData.Coin,
                                                 GameAnalytics::Prop::PropGetWay::Vectroy);
    }
    ReportEnd(endType);
    ui::GameplayEndUI::Open(endType, *this);
}

void GameplayController::ReportEnd(GameplayEndType endType) const {
    using Report = GameAnalytics::Level;
    const GameplayData& run = _currentGameplayData;
    const data::LevelInfo info = Levels().GetLevelInfoByLevelId(Level().Id());
    const Report::EnterLevelType enterType = _gameplayParameters.enterType;
    const int stars = GetStarCount(run.Progress);
    const int themeId = Game::GetModels().GetPlayerModel().GetCurrentThemeId();

    switch (endType) {
        case GameplayEndType::GiveUp:
            return Report::LevelQuit(enterType, stars, Report::QuitLevelType::Pause, info.playCount, _hp,
                                     _playDuration, IfiniteMode());
        case GameplayEndType::Fail:
            return Report::LevelFail(stars, info.playCount, _hp, _isAddHp, _playDuration,
                                     static_cast<int>(std::floor(run.MaxLength * run.Progress)),
                                     Report::FailLevelType::Drop, run.Score, FuHuoCiShuAD(), enterType,
                                     Levels().CompletedLevelCount(), themeId, IfiniteMode());
        case GameplayEndType::Win:
            // A `completeCount` of 0 marks a first victory, so the report has to go out before
            // anything raises that count.
            return Report::LevelVictory(stars, info.playCount, _hp, _isAddHp, _playDuration, run.Score,
                                        FuHuoCiShuAD(), enterType, Levels().CompletedLevelCount(), themeId,
                                        info.completeCount == 0, IfiniteMode());
    }
}

void GameplayController::DoRoleBuff(int roleId, int& coinCount) {
    const config::RoleConfig::Row* role = config::ConfigSimpleAccessor::GetRoleConfig().Find(roleId);
    if (!role || role->GetBuffType() != config::RoleConfig::BuffType::AddCoinPercent) return;
    // With 15 coins and a buff of 10, the bonus of 1.5 rounds up to 2, making 17.
    coinCount += static_cast<int>(std::ceil(static_cast<double>(coinCount) * role->BuffValue() / 100));
}

int GameplayController::GetStarCount(float progress) {
    return Levels().GetStarCount(progress);
}

}  // namespace game::gameplay
