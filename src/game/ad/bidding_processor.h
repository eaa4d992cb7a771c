#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/ad/agents/agent.h"

namespace game::ad {

/// Picks the ad to show in one slot from the agents that are ready: first an ad of the social network that
/// names no price, and otherwise the highest predicted revenue. Of equals, the one that was added first wins.
class BiddingProcessor : public engine::Object {
public:
    using Strategy = BiddingStrategy;

    struct Result {
        Agent& winner;
        Strategy strategy;
    };

    explicit BiddingProcessor(Context context) : _context(context) {}

    Context GetContext() const { return _context; }
    std::span<const engine::Ref<Agent>> Agents() const { return _agents; }
    /// Gives the agent this context. Ignores null, and an agent that is here already.
    void AddAgent(Agent* agent);

    /// Whether any agent is ready.
    virtual bool IsReady() const { return !Candidates().empty(); }
    std::optional<Result> TryCalculateBiddingWinner() const;
    /// "unit:revenue|unit:revenue" of the ready agents that name a price.
    std::string GetAnalyticDetail() const;

    void ReloadImmediately();

protected:
    /// The rule of price, over at least one candidate.
    virtual Result CalculatePriceWinner(std::span<Agent* const> candidates) const;

private:
    std::vector<Agent*> Candidates() const;
    std::optional<Result> CalculateWinner() const;

    std::vector<engine::Ref<Agent>> _agents;
    Context _context;
};

/// The app-open SDK predicts no revenue, so its unit wins until it has been paid for once, and from then on
/// bids what it was last paid.
class SplashBiddingProcessor : public BiddingProcessor {
public:
    using BiddingProcessor::BiddingProcessor;

private:
    Result CalculatePriceWinner(std::span<Agent* const> candidates) const override;
};

class NativeOnlyBiddingProcessor : public BiddingProcessor {
public:
    using BiddingProcessor::BiddingProcessor;
};

}  // namespace game::ad
