#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ad/agents/agent.h"

namespace game::ad {

/// A row of the ad test panel: one agent's live state, and a button that shows its ad.
class AgentDebugElement : public engine::Component {
public:
    void Init(Agent& agent);
    Agent* GetAgent() const { return _agent; }

    /// Whether it is marked as the winner.
    bool IsOn() const { return _check->IsActiveSelf(); }
    void SetOn(bool isOn) { _check->SetActive(isOn); }

    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void Update() override { Refresh(); }

    void OnButtonDisplay();
    void Refresh();

    engine::Ref<engine::Text> _textClassName, _textPlatform, _textFormat, _textUnitId, _textIsLoaded;
    engine::Ref<engine::Text> _textCurrentRevenue, _textHistoryRevenue;
    engine::Ref<engine::Text> _textCurrentPaidRevenue, _textHistoryPaidRevenue;
    engine::Ref<engine::Text> _textTotalDisplayCount;
    engine::Ref<engine::Button> _buttonDisplay;
    engine::Ref<engine::GameObject> _check;

    engine::Ref<Agent> _agent;
};

}  // namespace game::ad
