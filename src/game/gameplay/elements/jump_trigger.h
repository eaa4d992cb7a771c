#pragma once

#include <vector>

#include "game/gameplay/elements/jump_horizontal_move_once.h"

namespace game::gameplay {

/// A jump that sets off the scenery's effects and releases the sliding jumps that follow it.
class JumpTrigger : public Jump {
public:
    void PreInitialize(const ElementData& data) override;
    void Initialize(GameplayController& gameplayController) override;
    void TriggerEnter(BaseBall& ball) override;
    void ResetElement() override;
    void ResetAfter() override {}
    void DrawDebugLines() const override;

    void AddChild(JumpHorizontalMoveOnce& child) { children.emplace_back(child); }
    bool IsChild(const JumpHorizontalMoveOnce& child) const;

    /// The ball revives nearby: from now on it is a plain jump.
    void TagRivive() { joinRivive = true; }

private:
    std::vector<engine::Ref<JumpHorizontalMoveOnce>> children;
    bool joinRivive = false;
};

}  // namespace game::gameplay
