// GameplayController: lives, falls and revives.

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/config/config_simple_accessor.h"
#include "game/core/vibration_manager.h"
#include "game/gameplay/ball/ball.h"
#include "game/gameplay/ball/role_tail.h"
#include "game/gameplay/elements/follow_start.h"
#include "game/gameplay/elements/jump.h"
#include "game/gameplay/game_map.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/rig/camera_utility.h"
#include "game/gameplay/rig/railway.h"
#include "game/ui/level/gameplay_faild_ui.h"
#include "game/ui/level/gameplay_ui.h"

namespace game::gameplay {

using namespace engine;
using config::ConfigSimpleAccessor;

namespace {
/// A ball with a life to spare is caught at this height, and one without is lost at the next.
constexpr float RESCUE_HEIGHT = -1;
constexpr float LOST_HEIGHT = -5;
}  // namespace

void GameplayController::CheckFall() {
    const float y = _mainRole->Owner().Position().y;
    if (!HasMoreHp() && !_mainRole->IsInvincible()) {
        if (y < LOST_HEIGHT) OnDrop();
    } else if (_mainRole->IsJumping() && y < RESCUE_HEIGHT) {
        ReduceHP();
        EndJump(*_mainRole, 0);
    }
}

void GameplayController::EndJump(BaseBall& ball, float tileY) {
    Tile::EndJump(ball, tileY);
}

void GameplayController::SetHp(int hp) {
    _hp = hp;
    _gameplayUI->UpdateHp(hp);
}

void GameplayController::AddLife(int addValue) {
    _isAddHp = true;
    SetHp(_hp + addValue);
}

void GameplayController::ReduceHP() {
    if (_mainRole->IsInvincible()) return;
    SetHp(_hp - 1);
    if (_hp <= 0) return;

    if (auto* hit = _mainRole->Owner().FindComponent<Animator>("Hit/Animation")) hit->Play("His_1", 0);
    SetInvincible(true);
    const float seconds = ConfigSimpleAccessor::GetGameConfig().InvincibleTime();
    const auto showTimeLeft = [this](float left) {
        _gameplayUI->UpdateInvincibleTime(static_cast<int>(std::ceil(left)));
    };
    showTimeLeft(seconds);
    _invincibility = TweenValue(this, seconds, 0.0f, seconds, showTimeLeft)
                         .SetEase(Ease::Linear)
                         .OnComplete({this, [this] { SetInvincible(false); }});
}

void GameplayController::SetInvincible(bool isInvincible) {
    _mainRole->SetIsInvincible(isInvincible);
    _mainRole->SetInvincible(isInvincible, false);
    _gameplayUI->EnableInvincible(isInvincible);
}

void GameplayController::EndInvincibility() {
    _invincibility.Complete();
}

bool GameplayController::HasTakenTheFinishJump() const {
    const Tile* last = _mainRole->LastTile();
    // It lands on the end platform a little before it reaches the finish line.
    return _mainRole->CurrentState() == BaseBall::BallState::Finish ||
           (last && (last->Name() == "FinishJump" || last->Name().starts_with("EndPlatform")));
}

// A ball flies on as it falls, past the end of the track if it missed the finish jump: a fall never finishes
// a song. Endless runs end only in a fall, and count by their laps.
void GameplayController::KeepAFallShortOfTheEnd() {
    if (!IfiniteMode())
        _currentGameplayData.Progress = std::min(_currentGameplayData.Progress, std::nextafter(1.0f, 0.0f));
}

void GameplayController::OnDrop() {
    ResetGameState();
    _gameplayUI->UpdateHp(0);
    VibrationManager::Instance().Selection();
    SetTrailingVisible(false);

    _reviveTile = _mainRole->LastTile();
    if (!_reviveTile) return ResetLevel();
    // A follow start has travelled with the ball, and goes back to where its section begins.
    const bool hasTravelled = dynamic_cast<FollowStart*>(_reviveTile.Get());
    _revivePos = hasTravelled ? _reviveTile->IfResetPosition() : _reviveTile->Position();
    _currentGameplayData.IsSuccess = false;
    KeepAFallShortOfTheEnd();

    ui::GameplayFaildUI& screen = ui::GameplayFaildUI::Open(_isGuideLevel);
    screen.OnRevive.Add(this, &GameplayController::OnRevive);
    screen.OnGiveUp.Add(this, [this] { CompleteLevel(GameplayEndType::Fail); });
}

void GameplayController::OnRevive(bool isByAds) {
    if (_isCompleted || !_gameMap) return;
    Revive();
    _gameplayUI->Revive();
    if (isByAds)
        analytics::GameAnalytics::Level::LevelRevive(analytics::GameAnalytics::Level::ReviveType::Ads);
}

void GameplayController::Revive() {
    _isRunning = false;
    _mainRole->GetRoleTail()->Hide();
    ReviveCube(*_reviveTile);

    Railway& railway = GetRailway();
    railway.ResetRailway();
    _mainRole->ResetBall();
    const Ref<Collider> collider = _mainRole->Owner().GetComponent<Collider>();
    collider->SetEnabled(false);

    railway.Owner().SetPositionZ(_revivePos.z);
    _revivePos.x = 0;
    _gameMap->OnRevive(*_reviveTile);
    // The revive may have laid a tilted jump flat.
    _mainRole->SetPosition({0, _reviveTile->RealPosY() + BaseBall::RADIUS, _revivePos.z});
    GetCameraUtility().Initialize(_mainRole->Owner());
    _gameMap->UpdateMap(_revivePos.z);

    ++_currentGameplayData.ReviveTime;
    SetHp(ConfigSimpleAccessor::GetGameConfig().ReviveHp());
    collider->SetEnabled(true);
    SetRoleVisible(true);
    _doubleHitNumber = 0;
    SetTrailingVisible(false);
}

/// The tile was graded before the fall.
void GameplayController::ReviveCube(Tile& element) {
    switch (element.GetCubeType()) {
        case CubeType::None:
            if (Tile* hold = element.Owner().Parent()->GetComponent<Tile>()) hold->Death();
            break;
        case CubeType::Jump:
        case CubeType::BigJump:
        case CubeType::FollowEnd: dynamic_cast<Jump&>(element).JumpDeath(); break;
        case CubeType::Slider: element.Death(); break;
        default: break;
    }
}

void GameplayController::ReviveStart() {
    RestartMusic();
    SetOff(*_reviveTile);
    VibrationManager::Instance().Selection();
    if (_reviveTile->GetCubeType() == CubeType::Slider) _reviveTile->Revive();
    _mainRole->GetRoleTail()->RecoverShow();
}

void GameplayController::RestartMusic() {
    const auto isNamed = [this](std::string_view part) {
        return _reviveTile->Name().find(part) != std::string::npos;
    };
    const float leadIn = _gameMap->DelayTime() * (1 - SpeedAdd(_currentGameplayData.IfiniteCount));
    if (isNamed("Start")) return DelayPlay(leadIn);
    if (isNamed("FinishJump")) return;

    // The rig came here from the lap's start jump at the lap's speed, and the song played on at its pace
    // once the lead-in was over: it goes back to where it was when the rig first passed.
    const double intoLap = (_revivePos.z - _lapStart) / static_cast<double>(GetRailway().SpeedForward) -
                           leadIn - std::max(0.0f, UserDelayTime());
    _music.Start(intoLap < 0 ? intoLap : intoLap * _music.Pace());
}

}  // namespace game::gameplay
