#pragma once

#include "game/ad/agents/agent.h"

/// What each format adds to an Agent, whatever the SDK.
namespace game::ad {

template <Format FORMAT>
class FormatAgent : public Agent {
protected:
    FormatAgent(std::string className, Platform platform, std::string unitId)
        : Agent(std::move(className), platform, FORMAT, std::move(unitId)) {}
};

using InterAgent = FormatAgent<Format::Inter>;
using SplashAgent = FormatAgent<Format::Splash>;

class BannerAgent : public FormatAgent<Format::Banner> {
public:
    void Hide() { OnHide(); }

protected:
    using FormatAgent::FormatAgent;

    virtual void OnHide() = 0;
};

class RewardedAgent : public FormatAgent<Format::Rewarded> {
public:
    /// The completion carries whether the reward was earned. It runs even when there is no ad.
    bool Show(engine::Action<bool> onComplete) { return ShowOrDecline(std::move(onComplete), {}); }

protected:
    using FormatAgent::FormatAgent;
};

class NativeAgent : public FormatAgent<Format::Native> {
public:
    /// The completion carries whether the player clicked or closed the ad, which stands for an earned reward.
    /// It runs even when there is no ad.
    bool Show(engine::Action<bool> onComplete, engine::Action<> onClick) {
        return ShowOrDecline(std::move(onComplete), std::move(onClick));
    }

protected:
    using FormatAgent::FormatAgent;
};

}  // namespace game::ad
