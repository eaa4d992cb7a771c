/*
 * Computes travel along a line under constant acceleration. The constructor derives distance,
 * acceleration and duration, and `GetNextPos` works out the elapsed time from the position it is
 * given, so no progress is stored between steps.
 */
#include "game/gameplay/rig/move_data.h"

#include <algorithm>
#include <cmath>

namespace game::gameplay {

MoveData::MoveData(float vBegin, float vTarget, TrackPoint pBegin, TrackPoint pTarget, TrackPoint forDir)
    : Vbegin(vBegin), Vtarget(vTarget), Pbegin(pBegin), Ptarget(pTarget), ForwardDir(forDir) {
    InitializeData();
}

void MoveData::InitializeData() {
    VbeginSqr = Vbegin * Vbegin;
    VtargetSqr = Vtarget * Vtarget;
    distance = glm::dot(Ptarget - Pbegin, ForwardDir);
    // From 2 to 4 units a second over 6 units gives (16 - 4) / 12 = 1, and the time below is 12 /
    // 6 = 2 seconds.
    _acceleration = distance == 0 ? 0 : (VtargetSqr - VbeginSqr) / (2 * distance);
    accelerateTime = distance == 0 ? 0 : 2 * distance / (Vbegin + Vtarget);
}

bool MoveData::GetNextPos(TrackPoint currentPos, float deltaTime, TrackPoint& nextPos) const {
    const double covered = glm::dot(currentPos - Pbegin, ForwardDir);
    // Also keeps a zero acceleration out of the division below.
    if (covered >= distance || _acceleration == 0) {
        nextPos = currentPos + ForwardDir * (Vtarget * deltaTime);
        return false;
    }

    const double speed = std::sqrt(std::max(0.0, 2 * _acceleration * covered + VbeginSqr));
    const double time = (speed - Vbegin) / _acceleration + deltaTime;
    if (time >= accelerateTime) {
        // The part of the step left after the target is reached is travelled at `Vtarget`.
        nextPos = Ptarget + ForwardDir * (Vtarget * (time - accelerateTime));
        return false;
    }
    nextPos = Pbegin + ForwardDir * (Vbegin * time + 0.5 * _acceleration * time * time);
    return true;
}

}  // namespace game::gameplay
