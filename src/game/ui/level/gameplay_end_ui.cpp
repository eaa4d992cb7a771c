/*
 * Drives the screen after a run, from recording the result to leaving for the next level. Opening
 * it stores the run first and then fills the list, the score and the buttons from the updated
 * model. Two routines go on from there: one plays the stars and then the dialogs that are due, one
 * at a time, and the other brings the banner. The price on Next is worked out again whenever a
 * level is unlocked, and closing the screen stops the routines, the tweens, the song preview and
 * the banner.
 */
#include "game/ui/level/gameplay_end_ui.h"

#include "engine/animation/tween.h"
#include "engine/core/fields.h"
#include "game/ad/ad_model.h"
#include "game/audio/level_music_previewer.h"
#include "game/config/config_simple_accessor.h"
#include "game/core/skeletal_anim_util.h"
#include "game/core/ui_extension.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/generated/i18n_script.h"
#include "game/model/models.h"
#include "game/state/home_state.h"
#include "game/ui/component/prop_widget.h"
#include "game/ui/dialog/get_coin_ui.h"
#include "game/ui/dialog/music_reward_ui.h"
#include "game/ui/dialog/rate_us_ui.h"
#include "game/ui/home/content/home_content.h"
#include "game/ui/home/content/song_price.h"
#include "game/ui/level/song_suggestions.h"
#include "game/ui/localized.h"
#include "zelkan/asset/asset_manager.h"
#include "zelkan/ui/ui_manager.h"

