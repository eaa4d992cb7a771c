/*
 * Runs the home page: song lists under tabs, a preview, a recommendation and a task. Tabs, scroll
 * lists and group configs are matched by index. SwitchMusicGroup picks one index and sets up its
 * list, which gets rows from GetItem and returns them through ReleaseItem; one pool serves all the
 * lists. A click on a row sets the selection, kept both as an id and as a pointer, and the start
 * button goes on to unlock or play the song. Events from the level model and the UI manager
 * refresh parts of the page while it is open.
 */
#include "game/ui/home/content/home_content.h"

#include <algorithm>
#include "engine/core/fields.h"
#include "engine/ui/ui_tweens.h"
#include "game/ad/ad_model.h"
#include "game/model/models.h"
#include "game/state/gameplay_entry_util.h"
#include "game/ui/component/virtual_scroll_rect.h"
#include "game/ui/dialog/coin_reward_ui.h"
#include "game/ui/dialog/role_reward_ui.h"
#include "game/ui/home/content/music_preview.h"
#include "game/ui/home/content/recommend_music_graphic.h"
#include "game/ui/home/content/song_price.h"
#include "game/ui/home/content/tab.h"
#include "game/ui/home/content/task_graphic.h"
#include "game/ui/localized.h"
#include "game/ui/search/music_search_ui.h"
#include "zelkan/asset/asset_manager.h"
#include "zelkan/ui/ui_manager.h"
#include "zelkan/util/random_util.h"

