/*
 * Shows one agent as a row of texts. Init stores the agent and fills the fields that are written
 * once, then calls Refresh for the live ones, which Update repeats from then on. The winner mark
 * is not touched here; the owner of the row sets it through SetOn.
 */
#include "game/ad/debug_panel/agent_debug_element.h"

#include "engine/core/fields.h"
#include "engine/core/text_format.h"

namespace game::ad {

using namespace engine;

REGISTER_COMPONENT(AgentDebugElement);

void AgentDebugElement::Describe(Fields& fields) {
    fields("textClassName", _textClassName);
    fields("textPlatform", _textPlatform);
    fields("textFormat", _textFormat);
    fields("textUnitId", _textUnitId);
    fields("textIsLoaded", _textIsLoaded);
    fields("textCurrentRevenue", _textCurrentRevenue);
    fields("textHistoryRevenue", _textHistoryRevenue);
    fields("textCurrentPaidRevenue", _textCurrentPaidRevenue);
    fields("textHistoryPaidRevenue", _textHistoryPaidRevenue);
    fields("textTotalDisplayCount", _textTotalDisplayCount);
    fields("buttonDisplay", _buttonDisplay);
    fields("check", _check);
}

void AgentDebugElement::Awake() {
    _buttonDisplay->onClick.Add(this, &AgentDebugElement::OnButtonDisplay);
}

void AgentDebugElement::OnButtonDisplay() {
    // Asks this agent directly, so no bidding decides which ad opens.
    if (_agent) _agent->Show({});
}

void AgentDebugElement::Init(Agent& agent) {
    _agent = agent;
    // typeid on a reference to a polymorphic object gives its real class, so the row names the
    // concrete agent.
    _textClassName->SetText(TypeName(typeid(agent)));
    _textPlatform->SetText(EnumName(agent.GetPlatform()));
    _textFormat->SetText(EnumName(agent.GetFormat()));
    _textUnitId->SetText(agent.UnitId());
    Refresh();
}

void AgentDebugElement::Refresh() {
    // Update can come before Init has supplied an agent.
    if (!_agent) return;
    const bool isReady = _agent->IsReady();
    _textIsLoaded->SetText(isReady ? "true" : "false");
    _textIsLoaded->SetColor(isReady ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
    _textCurrentRevenue->SetText(ToText(_agent->CurrentLoadedRevenue(), "F6"));
    _textHistoryRevenue->SetText(ToText(_agent->HistoryLoadedRevenue(), "F6"));
    _textCurrentPaidRevenue->SetText(ToText(_agent->CurrentPaidRevenue(), "F6"));
    _textHistoryPaidRevenue->SetText(ToText(_agent->HistoryPaidRevenue(), "F6"));
    _textTotalDisplayCount->SetText(ToText(_agent->TotalDisplayCount()));
}

}  // namespace game::ad
