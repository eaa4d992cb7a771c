#pragma once

#include <vector>

#include "engine/core/object.h"

namespace game::gameplay {
class BaseElement;
class GameMap;
class GameplayController;
}  // namespace game::gameplay

namespace drive {

/// A steady hand. It looks at the next element of the track and eases the held pointer across, so that the
/// ball is lined up just before it gets there. Dragging is all that it does.
class Autopilot {
public:
    /// Posts the pointer's move for the next frame, aiming `offset` units to the right of each element.
    void Steer(const game::gameplay::GameplayController& level, float offset);

private:
    using Element = game::gameplay::BaseElement;

    void Plan(const game::gameplay::GameMap& map);
    /// The nearest element that a ball at `ballZ` has yet to meet; null after the last.
    const Element* NextElement(float ballZ);
    /// Where the ball should be when it gets to `z`.
    float LaneAt(float z, const Element& target, float offset) const;

    engine::Ref<const game::gameplay::GameMap> _map;
    int _revives = 0;
    std::vector<const Element*> _route;  ///< Along the track; the map keeps them alive.
    size_t _next = 0;

    const Element* _target = nullptr;
    float _fromX = 0;  ///< Where the present sweep began.
    float _fromZ = 0;
    float _lane = 0;
    uint64_t _lastStep = 0;
};

}  // namespace drive
