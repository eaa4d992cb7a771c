#pragma once

#include "engine/core/color.h"
#include "game/gameplay/elements/tile.h"

namespace game::gameplay {

/// A tile of a move-forward group. It is graded as the ball passes its centre, and then slides on under the
/// ball until it meets the next; the last of a group launches the ball instead.
class JustMoveForward : public Tile {
public:
    enum class States { None, Ready, Move };

    void Describe(engine::Fields& fields) override;

    void PreInitialize(const ElementData& data) override;
    void Initialize(GameplayController& gameplayController) override;
    void TriggerEnter(BaseBall& ball) override;
    void TriggerExit(BaseBall& ball) override;
    void ResetElement() override;
    void ResetAfter() override;
    engine::Vec3 IfResetPosition() const override { return PosStart; }
    void OnRevive() override;
    void DrawDebugLines() const override;

    /// The length of the group that it starts.
    void SetLength(float len) override { _holdLength = len; }
    engine::Vec3 GetPosStart() const { return PosStart; }
    /// It has begun to drop in.
    bool IsDown() const { return isDown; }
    float JumpHeight() const;

    void StartMoving();
    void StopMoving() { isMoving = false; }

private:
    void Update() override;
    void OnStartAnimatorFinish() override;

    void MoveOnceTheBallHasPassed();
    void OnStartMove();
    void PerformMusicJudgement();
    void Slide();
    engine::Bounds DetectionBox() const;
    bool IsNextTileInTheWay() const;
    void ForgetBall();

    int tileLayerMask = ~0;
    float JumpHeightParam = 0.25f;
    float jumpHeightMax = 1.5f;
    float forwardCheckdistance = 0;  ///< How far short of the next tile it stops.
    engine::Color detectionBoxColor{1, 0, 0, 0.5f};

    States _states = States::None;
    bool isJudged = false;
    bool isMoving = false;
    bool isDown = false;
    engine::Ref<BaseBall> currentBall;
    engine::Ref<engine::ParticleSystem> _effect;
    engine::Vec3 PosStart;
    float lastJumpDistance = 0;
    float _holdLength = 0;
};

}  // namespace game::gameplay
