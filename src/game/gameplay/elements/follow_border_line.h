#pragma once

#include <vector>

#include "game/gameplay/elements/drop_in.h"

namespace game::gameplay {

class FollowGround;

/// The rails along a follow section. Their far end chases the grounds as these land.
class FollowBorderLine : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init();
    /// One ground of each row, in order along the track.
    void AddGroundTiles(FollowGround& ground);

    void StartAnimator();
    void InitGenerate();

private:
    void Update() override;

    FollowGround* LastLandedGround() const;
    /// Where that ground lies, in the line's own units.
    float ReachOf(const FollowGround& ground) const;
    engine::Routine MoveEndPoint();

    float durationTime = 0.5f;  ///< For the far end to reach a new ground.

    engine::Ref<engine::GameObject> endPoint;
    std::vector<engine::Ref<FollowGround>> _followGrounds;
    engine::Ref<FollowGround> _target;
    engine::RoutineHandle _moveRoutine;
    DropIn _dropIn;
};

}  // namespace game::gameplay
