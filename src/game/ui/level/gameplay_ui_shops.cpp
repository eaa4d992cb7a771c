// GameplayUI: the theme shop and the role shop.

#include "engine/host/input.h"
#include "engine/ui/ui_tweens.h"
#include "game/ad/ad_model.h"
#include "game/config/config_simple_accessor.h"
#include "game/core/game.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/model/models.h"
#include "game/ui/dialog/get_coin_ui.h"
#include "game/ui/level/gameplay_ui.h"
#include "game/ui/shop/role_horizontal_scroll_view.h"
#include "game/ui/shop/theme_horizontal_scroll_view.h"

namespace game::ui {

using namespace engine;
using config::ConfigSimpleAccessor;
using config::RoleConfig;
using config::ThemeConfig;
using Prop = analytics::GameAnalytics::Prop;
using Shop = analytics::GameAnalytics::Shop;
using enum GameplayUI::GameplayUIState;

namespace {

/// How far the button of a closed shop is tucked behind its edge of the screen.
constexpr float TUCKED_DISTANCE = 60;
constexpr float SLIDE_DURATION = 0.2f;

model::PlayerModel& Player() {
    return Game::GetModels().GetPlayerModel();
}

// Returns whether the coins were taken. Callers must unlock nothing on false, and open the coin
// dialog instead.
bool SpendCoins(int cost, Prop::ItemUsePoint usePoint) {
    return Game::GetModels().GetPropModel().ConsumeProp(data::PropType::Coin, cost, usePoint,
                                                        Prop::ItemUseScene::Shop);
}

// Holds pointers to the config's own rows, not copies: `IndexOf` compares them by address with the
// row that `Find` returns. The order is also the order of the cards.
std::vector<const ThemeConfig::Row*> ThemesOnOffer() {
    std::vector<const ThemeConfig::Row*> rows;
    for (const ThemeConfig::Row& row : ConfigSimpleAccessor::GetThemeConfig().ThemeInfos())
        rows.push_back(&row);
    return rows;
}

std::vector<const RoleConfig::Row*> RolesOnOffer() {
    std::vector<const RoleConfig::Row*> rows;
    for (const RoleConfig::Row& row : ConfigSimpleAccessor::GetRoleConfig().RoleInfos()) {
        // A role that is left out here can still be the one in use, which `ShowCurRoleItem` has to
        // allow for.
        if (row.CanUse() && row.GetUnlockType() != RoleConfig::UnlockType::Reward_Mission)
            rows.push_back(&row);
    }
    return rows;
}

/// -1 when the row is not among them.
template <class Row>
int IndexOf(const std::vector<const Row*>& rows, const Row* row) {
    const auto found = std::ranges::find(rows, row);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

}  // namespace

void GameplayUI::SetUpShops() {
    // Set without a slide, so both buttons start tucked away: the theme button at -60 and the role
    // button at 60, on opposite sides. Only x changes.
    _themeButtonRect->SetAnchoredPosition({-TUCKED_DISTANCE, _themeButtonRect->AnchoredPosition().y});
    _roleButtonRect->SetAnchoredPosition({TUCKED_DISTANCE, _roleButtonRect->AnchoredPosition().y});
    // `ShowCurThemeItem` builds this list again to find its index, so both must come from the same
    // function to agree on the order.
    _themeScroll->UpdateData(ThemesOnOffer());
    _roleScroll->UpdateData(RolesOnOffer());
}

void GameplayUI::ChangeShop(GameplayUIState state) {
    // Ends a slide still under way, or after a quick change of shop two tweens would pull the same
    // button to different places.
    KillTweens(this);
    // The open shop's button goes to 0 and the other to its tucked place. A change from the theme
    // shop to the role shop therefore slides the first from 0 to -60 and the second from 60 to 0.
    TweenAnchoredPositionX(*_themeButtonRect, state == ThemeShop ? 0 : -TUCKED_DISTANCE, SLIDE_DURATION)
        .SetTarget(this);
    TweenAnchoredPositionX(*_roleButtonRect, state == RoleShop ? 0 : TUCKED_DISTANCE, SLIDE_DURATION)
        .SetTarget(this);
    ChangeUIState(state);
}

void GameplayUI::QuitShop() {
    // Left set, the flag would outlast `Ready` and start a theme change when the shop is next
    // opened.
    _isThemeToTryOut = false;
    ChangeShop(Ready);
    // Theme and role both come from the player model, not from the cards shown, so whatever was
    // tried out but not chosen is dropped. The role is handed to the theme change as its callback
    // instead of being made here at once.
    const auto restoreRole = [this] { _gameplayController->CreateNewRole(Player().GetCurrentRoleId()); };
    StartRoutine(_gameplayController->ChangeTheme(Player().GetCurrentThemeId(), {this, restoreRole}));
}

void GameplayUI::QuitThemeShop() {
    QuitShop();
}

void GameplayUI::QuitRoleShop() {
    QuitShop();
}

void GameplayUI::OpenGetCoin() {
    GetCoinUI::Open();
}

// Shows at most one of four things: the mark of the current choice, the select button, or an
// unlock button for ads or coins. A locked row with any other unlock type shows none of them. The
// enum is taken from the row itself, so themes and roles can share this code.
template <class Row>
void GameplayUI::ShowOffer(const Row& row, bool isUnlocked, bool isCurrent) {
    using UnlockType = decltype(row.GetUnlockType());
    _chooseButtonGo->SetActive(isUnlocked && isCurrent);
    _selectButton->Owner().SetActive(isUnlocked && !isCurrent);
    _unlockButtonAds->Owner().SetActive(!isUnlocked && row.GetUnlockType() == UnlockType::Ads);
    _unlockButtonCoin->Owner().SetActive(!isUnlocked && row.GetUnlockType() == UnlockType::Coin);
    _coinCostAmountText->SetText(std::to_string(row.CoinCost()));
}

void GameplayUI::RefreshBottomButtons() {
    // Both shops share these buttons. Clearing them first leaves one shop's handlers on them
    // however often the bar is refreshed; otherwise one press could unlock or spend twice.
    for (Button* button : {_backButton, _selectButton, _unlockButtonAds, _unlockButtonCoin}) {
        button->onClick.RemoveAll(this);
    }
    // Without a row there is no offer to show, and the buttons stay without listeners.
    if (_uiState == ThemeShop && _themeConfigData) {
        const int id = _themeConfigData->Id();
        ShowOffer(*_themeConfigData, Player().IsThemeUnlock(id), id == Player().GetCurrentThemeId());
        _backButton->onClick.Add(this, &GameplayUI::QuitThemeShop);
        _selectButton->onClick.Add(this, &GameplayUI::OnSelectTheme);
        _unlockButtonAds->onClick.Add(this, &GameplayUI::OnUnlockThemeAds);
        _unlockButtonCoin->onClick.Add(this, &GameplayUI::OnUnlockThemeCoin);
    } else if (_uiState == RoleShop && _roleConfigData) {
        const int id = _roleConfigData->Id();
        ShowOffer(*_roleConfigData, Player().IsRoleUnlock(id), id == Player().GetCurrentRoleId());
        _backButton->onClick.Add(this, &GameplayUI::QuitRoleShop);
        _selectButton->onClick.Add(this, &GameplayUI::OnSelectRole);
        _unlockButtonAds->onClick.Add(this, &GameplayUI::OnUnlockRoleAds);
        _unlockButtonCoin->onClick.Add(this, &GameplayUI::OnUnlockRoleCoin);
    }
}

// Themes

void GameplayUI::OnButtonThemeShop() {
    // A press on the button of the shop that is already open must not throw the cards back to the
    // theme in use.
    if (_uiState == ThemeShop) return;
    _themeScroll->RefreshItems();
    // Has to come before `ChangeShop`, which refreshes the bottom bar from the row chosen here.
    ShowCurThemeItem();
    ChangeShop(ThemeShop);
    Shop::ThemeStyleShow(Player().GetUnlockThemeCount(), Player().GetCurrentThemeId());
}

void GameplayUI::ShowCurThemeItem() {
    _themeConfigData = ConfigSimpleAccessor::GetThemeConfig().Find(Player().GetCurrentThemeId());
    _themeScroll->ShowThemeItem(IndexOf(ThemesOnOffer(), _themeConfigData));
}

void GameplayUI::OnShowThemeChanged(const ThemeConfig::Row* row) {
    if (!row) return;
    _themeConfigData = row;
    // Only notes the wish; `TryOutShownTheme` carries it out later. The bottom bar doesn't wait
    // and speaks of the new card at once.
    _isThemeToTryOut = true;
    RefreshBottomButtons();
    Shop::ThemeStyleChoose(Player().GetUnlockThemeCount(), row->Id());
}

// The carousel chooses its card as the finger lets go or the wheel turns, but the world changes only once the
// cards rest and no finger is down: its scene swap blocks input and cuts off every press, which would swallow
// the rest of a wheel spin, the next swipe or a tap on the bar.
void GameplayUI::TryOutShownTheme() {
    if (!_isThemeToTryOut || !_themeConfigData || _uiState != ThemeShop || _themeScroll->IsSliding() ||
        Input::GetPointer())
        return;
    // Cleared before the change starts, or the next frame would start another one.
    _isThemeToTryOut = false;
    StartRoutine(_gameplayController->ChangeTheme(_themeConfigData->Id()));
}

void GameplayUI::OnSelectTheme() {
    // Needs no theme change on the track, as the card shown has been tried out there or is still
    // waiting to be.
    UseTheme(_themeConfigData->Id());
    Shop::ThemeStyleUse(_themeConfigData->Id());
}

void GameplayUI::OnUnlockThemeAds() {
    // Copied now, because another card may be in the middle by the time the ad reports back.
    const int id = _themeConfigData->Id();
    const auto onAdClosed = [this, id](bool isEarned) {
        if (!isEarned) return;
        // The reward comes a few frames after the ad has closed. A player who has left the shop by then has
        // the theme in use back on the track, and keeps it: the new one is only unlocked.
        Player().UnlockTheme(id);
        if (_uiState == ThemeShop) UseTheme(id);
        Shop::ThemeStyleGet(Player().GetUnlockThemeCount(), Shop::ShopGetType::AD, id);
    };
    Game::GetModels().GetADModel().ShowRewarded_UnlockTheme({this, onAdClosed});
    // Counts the press itself, whether or not the ad is then earned.
    Shop::ThemeStyleUnlcokClick(Player().GetUnlockThemeCount(), id);
}

void GameplayUI::OnUnlockThemeCoin() {
    const int id = _themeConfigData->Id();
    // The unlock depends on the payment. When it fails, the theme stays locked and the player is
    // offered coins.
    if (SpendCoins(_themeConfigData->CoinCost(), Prop::ItemUsePoint::UnlockTheme)) {
        UnlockTheme(id);
        Shop::ThemeStyleGet(Player().GetUnlockThemeCount(), Shop::ShopGetType::Gold, id);
    } else {
        OpenGetCoin();
    }
    // Reported after either outcome, so following a purchase the count is read with the unlock
    // already made.
    Shop::ThemeStyleUnlcokClick(Player().GetUnlockThemeCount(), id);
}

void GameplayUI::UnlockTheme(int id) {
    Player().UnlockTheme(id);
    UseTheme(id);
}

// Makes the theme the player's own choice, which `QuitShop` later puts back on the track. The
// player model has to change first, as the refreshed bar compares the card with it to show the
// mark instead of the select button.
void GameplayUI::UseTheme(int id) {
    Player().ChangeTheme(id);
    RefreshBottomButtons();
    _themeScroll->RefreshItems();
}

// Roles

void GameplayUI::OnButtonRoleShop() {
    if (_uiState == RoleShop) return;
    _roleScroll->RefreshItems();
    // Comes before `ChangeShop` for the same reason as with themes: the bar needs its row.
    ShowCurRoleItem();
    ChangeShop(RoleShop);
}

void GameplayUI::ShowCurRoleItem() {
    _roleConfigData = ConfigSimpleAccessor::GetRoleConfig().Find(Player().GetCurrentRoleId());
    const std::vector<const RoleConfig::Row*> roles = RolesOnOffer();
    const int index = IndexOf(roles, _roleConfigData);
    // A role without a card gives -1, which becomes 0, the first card. The row and the track must
    // then follow that card, which the call below sees to.
    _roleScroll->ShowRoleItem(std::max(index, 0));
    // A role won from the star tasks has no card, and the bar must speak of the card in the middle.
    if (index < 0 && !roles.empty()) OnShowRoleChanged(roles.front());
}

// Reached from the cards, and directly from `ShowCurRoleItem` when the role in use has no card.
void GameplayUI::OnShowRoleChanged(const RoleConfig::Row* row) {
    if (!row) return;
    _roleConfigData = row;
    // Unlike a theme, the role goes on the track at once, without waiting for the cards to rest.
    _gameplayController->CreateNewRole(row->Id());
    RefreshBottomButtons();
}

void GameplayUI::OnSelectRole() {
    UseRole(_roleConfigData->Id());
    Shop::RoleUse(Player().GetUnlockRoleCount(), _roleConfigData->Id(), Shop::UsePage::LevelReady);
}

void GameplayUI::OnUnlockRoleAds() {
    // The id is fixed at the press, so the reward goes to the role that was asked for even if the
    // cards have moved since.
    const auto onAdClosed = [this, id = _roleConfigData->Id()](bool isEarned) {
        if (!isEarned) return;
        // As for a theme: left by then, the shop has put the role in use back on the track.
        Player().UnlockRole(id);
        if (_uiState == RoleShop) UseRole(id);
        Shop::RoleGet(Player().GetUnlockRoleCount(), Shop::ShopGetType::AD, id, Shop::GetPage::LevelReady);
    };
    Game::GetModels().GetADModel().ShowRewarded_UnlockRole({this, onAdClosed});
}

void GameplayUI::OnUnlockRoleCoin() {
    // Leaves before anything is unlocked or reported when the coins don't suffice.
    if (!SpendCoins(_roleConfigData->CoinCost(), Prop::ItemUsePoint::UnlockRole)) return OpenGetCoin();
    const int id = _roleConfigData->Id();
    UnlockRole(id);
    Shop::RoleGet(Player().GetUnlockRoleCount(), Shop::ShopGetType::Gold, id, Shop::GetPage::LevelReady);
}

void GameplayUI::UnlockRole(int id) {
    Player().UnlockRole(id);
    UseRole(id);
}

void GameplayUI::UseRole(int id) {
    // Changed before the refreshes, which read the role in use from the player model. The track is
    // left alone, since `OnShowRoleChanged` has already put the shown role there.
    Player().ChangeRole(id);
    RefreshBottomButtons();
    _roleScroll->RefreshItems();
}

}  // namespace game::ui