namespace game::ui {

using namespace engine;
using ad::ADAnalytics;
using analytics::GameAnalytics;
using config::ConfigSimpleAccessor;
using config::LevelConfigData;
using gameplay::GameplayEndType;
using Level = GameAnalytics::Level;

namespace {

constexpr float STAR_START_SCALE = 1.5f;
constexpr float PAUSE_BEFORE_DIALOG = 0.2f;
/// How far the caption of Next makes way for a price.
constexpr float CAPTION_SHIFT = 50;

model::MainLevelModel& Levels() {
    return Game::GetModels().GetMainLevelModel();
}

ad::ADModel& Ads() {
    return Game::GetModels().GetADModel();
}

// Every ending other than a win or a fail counts as quitting.
ADAnalytics::Inter::Type InterstitialFor(GameplayEndType endType) {
    using enum ADAnalytics::Inter::Type;
    if (endType == GameplayEndType::Win) return AdWin;
    return endType == GameplayEndType::Fail ? AdFail : AdQuit;
}

/// A dialog that the player has opened meanwhile goes first, and so does the one that a song paid for by an
/// ad brings as the ad ends. Buried, it would be left over the next level.
Routine WaitForDialogTurn() {
    // The pause comes before the first check too, so even with nothing in the way a dialog waits
    // 0.2 seconds. After that the check is repeated at the same interval until no dialog and no
    // full-screen ad is left.
    co_await WaitForSeconds(PAUSE_BEFORE_DIALOG);
    while (Game::GetUIManager().Exist<DialogAnimUIAbstract>() || Ads().IsPlayingFullScreenAd())
        co_await WaitForSeconds(PAUSE_BEFORE_DIALOG);
}

}  // namespace

REGISTER_COMPONENT(GameplayEndUI);

GameplayEndUI& GameplayEndUI::Open(GameplayEndType endType,
                                   gameplay::GameplayController& gameplayController) {
    return Game::GetUIManager().Open<GameplayEndUI>(
        {.endType = endType, .gameplayController = gameplayController});
}

void GameplayEndUI::StarEffect::Describe(Fields& fields) {
    fields("starImage", starImage);
    fields("starEffect", starEffect);
    fields("effectActiveName", effectActiveName);
}

void GameplayEndUI::Describe(Fields& fields) {
    GameUIBase::Describe(fields);
    fields("_musicNameText", _musicNameText);
    fields("_scoreDescText", _scoreDescText);
    fields("_scoreNumText", _scoreNumText);
    fields("_newRecordText", _newRecordText);
    fields("_newRecordObject", _newRecordObject);
    fields("_starEffects", _starEffects);
    fields("_starDuration", _starDuration);
    fields("_coinWidget", _coinWidget);
    fields("_musicListTrans", _musicListTrans);
    fields("_musicItemTemplate", _musicItemTemplate);
    fields("_homeButton", _homeButton);
    fields("_nextButton_C", _nextButton_C);
    fields("_retryButton_C", _retryButton_C);
    fields("_nextButton_R", _nextButton_R);
    fields("_retryButton_R", _retryButton_R);
    fields("_nextButtonText", _nextButtonText);
    fields("_nextButtonTextTrans", _nextButtonTextTrans);
    fields("_retryButtonText", _retryButtonText);
    fields("_adsIcon_C", _adsIcon_C);
    fields("_adsIcon_R", _adsIcon_R);
    fields("_coinIcon_C", _coinIcon_C);
    fields("_coinIcon_R", _coinIcon_R);
    fields("_coinAmount_C", _coinAmount_C);
    fields("_coinAmount_R", _coinAmount_R);
}

void GameplayEndUI::OnInit() {
    _assetLoader = Game::GetAssetManager().CreateAssetLoader();
    // A negative count in the config is raised to 0 before it sizes the pool.
    const int room = std::max(0, ConfigSimpleAccessor::GetGameConfig().EndUIMaxShowLevelCount());
    _musicItemPool.emplace(_musicListTrans->Owner(), *_musicItemTemplate, room);
}

void GameplayEndUI::OnOpenExtended() {
    const auto params = GetParam<Params>();
    _endType = params.endType;
    _gameplayController = params.gameplayController;
    // Copied while the controller is at hand, for the analytics calls made on the way out.
    _enterType = _gameplayController->GetGameplayParameters().enterType;
    // No song is selected on opening. This has to come before RefreshMusicList, which marks the
    // item whose id matches, or a choice from an earlier opening would show again.
    _currentSelectedMusicId = -1;

    const auto& run = _gameplayController->CurrentGameplayData();
    const int levelId = _gameplayController->Level().Id();
    // Read before CompleteLevel is given the new score, so that the run is compared with the best
    // of earlier runs and not with itself.
    const int previousBest = Levels().GetMaxScoreByLevelId(levelId);
    // The result is null when the run brought no new song, and OpenUI then leaves out that dialog.
    // The list and the price are refreshed after this call, so they reflect what it unlocked.
    const LevelConfigData* unlockNewLevel = Levels().CompleteLevel(levelId, run.Score, run.Progress);

    RefreshMusicList();
    SetMusicName();
    SetScore(run.Score, previousBest);
    RefreshBottom();

    Ads().TryShowInterstitial(InterstitialFor(_endType));
    // The routine takes the progress by value, so it does not depend on the run's data while it
    // waits.
    StartRoutine(OpenUI(run.Progress, unlockNewLevel));
    StartRoutine(DelayToShowBanner());
    Ads().DisplayRewardedEntry(ADAnalytics::Rewarded::Type::AdUnlockNext);
    Ads().DisplayRewardedEntry(ADAnalytics::Rewarded::Type::AdUnlockSettle);
}

void GameplayEndUI::OnCloseExtended() {
    // A closed screen stays active in the cache, and would open its dialogs over whatever came next.
    StopAllRoutines();
    // Reaches the star tweens because PlayAddStar names this screen as their target.
    KillTweens(this);
    audio::LevelMusicPreviewer::Instance().Stop();
    Ads().HideBanner();
}

void GameplayEndUI::OnLocalize(bool) {
    _scoreDescText->SetText("Score");
    _newRecordText->SetText("new record");
    _nextButtonText->SetText("Next");
    _retryButtonText->SetText(Localized(I18NScript::menu_button_retry));
}

void GameplayEndUI::OnAddListener() {
    _coinWidget->onClick.Add(this, &GameplayEndUI::OnClickCoinWidget);
    // An unlock while the screen is open can change what Next costs, so the price marks follow it.
    Levels().OnLevelUnlocked.Add(this, &GameplayEndUI::RefreshNextPrice);
    _retryButton_C->onClick.Add(this, &GameplayEndUI::OnButtonRetry);
    _retryButton_R->onClick.Add(this, &GameplayEndUI::OnButtonRetry);
    _nextButton_C->onClick.Add(this, &GameplayEndUI::OnButtonNext);
    _nextButton_R->onClick.Add(this, &GameplayEndUI::OnButtonNext);
    _homeButton->onClick.Add(this, &GameplayEndUI::OnButtonHome);
}

void GameplayEndUI::OnRemoveListener() {
    _coinWidget->onClick.RemoveAll(this);
    Levels().OnLevelUnlocked.RemoveAll(this);
    for (Button* button : {_retryButton_C, _retryButton_R, _nextButton_C, _nextButton_R, _homeButton}) {
        button->onClick.RemoveAll(this);
    }
}

// What it shows

void GameplayEndUI::SetMusicName() {
    _musicNameText->SetText(_gameplayController->MusicName());
}

void GameplayEndUI::SetScore(int score, int previousBest) {
    _scoreNumText->SetText(std::to_string(score));
    // Only a higher score is a record: 500 against a best of 500 is not.
    _newRecordObject->SetActive(score > previousBest);
}

void GameplayEndUI::RefreshMusicList() {
    // Items are reused, so their handlers are taken off before they go back. Otherwise an item
    // handed out again would carry the old handler beside the new one, and a single click would be
    // handled twice.
    _musicItemPool->ReleaseAll([this](MusicItem& item) {
        item.onStartClicked.RemoveAll(this);
        item.onSelected.RemoveAll(this);
    });

    const config::GameConfig& game = ConfigSimpleAccessor::GetGameConfig();
    // The config rows are kept as pointers. The priority ids and the unlock check are passed
    // along, and the order of the result is the order shown.
    _musicConfigList = SongSuggestions::GetConfigDataList(
        ConfigSimpleAccessor::GetLevelConfig().LevelList(), game.EndUIHighPriorityShowLevelIds(),
        [](int levelId) { return Levels().IsUnlcok(levelId); });
    for (int i = 0; i < std::ssize(_musicConfigList) && i <= game.EndUIMaxShowLevelCount(); ++i) {
        const LevelConfigData& row = *_musicConfigList[i];
        MusicItem& item = _musicItemPool->Get();
        item.Init(row, row.Id() == _currentSelectedMusicId, _assetLoader);
        item.onStartClicked.Add(this, &GameplayEndUI::OnMusicItemStartClicked);
        item.onSelected.Add(this, &GameplayEndUI::OnMusicItemSelected);
    }
    // Puts the list back to its starting position, as it may have been scrolled before.
    _musicListTrans->SetAnchoredPosition({});
}

void GameplayEndUI::UpdateItemSelectionStatus() {
    // Goes over every item in use, so the one selected before loses its mark in the same pass in
    // which the new one gains it.
    for (const Ref<MusicItem>& item : _musicItemPool->ActiveElements()) {
        item->SetIsSelected(item->GetLevelConfigData().Id() == _currentSelectedMusicId);
    }
}

// A win puts Next in the centre and Retry on the right, and any other ending swaps them. A guide
// level hides Home and the right slot, so the player has one way on: Next after a win, Retry
// otherwise.
void GameplayEndUI::RefreshBottom() {
    const bool isGuide = _gameplayController->IsGuideLevel();
    const bool isWin = _endType == GameplayEndType::Win;
    _homeButton->Owner().SetActive(!isGuide);
    _nextButton_C->Owner().SetActive(isWin);
    _retryButton_R->Owner().SetActive(isWin && !isGuide);
    _retryButton_C->Owner().SetActive(!isWin);
    _nextButton_R->Owner().SetActive(!isWin && !isGuide);
    RefreshNextPrice();
}

void GameplayEndUI::RefreshNextPrice() {
    const LevelConfigData& next = GetNextLevel();
    const bool costsAd = PriceOf(next) == SongPrice::Ad;
    const bool costsCoins = PriceOf(next) == SongPrice::Coins;
    // Both slots are updated, whichever is visible, so this does not depend on how RefreshBottom
    // has set the buttons.
    for (GameObject* mark : {_adsIcon_C, _adsIcon_R}) mark->SetActive(costsAd);
    for (GameObject* mark : {_coinIcon_C, _coinIcon_R}) mark->SetActive(costsCoins);
    for (Text* price : {_coinAmount_C, _coinAmount_R}) price->SetText(std::to_string(next.CoinCost()));
    // The caption moves to x = 50 when an icon stands beside it and back to 0 when the song costs
    // neither an ad nor coins. Its height is kept.
    _nextButtonTextTrans->SetAnchoredPosition(
        {costsAd || costsCoins ? CAPTION_SHIFT : 0, _nextButtonTextTrans->AnchoredPosition().y});
}

const LevelConfigData& GameplayEndUI::GetNextLevel() const {
    // Worked out from the level just played on each call and not stored, so the price shown and
    // the song that Next starts come from the same rule.
    return SongSuggestions::GetNextLevel(ConfigSimpleAccessor::GetLevelConfig().LevelList(),
                                         _gameplayController->Level().Id());
}

// The opening sequence

Routine GameplayEndUI::OpenUI(float progress, const LevelConfigData* unlcokNewLevel) {
    // Each step is awaited, so the rating dialog cannot come before the last star, and the new
    // song waits until the rating dialog is closed.
    co_await PlayAddStarAnimation(progress);
    if (ShouldDisplayRateUsUI()) {
        co_await WaitForDialogTurn();
        Routine untilClosed = UIExtension::WaitForClosed(Game::GetUIManager().Open<RateUsUI>());
        co_await untilClosed;
    }
    if (unlcokNewLevel) {
        co_await WaitForDialogTurn();
        co_await OpenNewSongPopUI(*unlcokNewLevel);
    }
}

Routine GameplayEndUI::PlayAddStarAnimation(float progress) {
    // All stars are reset, not just those about to be earned, because a screen from the cache
    // still shows the stars of its last run.
    for (const StarEffect& star : _starEffects) {
        SkeletalAnimUtil::ResetSkeleton(*star.starEffect);
        star.starEffect->Owner().SetActive(false);
        star.starImage->Owner().SetActive(false);
        star.starImage->Owner().SetLocalScale(STAR_START_SCALE);
    }
    const int starCount = Levels().GetStarCount(progress);
    // The wait equals the length of one fall, so the stars land one after another. With three
    // stars and a duration of 0.5 they start at 0, 0.5 and 1, and the last lands at 1.5. The at()
    // throws if more stars are earned than the template has.
    for (int i = 0; i < starCount; ++i) {
        PlayAddStar(_starEffects.at(i));
        co_await WaitForSeconds(_starDuration);
    }
}

void GameplayEndUI::PlayAddStar(const StarEffect& star) {
    star.starEffect->Owner().SetActive(true);
    star.starImage->Owner().SetActive(true);
    // The callbacks hold the star by reference and run after this method has returned, so it must
    // be an element of _starEffects, and that list must not change while they are pending.
    const auto burst = [this, &star] {
        const auto hide = [&star](const SkeletalAnimUtil::Entry&) {
            star.starEffect->Owner().SetActive(false);
        };
        SkeletalAnimUtil::PlayAnimation(star.starEffect, star.effectActiveName, /*loop=*/false, {this, hide});
    };
    // The image shrinks from 1.5 to its normal size, speeding up as it falls, and the burst starts
    // as it lands.
    TweenScale(star.starImage->Owner(), 1, _starDuration)
        .SetEase(Ease::InQuad)
        .SetTarget(this)
        .OnComplete({this, burst});
}

bool GameplayEndUI::ShouldDisplayRateUsUI() const {
    const int winsBetweenAsks = ConfigSimpleAccessor::GetGameConfig().RateUsUIPopLevelComplete();
    // The test for 0 stands before the remainder, so a setting of 0 turns the dialog off and never
    // divides by zero. With a setting of 3 it is due at wins 3, 6 and 9, until the player has
    // rated.
    return _endType == GameplayEndType::Win && !Game::GetModels().GetPlayerModel().IsRated() &&
           winsBetweenAsks != 0 && Levels().WinLevelCount() % winsBetweenAsks == 0;
}

Routine GameplayEndUI::OpenNewSongPopUI(const LevelConfigData& unlcokNewLevel) {
    // The reward dialog is handed this screen's Close, so it can end the screen as well. The
    // routine returned finishes when the dialog has closed.
    return UIExtension::WaitForClosed(
        MusicRewardUI::Open(unlcokNewLevel.Id(), {this, &GameplayEndUI::Close}));
}

Routine GameplayEndUI::DelayToShowBanner() {
    // The fail screen closes after this one has opened, and takes its own banner away.
    co_await NextFrame();
    Ads().ShowBanner(ADAnalytics::Banner::Type::AdSettle);
}

// The ways on

void GameplayEndUI::OnButtonNext() {
    // Close is passed as a callback and not called here, because the song may first have to be
    // paid for. The remaining arguments tell the ad and the analytics that the click came from
    // Next.
    HomeContent::HandleMusicItemClick(
        *this, GetNextLevel(), {this, &GameplayEndUI::Close}, ADAnalytics::Rewarded::Type::AdUnlockNext,
        GameAnalytics::LevelUnlock::UnlockScene::FinishNext, Level::EnterLevelType::Next,
        GameAnalytics::Prop::ItemUseScene::EndUINextLevel);
    Level::QuitGameplayEndUI(Level::QuitGameType::NextLevel, _enterType);
}

void GameplayEndUI::OnButtonRetry() {
    // Closing comes before the reset, so the preview, the banner and the pending dialogs are gone
    // before the level starts over.
    Close();
    _gameplayController->ResetLevel();
    Level::QuitGameplayEndUI(Level::QuitGameType::Retry, _enterType);
}

void GameplayEndUI::OnButtonHome() {
    // The same order as for Retry: this screen is closed before the home state is entered.
    Close();
    state::HomeState::Enter();
    Level::QuitGameplayEndUI(Level::QuitGameType::Home, _enterType);
}

void GameplayEndUI::OnClickCoinWidget() {
    GetCoinUI::Open();
}

void GameplayEndUI::OnMusicItemStartClicked(MusicItem& item) {
    // Starting a song selects it first, so the mark and the preview are on that song even if it
    // still has to be paid for.
    OnMusicItemSelected(item);
    HomeContent::HandleMusicItemClick(
        *this, item.GetLevelConfigData(), {this, &GameplayEndUI::Close},
        ADAnalytics::Rewarded::Type::AdUnlockSettle, GameAnalytics::LevelUnlock::UnlockScene::FinishList,
        Level::EnterLevelType::Settle, GameAnalytics::Prop::ItemUseScene::EndUIUnlockLevel);
    Level::QuitGameplayEndUI(Level::QuitGameType::SelectLevel, _enterType);
}

void GameplayEndUI::OnMusicItemSelected(MusicItem& item) {
    const LevelConfigData& row = item.GetLevelConfigData();
    // Set before UpdateItemSelectionStatus, which compares each item with this id.
    _currentSelectedMusicId = row.Id();
    audio::LevelMusicPreviewer::Instance().Play(row);
    UpdateItemSelectionStatus();
}

}  // namespace game::ui
