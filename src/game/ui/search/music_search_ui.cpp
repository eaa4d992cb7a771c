/*
 * Finds songs by title or artist and lists the matches, then a heading and the popular songs.
 * Update searches once a change of input has waited out the interval, and UpdateSearchResult
 * rebuilds the scroll list only if the result differs from what is shown. The scroll list fetches
 * rows through GetItem and gives them back through ReleaseItem, with songs and headings in
 * separate pools. Both look the row up by index in _itemDataList, so that list must not change
 * while rows made from it are still out.
 */
#include "game/ui/search/music_search_ui.h"

#include <utf8.h>
#include <locale>
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "game/generated/i18n_script.h"
#include "game/ui/component/virtual_scroll_rect.h"
#include "game/ui/home/content/home_content.h"
#include "game/ui/localized.h"
#include "zelkan/asset/asset_manager.h"
#include "zelkan/pool/collection_pool.h"

namespace game::ui {

using namespace engine;

using analytics::GameAnalytics;
using config::LevelConfigData;

REGISTER_COMPONENT(MusicSearchUI);

namespace {

constexpr size_t SONG_CAPACITY = 100;
constexpr size_t TITLE_CAPACITY = 2;

// std::locale throws when the system does not know the name. The classic locale keeps the search
// working, though letters beyond ASCII may then match only in the same case.
std::locale UnicodeLocale() {
    try {
        return std::locale("C.UTF-8");
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

/// Not only of ASCII: "FÜR" is to find "Für Elise".
std::wstring UpperCase(std::string_view text) {
    static const std::locale LOCALE = UnicodeLocale();
    // utf8to32 throws on malformed bytes, so these are replaced first.
    const std::string valid = utf8::replace_invalid(text);
    std::wstring letters;
    // Decoded to code points, so that "ü" reaches toupper as one letter and not as two bytes.
    utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(letters));
    // Maps letter for letter and keeps the length: "ß" does not become "SS", so "strasse" does not
    // find "Straße".
    std::use_facet<std::ctype<wchar_t>>(LOCALE).toupper(letters.data(), letters.data() + letters.size());
    return letters;
}

SongList SongsMatching(std::string_view input) {
    // An empty string is found in any text, so without this an empty field would match the whole
    // table.
    if (input.empty()) return {};
    const std::wstring wanted = UpperCase(input);
    // Matches anywhere in the text, not just at the start: "eli" finds "Für Elise".
    const auto matches = [&](std::string_view text) { return UpperCase(text).find(wanted) != wanted.npos; };
    return SongsWhere(
        [&](const LevelConfigData& song) { return matches(song.MusicName()) || matches(song.ArtName()); });
}

}  // namespace

void MusicSearchUI::Describe(Fields& fields) {
    GameUIBase::Describe(fields);
    fields("_virtualScrollRect", _virtualScrollRect);
    fields("_musicItemTemplate", _musicItemTemplate);
    fields("_titleItemTemplate", _titleItemTemplate);
    fields("_inputField", _inputField);
    fields("_textButtonClose", _textButtonClose);
    fields("_buttonClear", _buttonClear);
    fields("_buttonClose", _buttonClose);
    fields("_updateInterval", _updateInterval);
}

void MusicSearchUI::OnInit() {
    _assetLoader = Game::GetAssetManager().CreateAssetLoader();
    // The templates stay hidden themselves but are still used: the pools are built on them, and
    // GetItemSize and the tap hold read their measures.
    _musicItemTemplate->Owner().SetActive(false);
    _titleItemTemplate->Owner().SetActive(false);
    GameObject& content = _virtualScrollRect->Content().Owner();
    _musicItemPool.emplace(content, *_musicItemTemplate, SONG_CAPACITY);
    _titleItemPool.emplace(content, *_titleItemTemplate, TITLE_CAPACITY);
    _inputField->SetText({});
}

void MusicSearchUI::OnOpenExtended() {
    // Rows kept from the last visit would show the stars, locks and likes of that time.
    _virtualScrollRect->ForceUpdateVisibleItems();
    // Searches at once instead of waiting for Update. If the result is the same as last time this
    // returns early, so it does not make the refresh above needless.
    UpdateSearchResult(_inputField->GetText());
    _inputField->ActivateInputField();
    StartRoutine(HoldTapsWhileRowsSlideIn());
}

void MusicSearchUI::OnCloseExtended() {
    _inputField->DeactivateInputField();
    StopAllRoutines();
    // StopAllRoutines may have ended the tap hold before it let go, which would leave the list
    // dead to taps at the next visit.
    _virtualScrollRect->Owner().GetOrAddComponent<CanvasGroup>().SetInteractable(true);
}

// The rows slide in right under the home screen's search button, a song for coins among them: the second tap
// of a double tap there would buy or start a song that the player has not seen yet.
Routine MusicSearchUI::HoldTapsWhileRowsSlideIn() {
    CanvasGroup& list = _virtualScrollRect->Owner().GetOrAddComponent<CanvasGroup>();
    list.SetInteractable(false);
    co_await WaitForSeconds(_musicItemTemplate->EntryAnimationDuration());
    list.SetInteractable(true);
}

void MusicSearchUI::OnLocalize(bool) {
    _textButtonClose->SetText(Localized(I18NScript::menu_cancel));
}

void MusicSearchUI::OnAddListener() {
    _inputField->onValueChanged.Add(this, &MusicSearchUI::OnInputChanged);
    _buttonClear->onClick.Add(this, &MusicSearchUI::OnButtonClear);
    _buttonClose->onClick.Add(this, &MusicSearchUI::Close);
}

void MusicSearchUI::OnRemoveListener() {
    _inputField->onValueChanged.RemoveAll(this);
    _buttonClear->onClick.RemoveAll(this);
    _buttonClose->onClick.RemoveAll(this);
}

void MusicSearchUI::Update() {
    if (!_inputChanged) return;
    // Time runs only while a change is pending. With an interval of 0.25 and frames of 0.1, a
    // single change is searched for on the third frame.
    _timer += Time::DeltaTime();
    if (_timer <= _updateInterval) return;
    _inputChanged = false;
    _timer = 0;
    UpdateSearchResult(_inputField->GetText());
}

// With two matches and three popular songs the list has six rows, with the heading at index 2.
// Empty input leaves just the heading and the popular songs. A popular song that matches appears
// in both parts.
void MusicSearchUI::CalculateItemListWithInput(std::string_view input, std::vector<ItemData>& list) {
    for (const LevelConfigData* song : SongsMatching(input)) list.emplace_back(*song);
    list.emplace_back(I18NScript::tag_popular);
    for (const LevelConfigData* song : SongsTagged(config::LevelTagType::Hot)) list.emplace_back(*song);
}

void MusicSearchUI::UpdateSearchResult(std::string_view input) {
    const auto result = zelkan::pool::ListPool<ItemData>::GetScoped();
    CalculateItemListWithInput(input, *result);
    // Leaving the rows alone keeps the scroll position and spares them a second entry animation.
    if (*result == _itemDataList) return;

    // Has to come before the new list is stored. ReleaseItem picks the pool by index, and index 0
    // may be a song in the old list and the heading in the new one.
    _virtualScrollRect->Clear();
    // Copied, because the scratch list goes back to its pool at the end of this method.
    _itemDataList = *result;
    // The matches come first, and must not be left scrolled out of view.
    _virtualScrollRect->StopMovement();
    _virtualScrollRect->Content().SetAnchoredPositionY(0);
    _virtualScrollRect->Initialize(
        static_cast<int>(_itemDataList.size()), [this](int index) { return GetItemSize(index); },
        [this](int index) -> RectTransform& { return GetItem(index); },
        [this](int index, RectTransform& instance) { ReleaseItem(index, instance); });
}

Vec2 MusicSearchUI::GetItemSize(int index) const {
    // Measured on the templates, so a row's size is known before the row exists.
    return _itemDataList[index].isTitleElement ? _titleItemTemplate->GetRectTransform().Size()
                                               : _musicItemTemplate->GetRectTransform().Size();
}

RectTransform& MusicSearchUI::GetItem(int index) {
    const ItemData& data = _itemDataList[index];
    if (data.isTitleElement) {
        TitleItem& title = _titleItemPool->Get();
        // The entry holds a text key, which is translated when the row is fetched.
        title.Init(Localized(data.titleName));
        return title.GetRectTransform();
    }
    MusicItem& item = _musicItemPool->Get();
    item.Init(*data.levelConfigData, false, _assetLoader);
    // Paired with the removal in ReleaseItem. Without that, a reused item would gather handlers
    // and answer one click several times.
    item.onStartClicked.Add(this, &MusicSearchUI::OnItemStartClicked);
    item.PlayEntryAnimation();
    return item.GetRectTransform();
}

void MusicSearchUI::ReleaseItem(int index, RectTransform& instance) {
    // Has to decide by the same test as GetItem, or a row would end up in the wrong pool.
    if (_itemDataList[index].isTitleElement)
        return _titleItemPool->Release(*instance.Owner().GetComponent<TitleItem>());
    MusicItem& item = *instance.Owner().GetComponent<MusicItem>();
    item.onStartClicked.RemoveAll(this);
    _musicItemPool->Release(item);
}

void MusicSearchUI::OnButtonClear() {
    _inputField->SetText({});
    // Clicking the button takes the focus from the field, so it is given back and the player can
    // type on.
    _inputField->ActivateInputField();
}

void MusicSearchUI::OnItemStartClicked(MusicItem& item) {
    // Hands the click to the home screen's handler, with this screen's Close as a callback and the
    // Search values that tell analytics where the click came from.
    HomeContent::HandleMusicItemClick(
        *this, item.GetLevelConfigData(), {this, &MusicSearchUI::Close},
        ad::ADAnalytics::Rewarded::Type::AdUnlockLevel, GameAnalytics::LevelUnlock::UnlockScene::Search,
        GameAnalytics::Level::EnterLevelType::Search, GameAnalytics::Prop::ItemUseScene::HomeUnlockLevel);
}

}  // namespace game::ui