namespace game::ui {

using namespace engine;

using analytics::GameAnalytics;
using config::LevelConfigData;
using EnterLevelType = GameAnalytics::Level::EnterLevelType;
using Rewarded = ad::ADAnalytics::Rewarded::Type;
using UnlockScene = GameAnalytics::LevelUnlock::UnlockScene;

REGISTER_COMPONENT(HomeContent);

namespace {

constexpr size_t ITEM_POOL_CAPACITY = 100;
constexpr float MOVE_TO_TOP_DURATION = 0.3f;
/// How far the list must be scrolled for the back-to-top button to show.
constexpr float MOVE_TO_TOP_THRESHOLD = 10;

/// Sends one of the song list's events.
void Report(decltype(GameAnalytics::MusicList::Show) event, const LevelConfigData& song, bool isUnlocked) {
    event(song.Id(), song.MusicName(), song.TagType(), isUnlocked, song.UnlockType());
}

// The rows and the recommendation share this path and differ only in the unlock scene and enter
// type they pass.
void UnlockOrPlay(const zelkan::ui::UIBase& screen, const LevelConfigData& song, UnlockScene unlockScene,
                  EnterLevelType enterType) {
    HomeContent::HandleMusicItemClick(screen, song, nullptr, Rewarded::AdUnlockLevel, unlockScene, enterType,
                                      GameAnalytics::Prop::ItemUseScene::HomeUnlockLevel);
}

/// The recommendation offers the songs that an ad unlocks.
bool IsRecommendable(const LevelConfigData& song) {
    return PriceOf(song) == SongPrice::Ad;
}

/// Null when there is none of that kind.
const config::RewardData* FirstReward(std::span<const config::RewardData> rewards, config::RewardType type) {
    // The result points into the span's storage, so it must not be used after the rewards are
    // gone.
    const auto found = std::ranges::find(rewards, type, &config::RewardData::GetRewardType);
    return found == rewards.end() ? nullptr : &*found;
}

}  // namespace

void HomeContent::Describe(Fields& fields) {
    GameUIBase::Describe(fields);
    fields("_musicPreview", _musicPreview);
    fields("_recommendMusic", _recommendMusic);
    fields("_taskGraphic", _taskGraphic);
    fields("_buttonSearch", _buttonSearch);
    fields("_buttonMoveToTop", _buttonMoveToTop);
    fields("_tabs", _tabs);
    fields("_virtualScrollRects", _virtualScrollRects);
    fields("_itemTemplate", _itemTemplate);
    fields("_emptyHint", _emptyHint);
}

void HomeContent::OnInit() {
    _assetLoader = Game::GetAssetManager().CreateAssetLoader();
    _favoriteGroupConfig = std::make_shared<MusicGroupConfig_Favorite>();
    // The order decides which tab shows which group. The favourites are also held by a pointer of
    // their own, because they are updated and recognised apart from the others.
    _musicGroupConfigs = {std::make_shared<MusicGroupConfig_All>(), std::make_shared<MusicGroupConfig_Hot>(),
                          std::make_shared<MusicGroupConfig_New>(), _favoriteGroupConfig};
    _itemTemplate->Owner().SetActive(false);
    _itemPool.emplace(*_itemTemplate->Owner().Parent(), *_itemTemplate, ITEM_POOL_CAPACITY);
}

void HomeContent::OnOpenExtended() {
    // Each tab takes its name from the config at its index, so there must be no more tabs than
    // configs.
    for (int index = 0; index < std::ssize(_tabs); ++index)
        _tabs[index]->Init(index, Localized(_musicGroupConfigs.at(index)->Name()));
    UpdateRecommendMusicGraphic();
    UpdateTaskGraphic();
    // The selection is made before the list is filled, because GetItem compares each row with the
    // selected id. Without an earlier selection it falls on the first song of the first group,
    // which must therefore not be empty.
    SelectMusic(_currentSelectedLevelConfigData ? *_currentSelectedLevelConfigData
                                                : *_musicGroupConfigs.front()->LevelConfigDataList().at(0));
    // A negative index means that no group has been shown yet and becomes the first tab; otherwise
    // the page comes back on the tab it was left on.
    SwitchMusicGroup(std::max(_currentGroupIndex, 0));
}

void HomeContent::OnCloseExtended() {
    // Stops a back-to-top scroll that is still running, as that tween has this page as its target.
    KillTweens(this);
    for (const Ref<VirtualScrollRect>& list : _virtualScrollRects) list->Clear();
}

void HomeContent::OnAddListener() {
    _recommendMusic->onClick.Add(this, &HomeContent::OnRecommendClick);
    _taskGraphic->onClaim.Add(this, &HomeContent::OnTaskClaim);
    _taskGraphic->onGoto.Add(this, &HomeContent::OnTaskGoto);
    _buttonSearch->onClick.Add(this, &HomeContent::OnButtonSearch);
    _buttonMoveToTop->onClick.Add(this, &HomeContent::OnButtonMoveToTop);
    for (const Ref<content::Tab>& tab : _tabs) tab->onClick.Add(this, &HomeContent::OnTabClick);
    Game::GetModels().GetMainLevelModel().OnLevelUnlocked.Add(this, &HomeContent::OnLevelUnlocked);
    Game::GetUIManager().onUIClose.Add(this, &HomeContent::OnScreenClosed);
}

void HomeContent::OnRemoveListener() {
    _recommendMusic->onClick.RemoveAll(this);
    _taskGraphic->onClaim.RemoveAll(this);
    _taskGraphic->onGoto.RemoveAll(this);
    _buttonSearch->onClick.RemoveAll(this);
    _buttonMoveToTop->onClick.RemoveAll(this);
    for (const Ref<content::Tab>& tab : _tabs) tab->onClick.RemoveAll(this);
    Game::GetModels().GetMainLevelModel().OnLevelUnlocked.RemoveAll(this);
    Game::GetUIManager().onUIClose.RemoveAll(this);
}

void HomeContent::Update() {
    // Without a group, CurrentList would look up a negative index.
    if (_currentGroupIndex < 0) return;
    // Checked on every update, so the button follows drags and the back-to-top tween alike. An
    // offset of exactly 10 still hides it.
    _buttonMoveToTop->Owner().SetActive(CurrentList().Content().AnchoredPosition().y > MOVE_TO_TOP_THRESHOLD);
}

VirtualScrollRect& HomeContent::CurrentList() const {
    return *_virtualScrollRects.at(_currentGroupIndex);
}

void HomeContent::SwitchMusicGroup(int index) {
    // Set first, because CurrentList and GetItem read it when the list is initialised below.
    _currentGroupIndex = index;
    // Must come before the count is taken, so that the favourites list reflects the present likes.
    _favoriteGroupConfig->Update();
    for (int group = 0; group < std::ssize(_tabs); ++group) {
        _tabs[group]->SetIsOn(group == index);
        // Every list is cleared, the chosen one too, since OnScreenClosed switches to the group
        // that is already showing in order to rebuild it.
        _virtualScrollRects.at(group)->Clear();
        _virtualScrollRects[group]->Owner().SetActive(group == index);
    }

    const int count = static_cast<int>(_musicGroupConfigs.at(index)->LevelConfigDataList().size());
    // All rows have the template's size, so the size callback can ignore its index.
    const Vec2 rowSize = _itemTemplate->GetRectTransform().Size();
    _emptyHint->SetActive(count == 0);
    CurrentList().Initialize(
        count, [rowSize](int) { return rowSize; }, [this](int row) -> RectTransform& { return GetItem(row); },
        [this](int, RectTransform& instance) { ReleaseItem(instance); });
}

RectTransform& HomeContent::GetItem(int index) {
    const LevelConfigData& song = *_musicGroupConfigs[_currentGroupIndex]->LevelConfigDataList()[index];
    MusicItem& item = _itemPool->Get();
    // The mark is passed in here because SelectMusic reaches only the rows that are active at that
    // moment.
    item.Init(song, song.Id() == _currentSelectedMusicId, _assetLoader);
    // The unlock state is fixed when the row is made. The song is captured by reference, so its
    // config data must outlive the animation.
    item.PlayEntryAnimation(
        [&song, isUnlocked = IsUnlocked(song)] { Report(GameAnalytics::MusicList::Show, song, isUnlocked); });
    item.onSelected.Add(this, &HomeContent::OnItemSelected);
    item.onStartClicked.Add(this, &HomeContent::OnItemStartClicked);
    return item.GetRectTransform();
}

void HomeContent::ReleaseItem(RectTransform& instance) {
    MusicItem& item = *instance.Owner().GetComponent<MusicItem>();
    // The listeners are taken off before the item is pooled, as GetItem adds them at each use; a
    // row used twice would otherwise report each click twice.
    item.onSelected.RemoveAll(this);
    item.onStartClicked.RemoveAll(this);
    item.UnInit();
    _itemPool->Release(item);
}

void HomeContent::SelectMusic(const LevelConfigData& data) {
    _currentSelectedMusicId = data.Id();
    // Only the address is kept, so `data` must be a lasting config entry and not a temporary.
    _currentSelectedLevelConfigData = &data;
    for (const Ref<MusicItem>& item : _itemPool->ActiveElements())
        item->SetIsSelected(item->GetLevelConfigData().Id() == data.Id());
    _musicPreview->Preview(data, _assetLoader);
}

void HomeContent::UpdateRecommendMusicGraphic() {
    const SongList songs = SongsWhere(IsRecommendable);
    _recommendMusic->Owner().SetActive(!songs.empty());
    // Picks only from a list that has songs; with none, the graphic stays hidden and keeps its
    // former content.
    if (!songs.empty()) _recommendMusic->Display(*zelkan::util::RandomUtil::Select(songs), _assetLoader);
}

void HomeContent::UpdateTaskGraphic() {
    _taskGraphic->Owner().SetActive(!Game::GetModels().GetTaskModel().IsOutOfTask());
    _taskGraphic->Refresh(_assetLoader);
}

void HomeContent::OnItemSelected(MusicItem& item) {
    const LevelConfigData& song = item.GetLevelConfigData();
    SelectMusic(song);
    Report(GameAnalytics::MusicList::Select, song, IsUnlocked(song));
}

void HomeContent::OnItemStartClicked(MusicItem& item) {
    const LevelConfigData& song = item.GetLevelConfigData();
    SelectMusic(song);
    // Reported before the unlock is tried, so the event carries the state in which the player
    // clicked the song.
    Report(GameAnalytics::MusicList::Click, song, IsUnlocked(song));
    UnlockOrPlay(*this, song, UnlockScene::Home, EnterLevelType::Home);
}

void HomeContent::OnRecommendClick(const LevelConfigData& data) {
    UnlockOrPlay(*this, data, UnlockScene::Recommend, EnterLevelType::Recommend);
    // Draws again whatever came of the click. The draw is random, so a song that is still locked
    // can turn up a second time.
    UpdateRecommendMusicGraphic();
}

void HomeContent::OnTaskClaim() {
    const auto rewards = Game::GetModels().GetTaskModel().TryClaimRewards();
    if (!rewards) return;
    UpdateTaskGraphic();
    // Coins and a role are looked up separately, so one claim can open both dialogs, the coins
    // first. Only the first reward of each kind gets a dialog.
    if (const auto* coins = FirstReward(*rewards, config::RewardType::Coin))
        CoinRewardUI::Open(coins->CoinAmount(), Rewarded::AdStarTaskDouble);
    if (const auto* role = FirstReward(*rewards, config::RewardType::Role))
        RoleRewardUI::Open(role->RoleId());
}

void HomeContent::OnTaskGoto() {
    // Goes to the song selected on this page. The result is not used, so a refused entry changes
    // nothing here.
    state::GameplayEntryUtil::EnterLevel(_currentSelectedMusicId, EnterLevelType::StarTask);
}

void HomeContent::OnTabClick(int index) {
    // A tap on the current tab neither rebuilds the list nor asks for an ad.
    if (index == _currentGroupIndex) return;
    SwitchMusicGroup(index);
    Game::GetModels().GetADModel().TryShowNative_TabSwitch(ad::ADAnalytics::Native::Type::AdTabTop);
}

void HomeContent::OnButtonSearch() {
    Game::GetUIManager().Open<MusicSearchUI>();
}

/// The record and the recommendation must not go on asking a price for a song that has unlocked. A
/// recommendation of a song that is still locked stays.
void HomeContent::OnLevelUnlocked() {
    // Drawn again whichever song was unlocked, as the event does not say which.
    _musicPreview->Preview(*_currentSelectedLevelConfigData, _assetLoader);
    const LevelConfigData* recommended = _recommendMusic->Shown();
    if (recommended && !IsRecommendable(*recommended)) UpdateRecommendMusicGraphic();
}

/// The search may have changed which songs are liked.
void HomeContent::OnScreenClosed(zelkan::ui::UIBase& screen) {
    // Compares the config itself and not a tab number, so it holds even if the groups are
    // reordered.
    const bool showsFavorites = _musicGroupConfigs.at(_currentGroupIndex) == _favoriteGroupConfig;
    // The cast gives null for any other screen, so only the closing of a search rebuilds the rows.
    if (showsFavorites && dynamic_cast<MusicSearchUI*>(&screen)) SwitchMusicGroup(_currentGroupIndex);
}

void HomeContent::OnButtonMoveToTop() {
    // Movement left over from a drag would pull against the tween.
    CurrentList().StopMovement();
    TweenAnchoredPosition(CurrentList().Content(), Vec2(0), MOVE_TO_TOP_DURATION).SetTarget(this);
}

}  // namespace game::ui
