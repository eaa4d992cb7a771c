#pragma once

#include "game/ad/agents/format_agents.h"

/// The agents that talk to the mediation SDK itself. Its events are per format, so there is one of each.
namespace game::ad {

/// The SDK refreshes the banner by itself, so it is created once and always counts as ready.
class MaxBannerAgent : public BannerAgent {
public:
    explicit MaxBannerAgent(std::string unitId)
        : BannerAgent("MaxBannerAgent", Platform::Max, std::move(unitId)) {}

    /// How many ads the banner has loaded.
    int InstanceId() const { return _instanceId; }

private:
    void OnInit() override;
    void OnLoad() override;
    bool IsAdReady() const override { return true; }
    void OnShow() override;
    void OnHide() override;

    int _instanceId = 0;
    bool _isCreated = false;
};

class MaxInterAgent : public InterAgent {
public:
    explicit MaxInterAgent(std::string unitId)
        : InterAgent("MaxInterAgent", Platform::Max, std::move(unitId)) {}

private:
    void OnInit() override;
    void OnLoad() override;
    bool IsAdReady() const override;
    void OnShow() override;
};

/// Not ready from a show until its completion, so that no reward is credited to the wrong request.
class MaxRewardedAgent : public RewardedAgent {
public:
    explicit MaxRewardedAgent(std::string unitId)
        : RewardedAgent("MaxRewardedAgent", Platform::Max, std::move(unitId)) {}

private:
    void OnInit() override;
    void OnLoad() override;
    bool IsAdReady() const override;
    void OnShow() override;
};

}  // namespace game::ad
