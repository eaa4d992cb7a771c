#pragma once

#include "drive/target_path.h"
#include "engine/services/ads/house_ad_card.h"
#include "engine/services/ads/house_ads.h"
#include "engine/ui/ui_query.h"
#include "game/ad/ad_unit_ids.h"
#include "play/play_test.h"

namespace play {

/// A player past the tutorial, who earns and spends coins and takes up the game's offers of an ad.
class RewardTest : public PlayTest {
protected:
    RewardTest() { GivenTutorialDone(); }

    int Coins() { return Save().prop.props.ValueOr(game::data::PropType::Coin); }

    void Tap(const std::string& screen, const std::string& path) {
        Step("tap " + path, "tap " + screen + " " + path);
    }

    /// The second tap lands on the same spot a tenth of a second later, whatever is there by then.
    void DoubleTap(std::string_view screen, std::string_view path) {
        const engine::Vec2 point =
            engine::ui_query::ScreenCenter(drive::FindTarget(*drive::FindScreen(screen), path));
        GetDriver().Tap(screen, path);
        GetDriver().Wait(0.1);
        GetDriver().TapAt(point);
    }

    /// Takes up an offer and watches its ad to the end.
    void WatchAd(const std::string& screen, const std::string& path) {
        StartRewardedAd(screen, path);
        Step("watch the ad", "close-ads");
    }

    /// Takes up an offer and closes its ad before the reward is due.
    void AbandonAd(const std::string& screen, const std::string& path) {
        const engine::Ref<engine::HouseAdCard> card = StartRewardedAd(screen, path);
        GetDriver().TapAt(engine::ui_query::ScreenCenter(card->CloseButton()));
        Step("let the game hear of it", "wait 0.5");
        ASSERT_EQ(engine::HouseAds::Get().TopCard(), nullptr);
    }

    /// Uses up the rewarded unit's one ad on the get-coin dialog. From then on native ads fill the offers:
    /// they can be closed at once, and their reward comes three steps after they close.
    void GivenNativeAdsForOffers() {
        engine::HouseAds::Get().Script(game::ad::ADUnitIDs::MAX_AD_UNIT_ID_REWARD()).fill = false;
        Step("take coins for the rewarded unit's ad", R"(
            tap HomeUI _coinWidget
            until GetCoinUI
            wait 1
            tap GetCoinUI _buttonAd
            close-ads
            wait 3
            tap GetCoinUI _buttonClose
            wait 0.5)");
    }

    /// Takes up an offer that a native ad fills and closes the ad at once, so that what the test does next
    /// comes before the reward.
    void TakeUpAndCloseAtOnce(std::string_view screen, std::string_view offer) {
        GetDriver().Tap(screen, offer);
        GetDriver().RunFrame();
        const engine::Ref<engine::HouseAdCard> card = engine::HouseAds::Get().TopCard();
        if (!card || !card->HasRunToEnd()) throw drive::DriveError("{} brought no native ad", offer);
        GetDriver().TapAt(engine::ui_query::ScreenCenter(card->CloseButton()));
    }

private:
    engine::HouseAdCard& StartRewardedAd(const std::string& screen, const std::string& path) {
        Step("let an ad load", "wait 1");
        Tap(screen, path);
        Step("let the ad appear", "wait 0.2");
        engine::HouseAdCard* card = engine::HouseAds::Get().TopCard();
        if (!card || card->HasRunToEnd()) throw drive::DriveError("{} brought no rewarded ad", path);
        return *card;
    }
};

}  // namespace play
