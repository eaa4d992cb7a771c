#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/curve.h"
#include "game/gameplay/ball/base_ball.h"

namespace game::gameplay {

/// The ball of every role: steered sideways by a drag, and thrown along the arcs that the track gives it.
class Ball : public BaseBall {
public:
    void Describe(engine::Fields& fields) override;

    void Initialize(engine::GameObject& parent, engine::Vec3 startLocalPos,
                    GameplayController& gameplayController) override;
    void ResetBall() override;
    /// Sets off, touching what it has been waiting on besides its tile.
    void BeginMovement(bool) override;
    void UpdateRole() override;
    void SetInvincible(bool i, bool isInit) override;

    void OnTileEnter(Tile& tile) override;
    void ResetPosY(float tileY) override { SetPositionY(tileY + RADIUS); }

    /// Where the pointer of this drag must be to steer it to `x`; nothing until the drag has its anchor.
    std::optional<float> PointerXFor(float x) const;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Update() override { NotePointer(); }
    void UpdateResetTileList() override;
    void MoveX() override;
    void ResetTurning() override;
    float Jumping() override;
    void EndJumpTrigger() override;

    void Run();
    void Fly();
    void Fall();
    void Steer();
    void Roll();
    void NotePointer();
    void Anchor(engine::Vec2 pointer, float ballX);
    bool IsOver(const Tile& tile) const;

    bool useCurve = false;
    engine::AnimationCurve curve;  ///< Remaps the progress of a jump.

    float SelfMoveMaxDistance = 0;
    engine::Vec2 pos;   ///< Of the pointer when this drag began.
    float centerX = 0;  ///< Of the ball at that moment.
    /// Where the game was drawn in the window then, and the steering's units per pixel there.
    engine::Rect _anchorViewport;
    float _unitsPerPixel = 0;
    uint64_t _pressStep = 0;
    std::optional<uint64_t> _anchoredPressStep;
    /// What it came to touch while at rest, other than tiles, still touched.
    std::vector<engine::Ref<engine::Collider>> _touchedAtRest;
};

}  // namespace game::gameplay
