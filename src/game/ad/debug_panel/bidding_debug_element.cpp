/*
 * Shows one bidding and works out its winner on request. Init clones a row for each agent the
 * processor holds at that moment, so an agent added later gets no row. The button runs the bidding
 * again and updates the text and the marks, which then stay as they are until the next press, even
 * if the agents change.
 */
#include "game/ad/debug_panel/bidding_debug_element.h"

#include "engine/core/fields.h"
#include "engine/scene/prefab.h"

namespace game::ad {

using namespace engine;

REGISTER_COMPONENT(BiddingDebugElement);

void BiddingDebugElement::Describe(Fields& fields) {
    fields("rowTemplate", _rowTemplate);
    fields("debugElementParent", _debugElementParent);
    fields("textBiddingName", _textBiddingName);
    fields("textResult", _textResult);
    fields("buttonGetBiddingResult", _buttonGetBiddingResult);
}

void BiddingDebugElement::Awake() {
    _buttonGetBiddingResult->onClick.Add(this, &BiddingDebugElement::OnButtonGetBiddingResult);
}

void BiddingDebugElement::Init(std::string_view biddingName, BiddingProcessor& biddingProcessor) {
    _biddingProcessor = biddingProcessor;
    _textBiddingName->SetText(biddingName);
    for (const Ref<Agent>& agent : biddingProcessor.Agents()) {
        const Ref row =
            Instantiate(*_rowTemplate, &_debugElementParent->Owner()).GetComponent<AgentDebugElement>();
        row->Init(*agent);
        row->SetOn(false);
        _debugElements.push_back(row);
    }
    _rowTemplate->SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*_debugElementParent);
}

void BiddingDebugElement::OnButtonGetBiddingResult() {
    const auto result = _biddingProcessor->TryCalculateBiddingWinner();
    _textResult->SetText(result ? "winner is " + result->winner.ToString() : "no bidding result");
    // Compares addresses, so the mark goes to the winning object itself; without a result the test
    // stops at once and every row is unmarked.
    for (const Ref<AgentDebugElement>& row : _debugElements)
        row->SetOn(result && row->GetAgent() == &result->winner);
}

}  // namespace game::ad
