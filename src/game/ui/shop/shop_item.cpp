/*
 * Draws a shop card and wires its buttons, for two uses that start differently. Standing alone,
 * Init() lends it a row and a loader and shows the bar, and AddListener() connects the four
 * buttons. In a carousel, Initialize() hides the bar and makes a tap report the cell's index;
 * UpdateContent() then swaps rows and UpdatePosition() poses the card. Both paths meet in
 * RefreshUI(), which asks the derived class what is unlocked and current.
 */
#include "game/ui/shop/shop_item.h"

#include "game/config/role_config.h"
#include "game/config/theme_config.h"
#include "game/core/game.h"

namespace game::ui {

using namespace engine;

template <class Row>
void ShopItem<Row>::Describe(Fields& fields) {
    fields("_animator", _animator);
    fields("_unselectFrame", _unselectFrame);
    fields("_selectFrame", _selectFrame);
    fields("_lockTagGo", _lockTagGo);
    fields("_hotTag", _hotTag);
    fields("_hotText", _hotText);
    fields("_clickButton", _clickButton);
    fields("_bottomGo", _bottomGo);
    fields("_chooseButtonGo", _chooseButtonGo);
    fields("_selectButton", _selectButton);
    fields("_unlockButtonAds", _unlockButtonAds);
    fields("_unlockButtonCoin", _unlockButtonCoin);
    fields("_selectButtonText", _selectButtonText);
    fields("_unlockButtonText", _unlockButtonText);
    fields("_coinCostAmountText", _coinCostAmountText);
}

template <class Row>
void ShopItem<Row>::Init(const Row& row, zelkan::asset::AssetLoader& assetLoader) {
    _animator->SetEnabled(false);
    // Only the address is kept, so the row must outlive the card's use of it.
    _configData = &row;
    _assetLoader = &assetLoader;
    _bottomGo->SetActive(true);
    Refresh();
}

template <class Row>
void ShopItem<Row>::Refresh() {
    // RefreshBottom() dereferences the row unchecked, so a card refreshed before it has one must
    // stop here.
    if (!_configData) throw NullReferenceError();
    RefreshBottom();
    RefreshUI(*_configData);
}

template <class Row>
void ShopItem<Row>::OnLocalize(bool) {
    _selectButtonText->SetText("Select");
    _unlockButtonText->SetText("Unlock");
    _hotText->SetText("hot");
}

template <class Row>
void ShopItem<Row>::AddListener() {
    _clickButton->onClick.Add(this, &ShopItem::OnButtonPreview);
    _selectButton->onClick.Add(this, &ShopItem::OnButtonSelect);
    _unlockButtonAds->onClick.Add(this, &ShopItem::OnButtonUnlockAds);
    _unlockButtonCoin->onClick.Add(this, &ShopItem::OnButtonUnlockCoin);
}

template <class Row>
void ShopItem<Row>::RemoveListener() {
    _clickButton->onClick.Remove(this, &ShopItem::OnButtonPreview);
    _selectButton->onClick.Remove(this, &ShopItem::OnButtonSelect);
    _unlockButtonAds->onClick.Remove(this, &ShopItem::OnButtonUnlockAds);
    _unlockButtonCoin->onClick.Remove(this, &ShopItem::OnButtonUnlockCoin);
}

template <class Row>
void ShopItem<Row>::Initialize() {
    // The index is read at the tap, not now, so a cell whose index has changed since reports its
    // present one.
    _clickButton->onClick.Add(this, [this] { this->GetContext().OnItemClicked(this->Index()); });
    _bottomGo->SetActive(false);
    _animator->SetEnabled(true);
}

template <class Row>
void ShopItem<Row>::UpdateContent(const Row* const& itemData) {
    _configData = itemData;
    RefreshUI(*itemData);
}

template <class Row>
void ShopItem<Row>::UpdatePosition(float position) {
    // Kept so that OnEnable() can restore the pose, since an inactive card skips the Play() below.
    _currentPosition = position;
    if (_animator->IsActiveAndEnabled()) _animator->Play(Animation_Scroll, position);
    _animator->SetSpeed(0);
}

template <class Row>
void ShopItem<Row>::RefreshUI(const Row& row) {
    _selectFrame->SetActive(IsCurrent(row));
    _unselectFrame->SetActive(!IsCurrent(row));
    _lockTagGo->SetActive(!IsUnlocked(row));
    _hotTag->SetActive(row.GetTagType() == decltype(row.GetTagType())::Hot);
    _icon->SetSprite(Loader().template LoadAsset<Texture>(row.IconPath()));
}

template <class Row>
void ShopItem<Row>::RefreshBottom() {
    const Row& row = *_configData;
    using UnlockType = decltype(row.GetUnlockType());
    // At most one of the four shows: a locked card priced in coins gets only the coin button, and
    // a locked one with an unlock type other than ads or coins gets none.
    const bool isUnlocked = IsUnlocked(row);
    _chooseButtonGo->SetActive(isUnlocked && IsCurrent(row));
    _selectButton->Owner().SetActive(isUnlocked && !IsCurrent(row));
    _unlockButtonAds->Owner().SetActive(!isUnlocked && row.GetUnlockType() == UnlockType::Ads);
    _unlockButtonCoin->Owner().SetActive(!isUnlocked && row.GetUnlockType() == UnlockType::Coin);
    _coinCostAmountText->SetText(std::to_string(row.CoinCost()));
}

template <class Row>
zelkan::asset::AssetLoader& ShopItem<Row>::Loader() {
    // The carousel path hands over no loader, so the first icon loaded there creates the card's
    // own.
    if (!_assetLoader) {
        _ownLoader = Game::GetAssetManager().CreateAssetLoader();
        _assetLoader = &_ownLoader;
    }
    return *_assetLoader;
}

// The template's bodies live in this source file, so a card for a new row type needs its own line
// here to link.
template class ShopItem<config::RoleConfig::Row>;
template class ShopItem<config::ThemeConfig::Row>;

}  // namespace game::ui
