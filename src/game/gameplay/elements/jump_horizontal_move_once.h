#pragma once

#include "game/gameplay/elements/jump.h"

namespace game::gameplay {

class NewCoinPickable;

enum class JumpHorizontalMoveOnceType { FromLeft, FromRight };

/// A jump that waits off to one side and slides into place, with its coin, when its JumpTrigger fires.
class JumpHorizontalMoveOnce : public Jump {
public:
    void Describe(engine::Fields& fields) override;

    void PreInitialize(const ElementData& data) override;
    void Initialize(GameplayController& gameplayController) override;
    void ResetElement() override;
    void DisableUpdate() override;
    void ResetAfter() override {}
    engine::Vec3 IfResetPosition() const override { return {startPositionX, Position().y, Position().z}; }
    void DrawDebugLines() const override;

    /// Puts it where it waits.
    void ChangeStartPosition() { Owner().SetLocalPositionX(startPositionX); }
    /// Starts the slide, once.
    void MoveTriggered();

    /// Where it slides to, relative to the map.
    engine::Vec3 FinalPosition() const { return finalPosition; }
    float MoveTime() const { return moveTime; }

private:
    void SetUpArrow();

    engine::Ref<engine::GameObject> arrow;

    float moveTime = 0.2f;
    float moveDistance = 1;
    JumpHorizontalMoveOnceType moveDir = JumpHorizontalMoveOnceType::FromLeft;
    engine::Vec3 finalPosition;
    float startPositionX = 0;
    bool _isReleased = false;
    engine::Ref<NewCoinPickable> _coinPickable;
    engine::Tween moveTween;
};

}  // namespace game::gameplay
