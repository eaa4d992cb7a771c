#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game::gameplay {

class JustMoveForward;
struct OnForwardEndEvent;

/// The strip under a move-forward group. It hangs on the group's first tile and stretches to the last tile
/// that has dropped in, until the ball leaves the group.
class ForwardArea : public engine::Component {
public:
    // The map reads a group in: its first tile, each further one, and then the end.

    void SetStart(JustMoveForward& element);
    void AddPoint(JustMoveForward& element);
    void SetFinish();

    void StartMove() { SetUpdating(true); }
    void ResetForwardArea();
    void ResetAfter() {}

private:
    void Awake() override;
    void Update() override;
    void OnForwardEnd(const OnForwardEndEvent& event);

    engine::Ref<engine::GameObject> start;
    engine::Ref<engine::GameObject> end;  ///< Its local -y is the direction of travel.
    engine::Ref<JustMoveForward> startElement;
    std::vector<engine::Ref<JustMoveForward>> points;  ///< The tiles after the first.
};

}  // namespace game::gameplay
