/*
 * Wraps one `MoveData` stretch with a direction flag, and reports whether a step was accelerating,
 * braking or steady. The caller keeps the position and passes it in at each step.
 */
#pragma once

#include "game/gameplay/rig/move_data.h"

namespace game::gameplay {

/// Carries the railway along its current stretch.
class RailwayMover {
public:
    enum class MoveState { Normal, SpeedUp, SpeedDown, StateLength };
    enum class MoveDir { Forward, Backward };

    RailwayMover(const MoveData& segment, MoveDir direction)
        : CurrentDir(direction), currentMoveInfo(segment) {}

    void ResetMoveData(const MoveData& segment, MoveDir direction) { *this = {segment, direction}; }

    void ReverseData() {
        // The flag and the stretch's direction vector turn together, or they would disagree.
        CurrentDir = CurrentDir == MoveDir::Forward ? MoveDir::Backward : MoveDir::Forward;
        currentMoveInfo.ReverseDir();
    }

    MoveState MoveForward(TrackPoint curPos, float deltaTime, TrackPoint& nextPos) const {
        // `nextPos` is filled in this case too; false only means that the acceleration is over or
        // was zero.
        if (!currentMoveInfo.GetNextPos(curPos, deltaTime, nextPos)) return MoveState::Normal;
        return currentMoveInfo.Acceleration() > 0 ? MoveState::SpeedUp : MoveState::SpeedDown;
    }

    MoveDir CurrentDir;
    MoveData currentMoveInfo;
};

}  // namespace game::gameplay
