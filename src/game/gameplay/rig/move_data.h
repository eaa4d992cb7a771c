#pragma once

#include "engine/core/math.h"

namespace game::gameplay {

/// A place on the track. Thousands of small float steps would drift from the music by whole milliseconds.
using TrackPoint = glm::dvec3;

/// A straight stretch of travel at constant acceleration, after which the speed stays at `Vtarget`.
class MoveData {
public:
    MoveData(float vBegin, float vTarget, TrackPoint pBegin, TrackPoint pTarget, TrackPoint forDir);

    /// Works out the derived figures from the five above.
    void InitializeData();

    /// Where `deltaTime` later finds a traveller at `currentPos`; answers whether it is still accelerating.
    bool GetNextPos(TrackPoint currentPos, float deltaTime, TrackPoint& nextPos) const;

    void ReverseDir() { ForwardDir = -ForwardDir; }
    double Acceleration() const { return _acceleration; }

    double Vbegin;
    double Vtarget;
    TrackPoint Pbegin;
    TrackPoint Ptarget;
    TrackPoint ForwardDir;

private:
    double distance = 0;
    double accelerateTime = 0;
    double VbeginSqr = 0;
    double VtargetSqr = 0;
    double _acceleration = 0;
};

}  // namespace game::gameplay
