/*
 * Draws one song row and handles its buttons. Init stores the song and redraws the row from it,
 * asking the models for likes, locks and stars. Later changes arrive as events while the row is
 * enabled: an unlock redraws the stars and the start button, a like redraws the like mark. Start
 * and select presses are only passed on through onStartClicked and onSelected, while the like
 * button changes the player model itself. Init has to come first, since most refresh methods read
 * the song without a check.
 */
#include "game/ui/home/content/music_item.h"

#include "engine/core/fields.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_tweens.h"
#include "game/core/game.h"
#include "game/generated/i18n_script.h"
#include "game/model/models.h"
#include "game/ui/home/content/song_price.h"
#include "game/ui/localized.h"
#include "zelkan/asset/asset_loader.h"
#include "zelkan/event/event_manager.h"

namespace game::ui {

using namespace engine;

REGISTER_COMPONENT(MusicItem);

namespace {

const Vec2 ENTRY_OFFSET(100, 0);

/// A song can show in several rows at once: twice in the search, and in the list behind that.
struct LikeChangedEvent {};

std::string TagText(config::LevelTagType tag) {
    switch (tag) {
        case config::LevelTagType::New: return Localized(I18NScript::tag_new);
        case config::LevelTagType::Hot: return Localized(I18NScript::tag_hot);
        // A song without a tag ends up here; RefreshTag hides its label, so the empty text is not
        // seen.
        default: return {};
    }
}

}  // namespace

void MusicItem::Describe(Fields& fields) {
    fields("_content", _content);
    fields("_image", _image);
    fields("_textName", _textName);
    fields("_textAlbum", _textAlbum);
    fields("_textButton", _textButton);
    fields("_textLabelTag", _textLabelTag);
    fields("_textDifficultyNormal", _textDifficultyNormal);
    fields("_textDifficultyHard", _textDifficultyHard);
    fields("_textDifficultyExpert", _textDifficultyExpert);
    fields("_labelDifficulties", _labelDifficulties);
    fields("_checkSelected", _checkSelected);
    fields("_checkLike", _checkLike);
    fields("_checkLock", _checkLock);
    fields("_labelTag", _labelTag);
    fields("_bestStarContent", _bestStarContent);
    fields("_bestStars", _bestStars);
    fields("_buttonStartHighlight", _buttonStartHighlight);
    fields("_buttonLabelCoin", _buttonLabelCoin);
    fields("_buttonLabelAd", _buttonLabelAd);
    fields("_buttonLike", _buttonLike);
    fields("_buttonStart", _buttonStart);
    fields("_buttonSelect", _buttonSelect);
    fields("_entryAnimationDuration", _entryAnimationDuration);
}

// Every listener added here is removed in OnDisable, and the two lists must stay in step. A
// disabled row hears of no unlock or like; Init redraws both.
void MusicItem::OnEnable() {
    _buttonLike->onClick.Add(this, &MusicItem::OnButtonLike);
    _buttonStart->onClick.Add(this, &MusicItem::OnButtonStart);
    _buttonSelect->onClick.Add(this, &MusicItem::OnButtonSelect);
    Game::GetModels().GetMainLevelModel().OnLevelUnlocked.Add(this, &MusicItem::OnLevelUnlocked);
    Game::GetEventManager().AddListener<LikeChangedEvent>(this, &MusicItem::RefreshLike);
}

void MusicItem::OnDisable() {
    _buttonLike->onClick.Remove(this, &MusicItem::OnButtonLike);
    _buttonStart->onClick.Remove(this, &MusicItem::OnButtonStart);
    _buttonSelect->onClick.Remove(this, &MusicItem::OnButtonSelect);
    Game::GetModels().GetMainLevelModel().OnLevelUnlocked.Remove(this, &MusicItem::OnLevelUnlocked);
    Game::GetEventManager().RemoveListener<LikeChangedEvent>(this, &MusicItem::RefreshLike);
}

const config::LevelConfigData& MusicItem::GetLevelConfigData() const {
    // A press on the like button before Init ends here too, as OnButtonLike gets its song through
    // this method.
    if (!_levelConfigData) throw NullReferenceError();
    return *_levelConfigData;
}

bool MusicItem::IsSelected() const {
    return _checkSelected->IsActiveSelf();
}

void MusicItem::SetIsSelected(bool isSelected) {
    _checkSelected->SetActive(isSelected);
}

void MusicItem::Init(const config::LevelConfigData& levelConfigData, bool isSelected,
                     zelkan::asset::AssetLoader& assetLoader) {
    // Stored before the refreshes below, which all read the song from this field.
    _levelConfigData = &levelConfigData;
    _image->SetSprite(assetLoader.LoadAsset<Texture>(levelConfigData.MusicPosterIconPath()));
    _textName->SetText(levelConfigData.MusicName());
    _textAlbum->SetText(levelConfigData.ArtName());
    SetIsSelected(isSelected);
    RefreshLike();
    RefreshDifficulty();
    RefreshBestStars();
    RefreshTag();
    RefreshStartButton();
}

void MusicItem::UnInit() {
    // Finds the entry animation because PlayEntryAnimation creates its sequence with this row as
    // the owner.
    KillTweens(this);
}

void MusicItem::PlayEntryAnimation(Action<> callback) {
    // Ends a run still under way, so two sequences never move the same row. Position and alpha are
    // then set afresh, so a row stopped halfway starts again from the full offset, fully
    // transparent.
    KillTweens(this);
    RectTransform& body = _content->GetRectTransform();
    body.SetAnchoredPosition(ENTRY_OFFSET);
    _content->SetAlpha(0);
    Sequence::Create(this)
        .Append(TweenAnchoredPosition(body, Vec2(0), _entryAnimationDuration))
        .Join(TweenAlpha(*_content, 1, _entryAnimationDuration))
        .OnComplete(std::move(callback));
}

void MusicItem::OnButtonLike() {
    model::PlayerModel& player = Game::GetModels().GetPlayerModel();
    const int id = GetLevelConfigData().Id();
    player.IsFavoriteMusic(id) ? player.RemoveFromFavoriteMusic(id) : player.AddToFavoriteMusic(id);
    // This row has no refresh of its own here: it listens for the event like the others, so they
    // all change through RefreshLike.
    Game::GetEventManager().Raise(LikeChangedEvent{});
}

void MusicItem::OnLevelUnlocked(int levelId) {
    // The model announces every unlocked level to every enabled row, so a row drops those for
    // other songs, and all of them before Init.
    if (!_levelConfigData || _levelConfigData->Id() != levelId) return;
    RefreshBestStars();
    RefreshStartButton();
}

void MusicItem::RefreshLike() {
    // Needed because the event can reach a row that is enabled but has had no Init yet.
    if (!_levelConfigData) return;
    _checkLike->SetActive(Game::GetModels().GetPlayerModel().IsFavoriteMusic(_levelConfigData->Id()));
}

void MusicItem::RefreshDifficulty() {
    _textDifficultyNormal->SetText(Localized(I18NScript::difficulty_normal));
    _textDifficultyHard->SetText(Localized(I18NScript::difficulty_hard));
    _textDifficultyExpert->SetText(Localized(I18NScript::difficulty_expert));
    // Goes through all the badges, not just the matching one, so that a row reused for another
    // song loses its old badge.
    for (const auto& [difficulty, badge] : _labelDifficulties)
        badge->SetActive(difficulty == _levelConfigData->DifficultyType());
}

void MusicItem::RefreshBestStars() {
    const bool isUnlocked = IsUnlocked(*_levelConfigData);
    const int best = Game::GetModels().GetMainLevelModel().GetMaxStarCountByLevelId(_levelConfigData->Id());
    _checkLock->SetActive(!isUnlocked);
    _bestStarContent->SetActive(isUnlocked);
    // With a best of 2 and three stars, indexes 0 and 1 are lit and 2 is dark. A best of 0 lights
    // none, and one above the number of stars lights them all.
    for (int index = 0; index < std::ssize(_bestStars); ++index) _bestStars[index]->SetActive(index < best);
}

void MusicItem::RefreshTag() {
    _labelTag->SetActive(_levelConfigData->TagType() != config::LevelTagType::None);
    _textLabelTag->SetText(TagText(_levelConfigData->TagType()));
}

void MusicItem::RefreshStartButton() {
    const SongPrice price = PriceOf(*_levelConfigData);
    // A locked song that costs 200 coins shows "200" with the coin label. An ad song shows the
    // start text with the ad label, and a free or unlocked one the start text alone.
    _textButton->SetText(price == SongPrice::Coins ? std::to_string(_levelConfigData->CoinCost())
                                                   : Localized(I18NScript::menu_button_start));
    _buttonLabelCoin->SetActive(price == SongPrice::Coins);
    _buttonLabelAd->SetActive(price == SongPrice::Ad);
    // Follows the lock and not the price, so a locked song that costs nothing is highlighted as
    // well.
    _buttonStartHighlight->SetActive(!IsUnlocked(*_levelConfigData));
}

}  // namespace game::ui
