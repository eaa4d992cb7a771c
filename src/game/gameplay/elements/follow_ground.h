#pragma once

#include "game/gameplay/elements/drop_in.h"

namespace game::gameplay {

class FollowBorderLine;
class GameplayController;

/// One square of the carpet under a follow section. It lights up as the ball runs over it, and grades
/// nothing.
class FollowGround : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// How the map lays the carpet out.
    int FollowColumns() const { return followColumns; }
    float FollowSpacing() const { return followSpacing; }

    void Init(GameplayController& gameplayController);
    /// The section's first ground brings the border line in with it.
    void AddBorderScript(FollowBorderLine& line);

    void StartAnimator();
    void InitGenerate();
    /// From the first step of its arrival on.
    bool IsDropOnGround() const { return isDropOnGround; }

    void OnTriggerEnter(engine::Collider& other) override;

private:
    int followColumns = 3;
    float followSpacing = 1.5f;

    engine::Ref<GameplayController> _gameplayController;
    engine::Ref<FollowBorderLine> _followBorderLine;
    DropIn _dropIn;
    bool isDropOnGround = false;
};

}  // namespace game::gameplay
