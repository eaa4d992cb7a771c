#pragma once

#include <map>
#include <optional>

#include "game/ui/game_ui_base.h"
#include "game/ui/shop/role_item.h"
#include "game/ui/shop/theme_item.h"
#include "zelkan/config/serialized_dictionary.h"
#include "zelkan/pool/component_pool.h"

namespace game::gameplay {
class Ball;
}

namespace game::ui {

/// The shop page of the home screen: a tab of role cards and one of theme cards, below a live preview. Each
/// preview is made once and kept.
class ShopContent : public GameUIBase {
public:
    enum class PageType { RoleShop, ThemeShop };

    struct TabToggle {
        engine::Ref<engine::GameObject> check;  ///< The tab's "on" mark.
        engine::Ref<engine::GameObject> page;

        void Describe(engine::Fields& fields);
    };

    void Describe(engine::Fields& fields) override;

private:
    void OnInit() override;
    void OnOpenExtended() override;
    void OnCloseExtended() override;
    void OnLocalize(bool fromLanguageChange) override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnDestroy() override;

    void ChangePage(PageType pageType, bool force);
    /// An empty path is looked up by the id.
    void SetPreviewRole(int roleId, std::string_view assetPath);
    void SetPreviewTheme(int themeId, std::string_view assetPath);

    void OnRoleTab() { ChangePage(PageType::RoleShop, false); }
    void OnThemeTab() { ChangePage(PageType::ThemeShop, false); }
    void OnRoleChanged(int roleId, std::string_view modelPath);
    void OnThemeChanged(int themeId, std::string_view previewPath);
    void OnShowTips(const RoleItem::Row& row);

    engine::Ref<engine::Button> _roleTab, _themeTab;
    zelkan::config::SerializedDictionary<PageType, TabToggle> _pages;
    engine::Ref<engine::GameObject> _roleItemTrans, _themeTrans;
    engine::Ref<RoleItem> _roleItemTemplate;
    engine::Ref<ThemeItem> _themeItemTemplate;
    engine::Ref<engine::GameObject> _preRoleParent, _preThemeParent;

    zelkan::asset::AssetLoader _assetLoader;
    PageType _pageType{};
    std::optional<zelkan::pool::ComponentPool<RoleItem>> _rolePool;
    std::optional<zelkan::pool::ComponentPool<ThemeItem>> _themePool;
    std::map<int, engine::Ref<gameplay::Ball>> _preRoles;
    std::map<int, engine::Ref<engine::GameObject>> _preThemes;
};

}  // namespace game::ui
