/*
 * Runs the shop's two pages, roles and themes, each with pooled cards and a preview of the chosen
 * item. Opening fills the cards from the config and shows the current role and theme. Card events
 * come back here: a preview event changes only the preview, while a change event also redraws the
 * cards of that kind. Previews are made on first use, kept by id in _preRoles and _preThemes, and
 * live on when the page closes, until OnDestroy.
 */
#include "game/ui/shop/shop_content.h"

#include "game/ad/ad_model.h"
#include "game/config/config_simple_accessor.h"
#include "game/core/game.h"
#include "game/gameplay/ball/ball.h"
#include "game/generated/i18n_script.h"
#include "game/model/models.h"
#include "game/ui/dialog/toast_ui.h"

namespace game::ui {

using namespace engine;
using config::ConfigSimpleAccessor;
using Placement = ad::ADAnalytics::Rewarded::Type;
using Shop = analytics::GameAnalytics::Shop;

REGISTER_COMPONENT(ShopContent);

void ShopContent::TabToggle::Describe(Fields& fields) {
    fields("check", check);
    fields("page", page);
}

void ShopContent::Describe(Fields& fields) {
    GameUIBase::Describe(fields);
    fields("_roleTab", _roleTab);
    fields("_themeTab", _themeTab);
    fields("_pages", _pages);
    fields("_roleItemTrans", _roleItemTrans);
    fields("_themeTrans", _themeTrans);
    fields("_roleItemTemplate", _roleItemTemplate);
    fields("_themeItemTemplate", _themeItemTemplate);
    fields("_preRoleParent", _preRoleParent);
    fields("_preThemeParent", _preThemeParent);
}

void ShopContent::OnInit() {
    _assetLoader = Game::GetAssetManager().CreateAssetLoader();
    // Sized by all rows of the config, which is an upper bound for roles, since those that cannot
    // be used get no card.
    _rolePool.emplace(*_roleItemTrans, *_roleItemTemplate,
                      ConfigSimpleAccessor::GetRoleConfig().RoleInfos().size());
    _themePool.emplace(*_themeTrans, *_themeItemTemplate,
                       ConfigSimpleAccessor::GetThemeConfig().ThemeInfos().size());
}

// Takes the cards out of the pools. OnLocalize and OnAddListener walk the active cards, so they
// reach only cards that have been taken out before they run.
void ShopContent::OnOpenExtended() {
    for (const RoleItem::Row& row : ConfigSimpleAccessor::GetRoleConfig().RoleInfos()) {
        if (row.CanUse()) _rolePool->Get().Init(row, _assetLoader);
    }
    for (const ThemeItem::Row& row : ConfigSimpleAccessor::GetThemeConfig().ThemeInfos())
        _themePool->Get().Init(row, _assetLoader);

    const model::PlayerModel& player = Game::GetModels().GetPlayerModel();
    // The empty path makes the preview look up its asset in the config by id.
    SetPreviewRole(player.GetCurrentRoleId(), {});
    SetPreviewTheme(player.GetCurrentThemeId(), {});
    // Forced, because _pageType may already name this page while the tabs and pages in the scene
    // have not been set to match.
    ChangePage(PageType::RoleShop, true);

    ad::ADModel& ads = Game::GetModels().GetADModel();
    ads.DisplayRewardedEntry(Placement::AdThemeStore);
    ads.DisplayRewardedEntry(Placement::AdRoleStore);
    Shop::ThemeStyleShow(player.GetUnlockThemeCount(), player.GetCurrentThemeId());
}

void ShopContent::OnCloseExtended() {
    // Returns the cards but leaves the previews, so that the next opening can reuse them.
    _rolePool->ReleaseAll();
    _themePool->ReleaseAll();
}

void ShopContent::OnLocalize(bool fromLanguageChange) {
    for (RoleItem* card : _rolePool->ActiveElements()) card->OnLocalize(fromLanguageChange);
    for (ThemeItem* card : _themePool->ActiveElements()) card->OnLocalize(fromLanguageChange);
}

void ShopContent::OnAddListener() {
    _roleTab->onClick.Add(this, &ShopContent::OnRoleTab);
    _themeTab->onClick.Add(this, &ShopContent::OnThemeTab);
    for (RoleItem* card : _rolePool->ActiveElements()) {
        card->AddListener();
        card->OnRoleChanged.Add(this, &ShopContent::OnRoleChanged);
        card->OnPreviewRole.Add(this, &ShopContent::SetPreviewRole);
        card->OnShowTips.Add(this, &ShopContent::OnShowTips);
    }
    for (ThemeItem* card : _themePool->ActiveElements()) {
        card->AddListener();
        card->OnThemeChanged.Add(this, &ShopContent::OnThemeChanged);
        card->OnPreviewTheme.Add(this, &ShopContent::SetPreviewTheme);
    }
}

// Has to run while the cards are still out of the pool. A card released with its handlers on would
// carry them into its next use and report each event twice.
void ShopContent::OnRemoveListener() {
    _roleTab->onClick.RemoveAll(this);
    _themeTab->onClick.RemoveAll(this);
    for (RoleItem* card : _rolePool->ActiveElements()) {
        card->RemoveListener();
        card->OnRoleChanged.RemoveAll(this);
        card->OnPreviewRole.RemoveAll(this);
        card->OnShowTips.RemoveAll(this);
    }
    for (ThemeItem* card : _themePool->ActiveElements()) {
        card->RemoveListener();
        card->OnThemeChanged.RemoveAll(this);
        card->OnPreviewTheme.RemoveAll(this);
    }
}

void ShopContent::OnDestroy() {
    // The exchange empties the member before the objects go, so the map is not left holding
    // destroyed previews.
    for (const auto& [id, ball] : std::exchange(_preRoles, {})) {
        if (ball) Destroy(&ball->Owner());
    }
    for (const auto& [id, preview] : std::exchange(_preThemes, {})) Destroy(preview.Get());
}

void ShopContent::ChangePage(PageType pageType, bool force) {
    if (pageType == _pageType && !force) return;
    _pageType = pageType;
    // Sets each tab both ways, so exactly the entries of the given type are checked and visible.
    for (const auto& [type, tab] : _pages) {
        tab.check->SetActive(type == pageType);
        tab.page->SetActive(type == pageType);
    }
}

void ShopContent::SetPreviewRole(int roleId, std::string_view assetPath) {
    // Hides the other previews and shows this one if it exists already. Going from role 1 to 2 and
    // back to 1 therefore creates two objects, and the last step only switches them.
    for (const auto& [id, ball] : _preRoles) ball->Owner().SetActive(id == roleId);
    if (!_preRoles.contains(roleId)) {
        const RoleItem::Row* row = ConfigSimpleAccessor::GetRoleConfig().Find(roleId);
        // Cards pass their own path along; the config is asked only when the path is empty.
        if (assetPath.empty() && row) assetPath = row->ModelPath();
        const Ref<GameObject> preview = _assetLoader.Instantiate(assetPath, _preRoleParent, false);
        _preRoles.emplace(roleId, preview->GetComponent<gameplay::Ball>());
    }
    // Runs for a reused preview as well, so each call asks for the idle animation again.
    if (Animator* animator = _preRoles.at(roleId)->RoleAnimator()) animator->Play("Idle");
}

void ShopContent::SetPreviewTheme(int themeId, std::string_view assetPath) {
    // Comes before the early return, so a theme whose preview exists is reported too, as is the
    // one shown on opening.
    Shop::ThemeStyleChoose(Game::GetModels().GetPlayerModel().GetUnlockThemeCount(), themeId);
    for (const auto& [id, preview] : _preThemes) preview->SetActive(id == themeId);
    if (_preThemes.contains(themeId)) return;

    const ThemeItem::Row* row = ConfigSimpleAccessor::GetThemeConfig().Find(themeId);
    if (assetPath.empty() && row) assetPath = row->PreviewPath();
    const Ref<GameObject> preview = _assetLoader.Instantiate(assetPath, _preThemeParent, false);
    _preThemes.emplace(themeId, *preview);
}

void ShopContent::OnRoleChanged(int roleId, std::string_view modelPath) {
    SetPreviewRole(roleId, modelPath);
    // All the cards are redrawn, not just the sender, because the card of the role used until now
    // has to stop showing itself as current.
    for (RoleItem* card : _rolePool->ActiveElements()) card->Refresh();
}

void ShopContent::OnThemeChanged(int themeId, std::string_view previewPath) {
    SetPreviewTheme(themeId, previewPath);
    // Same reason as for roles: the card of the theme in use before must be redrawn as well.
    for (ThemeItem* card : _themePool->ActiveElements()) card->Refresh();
}

void ShopContent::OnShowTips(const RoleItem::Row& row) {
    // Roles with another way to unlock give no message here.
    if (row.GetUnlockType() == config::RoleConfig::UnlockType::Reward_Mission)
        ToastUI::Show(I18NScript::unlock_txt);
}

}  // namespace game::ui
