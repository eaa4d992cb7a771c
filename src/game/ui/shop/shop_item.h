#pragma once

#include <string_view>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/carousel.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "zelkan/asset/asset_loader.h"

namespace game::ui {

/// What a carousel shares with its cards.
struct ShopContext {
    int showIndex = 0;  ///< Of the card in the middle.
    engine::Action<int> OnItemClicked;
};

/// The card of something that the player can unlock and choose; `Row` is its row in the configuration.
///
/// On the shop page it stands alone, above a bar with the one button that fits. In a level it is a cell of a
/// carousel, has no bar, and a tap brings it to the middle. It keeps no state of its own: face and bar are
/// read from the player's model at each refresh.
template <class Row>
class ShopItem : public engine::CarouselCell<const Row*, ShopContext> {
public:
    /// The animator's state that holds the poses along the carousel.
    static constexpr std::string_view Animation_Scroll = "scroll";

    /// Null until it has been given a row.
    const Row* ConfigData() const { return _configData; }

    // Standing alone

    /// The loader must outlive the card's use.
    void Init(const Row& row, zelkan::asset::AssetLoader& assetLoader);
    void Refresh();
    virtual void OnLocalize(bool fromLanguageChange);
    virtual void AddListener();
    virtual void RemoveListener();

    // In a carousel

    void Initialize() override;
    void UpdateContent(const Row* const& itemData) override;
    void UpdatePosition(float position) override;

    void Describe(engine::Fields& fields) override;

protected:
    virtual void RefreshUI(const Row& row);
    virtual void RefreshBottom();

    virtual bool IsUnlocked(const Row& row) const = 0;
    virtual bool IsCurrent(const Row& row) const = 0;

    virtual void OnButtonPreview() = 0;
    virtual void OnButtonSelect() = 0;
    virtual void OnButtonUnlockAds() = 0;
    virtual void OnButtonUnlockCoin() = 0;

    /// Each kind of card declares it under a name of its own.
    engine::Ref<engine::Image> _icon;

private:
    void OnEnable() override { UpdatePosition(_currentPosition); }
    zelkan::asset::AssetLoader& Loader();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::GameObject> _unselectFrame, _selectFrame, _lockTagGo, _hotTag;
    engine::Ref<engine::GameObject> _bottomGo, _chooseButtonGo;
    engine::Ref<engine::Button> _clickButton, _selectButton, _unlockButtonAds, _unlockButtonCoin;
    engine::Ref<engine::Text> _hotText, _selectButtonText, _unlockButtonText, _coinCostAmountText;

    zelkan::asset::AssetLoader* _assetLoader = nullptr;
    zelkan::asset::AssetLoader _ownLoader;  ///< For a card that was lent none.
    float _currentPosition = 0;
    const Row* _configData = nullptr;
};

}  // namespace game::ui
