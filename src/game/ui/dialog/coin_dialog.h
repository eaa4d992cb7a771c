#pragma once

#include "engine/ui/text.h"
#include "game/ui/component/prop_widget.h"
#include "game/ui/dialog_anim_ui_abstract.h"

namespace game::ui {

class ItemCollectAnimationUI;

/// A dialog that hands out coins, and flies them into a counter of its own.
class CoinDialog : public DialogAnimUIAbstract {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void OnInit() override {}
    /// Ends the flight, lifts the dialog's input block and closes the overlay.
    void OnCloseExtended() override;

    /// Opens the overlay that the coins fly on, above the dialog.
    void OpenCollectOverlay();
    void ShowRewardAmount(int amount);
    /// Has the counter show the balance as it was before `amount` was paid.
    void ShowBalanceBefore(int amount);
    /// The coins fly while the counter counts up to the balance, and then there is a moment's rest.
    /// An ad's reward comes a frame or two after the ad, when the player may have closed the dialog: its
    /// coins are paid all the same, but they fly only on a dialog that `IsUp`.
    engine::Routine FlyCoins();

    engine::Ref<engine::Text> _textTitle, _textRewardAmount, _textButtonAd;
    engine::Ref<engine::Button> _buttonAd;

private:
    engine::Ref<PropWidget> _coinWidget;
    engine::Ref<engine::RectTransform> _rewardPoint;

    engine::Ref<ItemCollectAnimationUI> _itemCollectAnimationUI;
};

}  // namespace game::ui
