#pragma once

#include "game/ad/ad_analytics.h"
#include "game/ui/dialog/coin_dialog.h"

namespace game::ui {

/// Presents coins that have been paid already, and offers as many again for an ad. It closes by itself once
/// the coins have flown.
class CoinRewardUI : public CoinDialog {
public:
    struct Params {
        int rewardAmount;
        ad::ADAnalytics::Rewarded::Type analyticType;
    };

    /// `analyticType` is the placement of the ad that doubles the reward.
    static CoinRewardUI& Open(int rewardAmount, ad::ADAnalytics::Rewarded::Type analyticType);

    void Describe(engine::Fields& fields) override;

private:
    void OnOpenExtended() override;
    void OnLocalize(bool fromLanguageChange) override;
    void OnAddListener() override;
    void OnRemoveListener() override;

    void OnButtonClaim();
    void OnButtonAd();
    void OnAdComplete(bool isEarned);
    engine::Routine PlayCoinAnimationAndClose(int totalRewardAmount, bool isAd);
    engine::Tween PlayRewardAmountIncrease(int preAmount, int newAmount);

    engine::Ref<engine::Text> _textButtonClaim;
    engine::Ref<engine::Button> _buttonClaim;

    int _initialRewardAmount = 0;
    ad::ADAnalytics::Rewarded::Type _analyticType{};
};

}  // namespace game::ui
