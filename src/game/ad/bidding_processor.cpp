/*
 * Picks which of several ad units gets to show. Units that are ready become candidates; a Meta ad
 * with no predicted revenue wins outright, and otherwise the highest price does. The splash
 * variant replaces only the price step, because its Admob unit has no prediction to compare.
 */
#include "game/ad/bidding_processor.h"

#include <fmt/ranges.h>

#include <limits>

#include "engine/core/log.h"
#include "engine/core/text_format.h"

namespace game::ad {

using namespace engine;

namespace {

bool IsMetaZero(const Agent* agent) {
    // The bound is the smallest positive float, so zero and anything too small for a float count
    // as zero.
    return agent->IsMeta() && agent->CurrentLoadedRevenue() <= std::numeric_limits<float>::denorm_min();
}

bool IsUnpaidAdmob(const Agent* agent) {
    return agent->GetPlatform() == Platform::Admob && agent->HistoryPaidRevenue() <= 0;
}

double SplashBid(const Agent* agent) {
    // Admob bids what it was last paid, the others what their loaded ad predicts: 0.02 last paid
    // beats a prediction of 0.015.
    return agent->GetPlatform() == Platform::Admob ? agent->HistoryPaidRevenue()
                                                   : agent->CurrentLoadedRevenue();
}

}  // namespace

void BiddingProcessor::AddAgent(Agent* agent) {
    // A null or repeated agent is ignored; a repeated one would be reloaded twice.
    if (!agent || std::ranges::count(_agents, agent, &Ref<Agent>::Get) > 0) return;
    agent->SetContext(_context);
    _agents.emplace_back(agent);
}

std::vector<Agent*> BiddingProcessor::Candidates() const {
    std::vector<Agent*> candidates;
    std::ranges::copy_if(_agents, std::back_inserter(candidates),
                         [](const auto& agent) { return agent->IsReady(); });
    return candidates;
}

std::optional<BiddingProcessor::Result> BiddingProcessor::TryCalculateBiddingWinner() const {
    std::vector<std::string> agents;
    // The log lists every agent, also those that are not candidates.
    for (const Ref<Agent>& agent : _agents) agents.push_back(agent->ToString());

    const std::optional<Result> result = CalculateWinner();
    Log::Info("{} Bidding \nAgents:\n{} \n {}", LogTag::AD, fmt::join(agents, ", \n"),
              result ? "winner is:" + result->winner.ToString() : "non-winner");
    return result;
}

std::optional<BiddingProcessor::Result> BiddingProcessor::CalculateWinner() const {
    const std::vector<Agent*> candidates = Candidates();
    if (candidates.empty()) return std::nullopt;
    // This comes before any price: a Meta ad at 0 beats another at 0.05.
    if (const auto meta = std::ranges::find_if(candidates, IsMetaZero); meta != candidates.end())
        return Result{**meta, Strategy::MetaZero};
    return CalculatePriceWinner(candidates);
}

BiddingProcessor::Result BiddingProcessor::CalculatePriceWinner(std::span<Agent* const> candidates) const {
    // The candidates must not be empty, which CalculateWinner has checked. Among equal prices the
    // agent added first wins.
    return {**std::ranges::max_element(candidates, {}, &Agent::CurrentLoadedRevenue), Strategy::Price};
}

BiddingProcessor::Result SplashBiddingProcessor::CalculatePriceWinner(
    std::span<Agent* const> candidates) const {
    // Until an impression has been paid there is no price to bid with, so such a unit goes first
    // and thereby gets one.
    if (const auto admob = std::ranges::find_if(candidates, IsUnpaidAdmob); admob != candidates.end())
        return {**admob, Strategy::AdmobFirst};
    return {**std::ranges::max_element(candidates, {}, SplashBid), Strategy::Price};
}

std::string BiddingProcessor::GetAnalyticDetail() const {
    std::vector<std::string> bids;
    for (const Agent* agent : Candidates()) {
        // Candidates without a prediction are left out, so the text can be empty although there is
        // a winner. Two bids read like "a:0.02|b:0.01".
        if (agent->CurrentLoadedRevenue() > 0)
            bids.push_back(FormatText("{0}:{1}", agent->UnitId(), agent->CurrentLoadedRevenue()));
    }
    return fmt::to_string(fmt::join(bids, "|"));
}

void BiddingProcessor::ReloadImmediately() {
    // This reaches every agent, ready or not, and cancels their pending retries.
    for (const Ref<Agent>& agent : _agents) agent->ReloadImmediately();
}

}  // namespace game::ad
