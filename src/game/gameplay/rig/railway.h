#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/gameplay/rig/railway_mover.h"

namespace game::gameplay {

/// The rig that carries the ball and the camera along the track at the level's speed. It never looks at the
/// music: game time itself keeps step with the audio clock.
class Railway : public engine::Component {
public:
    enum class RailwayState { Static, CutScene, Move };
    enum class RailwayMoveDir { Forward, Backward };

    /// Units a second. After a change in mid-run, call `Refresh`.
    float SpeedForward = 0;

    /// The railway that woke last.
    static Railway* theRailway();

    void Describe(engine::Fields& fields) override;

    /// Puts the rig at rest at the origin.
    void Initialize();
    /// Puts it back at rest where `Initialize` left it.
    void ResetRailway();
    void StartRailway() { ChangeStateTo(RailwayState::Move); }
    void StopRailway() { ChangeStateTo(RailwayState::Static); }
    void ChangeStateTo(RailwayState state) { CurrentState = state; }
    /// Advances one step when it has been started.
    void UpdateRailway();
    void Refresh();

    /// Turns a rig that is going backward round, whatever `dir` is; answers whether it did.
    bool ChangeMoveDirTo(RailwayMoveDir dir);
    RailwayMoveDir GetMoveDir() const { return moveDir; }
    bool IfMoveForward() const { return moveDir == RailwayMoveDir::Forward; }
    void ResetMoveData(const MoveData& moveData, RailwayMover::MoveDir dir);
    void ResetMoveData(const MoveData& moveData, RailwayMoveDir dir);

    engine::Vec3 GetWorldOrigin() const { return WorldOrigin; }
    engine::Vec3 GetWorldRight() const { return WorldRight; }
    void SetWorldInfo(engine::Vec3 origin, engine::Vec3 right);
    /// How far to the right of the track's centre line `pos` lies.
    float GetRightOffset(engine::Vec3 pos) const { return glm::dot(pos - WorldOrigin, WorldRight); }
    engine::Vec3 GetRoleStartPos() const { return {}; }

private:
    void Awake() override;
    void UpdateMove();

    engine::Vec3 StartWorldOrigin;
    engine::Vec3 StartWorldRight = engine::RIGHT;

    RailwayState CurrentState = RailwayState::Static;
    RailwayMoveDir moveDir = RailwayMoveDir::Forward;
    std::optional<RailwayMover> MoveController;
    engine::Vec3 StartRailwayPos;
    engine::Vec3 WorldOrigin;
    engine::Vec3 WorldRight;
    TrackPoint _exactPosition;
};

}  // namespace game::gameplay
