#pragma once

#include <optional>
#include <vector>

#include "engine/scene/game_object.h"
#include "game/gameplay/ball/jump_util.h"
#include "zelkan/asset/asset_loader.h"

namespace engine {
class Animator;
class AudioClip;
}  // namespace engine

namespace game::gameplay {

class GameplayController;
class RoleTail;
class Tile;

/// The player's avatar: its state, the tiles that it touches and the jump that it flies. The railway carries
/// it forward; the track's elements grade it and launch it.
class BaseBall : public engine::Component {
public:
    enum class BallState { Static, Move, JumpUp, JumpDown, Land, NormalDrop, DropDie, CrashDie, Finish };
    enum class AudioType {
        Score0,
        Score1,
        Score2,
        Coin,
        Jump,
        Death,
        ImpactForwardSound,
        TriggerSound,
        ThemeIconSound
    };

    /// Also the height of its centre above the tile that it rolls on.
    static constexpr float RADIUS = 0.25f;

    /// The jump being flown.
    std::optional<JumpUtil> jumpUtilInfo;

    void Describe(engine::Fields& fields) override;

    // Life cycle, driven by the level controller

    virtual void Initialize(engine::GameObject& parent, engine::Vec3 startLocalPos,
                            GameplayController& gameplayController);
    virtual void ResetBall();
    virtual void BeginMovement(bool /*jump*/) {}
    /// Moves it for one step.
    virtual void UpdateRole() {}
    /// Forgets the tiles that it has left.
    virtual void StepBall() { UpdateResetTileList(); }
    /// Shows or hides the look of invincibility; `isInit` does so without an animation.
    virtual void SetInvincible(bool /*i*/, bool /*isInit*/) {}

    // State

    BallState CurrentState() const { return _currentState; }
    void ChangeStateTo(BallState state) { _currentState = state; }
    bool IsJumping() const { return _currentState == BallState::JumpUp || IsJumpingDown(); }
    bool IsJumpingDown() const { return _currentState == BallState::JumpDown; }
    bool IsDropping() const { return _currentState == BallState::NormalDrop; }
    bool IsDead() const {
        return _currentState == BallState::DropDie || _currentState == BallState::CrashDie;
    }
    bool IsInvincible() const { return _isInvincible; }
    void SetIsInvincible(bool isInvincible) { _isInvincible = isInvincible; }

    // Tiles and jumps

    virtual void OnTileEnter(Tile& /*tile*/) {}
    virtual void OnTileExit(Tile& /*tile*/) {}
    /// The last tile that it entered, which is where it revives.
    Tile* LastTile() const { return _lastTile; }
    /// The tile under it now.
    Tile* CurrentTile() const { return _currentTile; }
    /// Sets it down on a surface at that height.
    virtual void ResetPosY(float /*tileY*/) {}
    float JumpScale() const { return jumpScale; }

    // Looks

    engine::Animator* RoleAnimator() const { return _roleAnimator; }
    /// The role's animator while the ball is under way; null when it has none or is at rest.
    engine::Animator* MovingRoleAnimator() const;
    engine::GameObject& Model() const { return *ballModelObj; }
    /// Null for a type that the role has no clip for.
    std::shared_ptr<engine::AudioClip> GetAudioClip(AudioType type) const;

    // The tail of followers

    void InitRoleTail();
    RoleTail* GetRoleTail() const { return roleTail; }
    void ResetTail();
    /// Shows the next of the role's own tail pieces.
    void ShowRoleTail();
    /// Has the followers strike their finishing pose.
    void OnEndJump();

    GameplayController& GetGameplayController() const { return *_gameplayController; }

    void SetPosition(engine::Vec3 position) { Owner().SetPosition(position); }
    void SetPositionX(float x) { Owner().SetPositionX(x); }
    void SetPositionY(float y) { Owner().SetPositionY(y); }
    void SetPositionZ(float z) { Owner().SetPositionZ(z); }
    void SetLocalPosition(engine::Vec3 position) { Owner().SetLocalPosition(position); }
    void SetLocalPositionX(float x) { Owner().SetLocalPositionX(x); }
    void SetLocalPositionY(float y) { Owner().SetLocalPositionY(y); }
    void SetLocalPositionZ(float z) { Owner().SetLocalPositionZ(z); }
    void UnloadLocal(bool ifHide) { Owner().SetActive(!ifHide); }
    void DestroyLocal() { engine::Destroy(&Owner()); }

protected:
    /// How fast the model turns back to face forward, in shares of the turn a second.
    virtual float m_roleRotationSpeed() const { return 10; }
    virtual void UpdateResetTileList() {}
    virtual void MoveX() {}
    virtual void ResetTurning() {}
    /// Follows the jump's arc; answers how far through it the ball is.
    virtual float Jumping() { return 0; }
    /// The ball has reached "FinishJump".
    virtual void EndJumpTrigger() { OnEndJump(); }

    float ForwardRotateSpeed = 1080;  ///< Degrees a second.
    float jumpScale = 1;
    engine::Ref<engine::GameObject> ballModelObj;  ///< Rolls, and is shown or hidden with the role.
    engine::Ref<engine::GameObject> ballRoleObj;   ///< Spins after the finish.
    engine::Ref<engine::Animator> _roleAnimator;
    std::vector<std::shared_ptr<engine::AudioClip>> acs;
    std::vector<engine::Ref<engine::GameObject>> allTail;

    BallState _currentState = BallState::Static;
    bool _isInvincible = false;
    engine::Ref<Tile> _lastTile;
    engine::Ref<Tile> _currentTile;
    std::vector<engine::Ref<Tile>> collideTileList;  ///< Newest first.
    engine::Vec3 StartRoleLocalPos;

private:
    engine::Ref<GameplayController> _gameplayController;
    engine::Ref<RoleTail> roleTail;
    int roleTailCount = -1;
    zelkan::asset::AssetLoader _assetLoader;
};

}  // namespace game::gameplay
