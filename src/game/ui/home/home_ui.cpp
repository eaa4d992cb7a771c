/*
 * Runs the home screen as a strip of equally wide pages, moved sideways so that one fills the
 * view. Opening the screen and clicking a tab both end in SwitchToPage, which closes the old page,
 * opens the new one, lights its tab and moves the strip. The current index outlives closing the
 * screen, which is how a later opening finds the last page again.
 */
#include "game/ui/home/home_ui.h"

#include "engine/core/fields.h"
#include "engine/ui/ui_tweens.h"
#include "game/ad/ad_model.h"
#include "game/analytics/game_analytics.h"
#include "game/core/game.h"
#include "game/model/models.h"
#include "game/ui/component/prop_widget.h"
#include "game/ui/dialog/get_coin_ui.h"
#include "game/ui/home/tab.h"
#include "zelkan/ui/ui_manager.h"

namespace game::ui {

using namespace engine;

REGISTER_COMPONENT(HomeUI);

void HomeUI::Describe(Fields& fields) {
    GameUIBase::Describe(fields);
    fields("_coinWidget", _coinWidget);
    fields("_starWidget", _starWidget);
    fields("_pageContainer", _pageContainer);
    fields("_contents", _contents);
    fields("_tabs", _tabs);
    fields("_pageSwitchDuration", _pageSwitchDuration);
}

HomeUI& HomeUI::Open(std::optional<int> pageIndex) {
    return Game::GetUIManager().Open<HomeUI>({PageParams::None, pageIndex});
}

void HomeUI::OnOpenExtended() {
    const Params params = GetParam<Params>();
    _pageWidth = RectTransform::Of(Owner()).Size().x;
    // The strip is as wide as all pages together: three pages on a screen 1000 wide make 3000.
    _pageContainer->SetSizeWithCurrentAnchors(Axis::Horizontal, _pageWidth * std::ssize(_contents));

    // An index asked for wins, then the page shown last, and the home page while the index is
    // still -1.
    const int start = params.pageIndex.value_or(_currentPageIndex < 0 ? INDEX_PAGE_HOME : _currentPageIndex);
    // A tab's place in its list is the page index it will report, so _tabs and _contents must be
    // in the same order.
    for (int index = 0; index < std::ssize(_tabs); ++index) _tabs[index]->Init(index, index == start);
    SwitchToPage(start, params.pageParams, false);
}

void HomeUI::OnAddListener() {
    for (const Ref<Tab>& tab : _tabs) tab->onClick.Add(this, &HomeUI::OnTabClick);
    _coinWidget->onClick.Add(this, &HomeUI::OnCoinWidgetClick);
}

void HomeUI::OnRemoveListener() {
    for (const Ref<Tab>& tab : _tabs) tab->onClick.Remove(this, &HomeUI::OnTabClick);
    _coinWidget->onClick.Remove(this, &HomeUI::OnCoinWidgetClick);
}

void HomeUI::SwitchToPage(int index, PageParams pageParams, bool anim) {
    if (!IsPage(index)) return;
    GameUIBase& page = *_contents[index];
    // The index alone is not enough: after the screen was closed it still names the last page,
    // which must be opened again.
    if (index == _currentPageIndex && page.IsUp()) return;

    CloseCurrentPage();
    _currentPageIndex = index;
    page.Open({pageParams});
    for (const Ref<Tab>& tab : _tabs) tab->SetIsOn(tab->Index() == index);
    ScrollToPage(index, anim);
    analytics::GameAnalytics::UI::HomeTabClick(index);
}

void HomeUI::CloseCurrentPage() {
    if (IsPage(_currentPageIndex)) _contents[_currentPageIndex]->Close();
}

void HomeUI::ScrollToPage(int index, bool anim) {
    const float x = -index * _pageWidth;
    // A slide still under way would go on moving the strip against the new position, so it is
    // ended first. Page 2 at a width of 1000 lies at x = -2000.
    KillTweens(_pageContainer);
    if (anim) {
        TweenAnchoredPositionX(*_pageContainer, x, _pageSwitchDuration);
    } else {
        _pageContainer->SetAnchoredPositionX(x);
    }
}

void HomeUI::OnTabClick(Tab& tab) {
    SwitchToPage(tab.Index(), PageParams::None, true);
    Game::GetModels().GetADModel().TryShowNative_TabSwitch(ad::ADAnalytics::Native::Type::AdTabBottom);
}

void HomeUI::OnCoinWidgetClick() {
    GetCoinUI::Open();
}

}  // namespace game::ui
