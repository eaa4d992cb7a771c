#pragma once

#include <optional>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "game/ui/game_ui_base.h"

namespace game::ui {

class PropWidget;
class Tab;

/// The home screen: the shop, the songs and the settings side by side in a strip that the bottom tabs slide.
/// Only the page in view is open.
class HomeUI : public GameUIBase {
public:
    static constexpr int INDEX_PAGE_SHOP = 0;
    static constexpr int INDEX_PAGE_HOME = 1;
    static constexpr int INDEX_PAGE_SETTING = 2;

    /// What a page is opened with.
    struct PageParams {
        static const PageParams None;
    };

    struct Params {
        PageParams pageParams;
        std::optional<int> pageIndex;
    };

    /// Without an index, on the page that was shown last; at first, that is the songs.
    static HomeUI& Open(std::optional<int> pageIndex = {});

    /// Does nothing for the page that is open, or for an index that has no page.
    void SwitchToPage(int index, PageParams pageParams, bool anim);
    void OnPageChanged(int /*index*/) {}

    void Describe(engine::Fields& fields) override;

private:
    void OnInit() override {}
    void OnOpenExtended() override;
    void OnCloseExtended() override { CloseCurrentPage(); }
    void OnLocalize(bool) override {}
    void OnAddListener() override;
    void OnRemoveListener() override;

    void OnTabClick(Tab& tab);
    void OnCoinWidgetClick();
    bool IsPage(int index) const { return index >= 0 && index < std::ssize(_contents); }
    void CloseCurrentPage();
    void ScrollToPage(int index, bool anim);

    engine::Ref<PropWidget> _coinWidget, _starWidget;
    engine::Ref<engine::RectTransform> _pageContainer;
    std::vector<engine::Ref<GameUIBase>> _contents;
    std::vector<engine::Ref<Tab>> _tabs;
    float _pageSwitchDuration = 0;

    float _pageWidth = 0;
    int _currentPageIndex = -1;
};

inline const HomeUI::PageParams HomeUI::PageParams::None{};

}  // namespace game::ui
