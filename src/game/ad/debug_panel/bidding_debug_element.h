#pragma once

#include <vector>

#include "game/ad/bidding_processor.h"
#include "game/ad/debug_panel/agent_debug_element.h"

namespace game::ad {

/// A section of the ad test panel: one bidding, with a row for each agent and a button that finds the winner.
class BiddingDebugElement : public engine::Component {
public:
    void Init(std::string_view biddingName, BiddingProcessor& biddingProcessor);
    void Describe(engine::Fields& fields) override;

private:
    void Awake() override;
    void OnButtonGetBiddingResult();

    engine::Ref<engine::GameObject> _rowTemplate;
    engine::Ref<engine::RectTransform> _debugElementParent;
    engine::Ref<engine::Text> _textBiddingName, _textResult;
    engine::Ref<engine::Button> _buttonGetBiddingResult;

    engine::Ref<BiddingProcessor> _biddingProcessor;
    std::vector<engine::Ref<AgentDebugElement>> _debugElements;
};

}  // namespace game::ad
