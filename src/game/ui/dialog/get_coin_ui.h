/*
 * Declares a coin dialog that fills in the open, text and listener hooks on top of CoinDialog,
 * takes the ad's outcome as a flag, and closes itself straight from its close handler.
 */
#pragma once

#include "game/ui/dialog/coin_dialog.h"

namespace game::ui {

/// Gives coins for an ad, a few times a day.
class GetCoinUI : public CoinDialog {
public:
    static GetCoinUI& Open();

    void Describe(engine::Fields& fields) override;

private:
    void OnOpenExtended() override;
    void OnLocalize(bool fromLanguageChange) override;
    void OnAddListener() override;
    void OnRemoveListener() override;

    void RefreshRemaining();
    void OnButtonAd();
    void OnButtonClose() { Close(); }
    void OnAdComplete(bool isEarned);
    engine::Routine PlayCoinAnimation(int rewardAmount);

    engine::Ref<engine::Text> _textRemaining;
    engine::Ref<engine::Button> _buttonClose;
};

}  // namespace game::ui
