// GameplayUI: its states, and the display of a run.

#include "game/ui/level/gameplay_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "game/ad/ad_model.h"
#include "game/config/config_simple_accessor.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/generated/i18n_script.h"
#include "game/model/models.h"
#include "game/ui/component/click_point_ui.h"
#include "game/ui/component/prop_widget.h"
#include "game/ui/level/gameplay_pause_ui.h"
#include "game/ui/localized.h"
#include "game/ui/shop/role_horizontal_scroll_view.h"
#include "game/ui/shop/theme_horizontal_scroll_view.h"
#include "zelkan/ui/ui_manager.h"

namespace game::ui {

using namespace engine;
using ad::ADAnalytics;
using config::ConfigSimpleAccessor;
using gameplay::GameplayController;
using enum GameplayUI::GameplayUIState;

REGISTER_COMPONENT(GameplayUI);

GameplayUI& GameplayUI::Open(GameplayController& gameplayController) {
    return Game::GetUIManager().Open<GameplayUI>({.gameplayController = gameplayController});
}

void GameplayUI::Describe(Fields& fields) {
    GameUIBase::Describe(fields);
    // The combo display adds its own fields to this screen's set.
    _comboFeedback.Describe(fields);
    fields("_pauseButton", _pauseButton);
    fields("_progressGo", _progressGo);
    fields("_musicNameText", _musicNameText);
    fields("_progressBar", _progressBar);
    fields("_stars", _stars);
    fields("_hpGo", _hpGo);
    fields("_hpAmount", _hpAmount);
    fields("_invincibleActiveGo", _invincibleActiveGo);
    fields("_invincibleCountdownText", _invincibleCountdownText);
    fields("_readyPanel", _readyPanel);
    fields("_guideText", _guideText);
    fields("_startButton", _startButton);
    fields("_addHpButton", _addHpButton);
    fields("_addHpValueText", _addHpValueText);
    fields("_coinWidget", _coinWidget);
    fields("_themeScroll", _themeScroll);
    fields("_roleScroll", _roleScroll);
    fields("_themeButtonRect", _themeButtonRect);
    fields("_roleButtonRect", _roleButtonRect);
    fields("_themeButton", _themeButton);
    fields("_roleButton", _roleButton);
    fields("_themeRedpoint", _themeRedpoint);
    fields("_roleRedpoint", _roleRedpoint);
    fields("_bottomPanel", _bottomPanel);
    fields("_chooseButtonGo", _chooseButtonGo);
    fields("_backButton", _backButton);
    fields("_selectButton", _selectButton);
    fields("_unlockButtonAds", _unlockButtonAds);
    fields("_unlockButtonCoin", _unlockButtonCoin);
    fields("_selectButtonText", _selectButtonText);
    fields("_unlockButtonText", _unlockButtonText);
    fields("_coinCostAmountText", _coinCostAmountText);
}

void GameplayUI::OnInit() {
    _comboFeedback.Init();
    // Each star stands on the progress bar at the progress that wins it.
    const auto percentages = ConfigSimpleAccessor::GetGameConfig().StarPercentage();
    // Goes by the shorter list: a star without a percentage keeps its place, and a percentage
    // without a star is ignored.
    for (size_t i = 0; i < std::min(_stars.size(), percentages.size()); ++i) {
        RectTransform& star = RectTransform::Of(*_stars[i]->Parent());
        // Both anchors get this one point, so the star moves with the width of the bar but isn't
        // stretched by it. A percentage of 0.5 puts it in the middle; the height stays as it was
        // laid out.
        const Vec2 at(percentages[i], star.AnchorMin().y);
        star.SetAnchors(at, at);
    }
}

void GameplayUI::OnOpenExtended() {
    // Has to be set before `ResetLevel`, whose refresh asks the controller whether this is the
    // tutorial level.
    _gameplayController = GetParam<Params>().gameplayController;
    // Cleared before the refresh in `ResetLevel`, which shows or hides the marker by this flag.
    _invincibleEnable = false;
    SetUpShops();
    ResetLevel();

    using enum ADAnalytics::Rewarded::Type;
    for (const auto entry : {AdThemeStore, AdRoleStore, AdGetMoreLife}) {
        Game::GetModels().GetADModel().DisplayRewardedEntry(entry);
    }
}

void GameplayUI::OnCloseExtended() {
    // The slides of the shop buttons carry this screen as their target, so this ends them.
    KillTweens(this);
    // Theme changes begun from the shops run as routines of this screen, and one may still be
    // under way.
    StopAllRoutines();
    _comboFeedback.ClearComboNodePool(true);
    // Not by way of `ChangeUIState`, which would report a banner that nobody sees.
    _uiState = Ready;
    RefreshUI();
    // In `Ready` neither shop's branch applies, so this just takes the shop listeners off the
    // bottom buttons, which `OnRemoveListener` doesn't cover.
    RefreshBottomButtons();
    Game::GetModels().GetADModel().HideBanner();
}

void GameplayUI::OnLocalize(bool) {
    _guideText->SetText(Localized(I18NScript::tutorial_txt));
    _selectButtonText->SetText("Select");
    _unlockButtonText->SetText("Unlock");
    _addHpValueText->SetText(fmt::format("+{}", ConfigSimpleAccessor::GetGameConfig().AddHPbyAds()));
}

// The four buttons of the bottom bar are left out, because their listeners depend on which shop is
// open. `RefreshBottomButtons` binds them.
void GameplayUI::OnAddListener() {
    _themeScroll->OnShowThemeChanged.Add(this, &GameplayUI::OnShowThemeChanged);
    _roleScroll->OnShowRoleChanged.Add(this, &GameplayUI::OnShowRoleChanged);
    _coinWidget->onClick.Add(this, &GameplayUI::OpenGetCoin);
    _startButton->OnClickDown.Add(this, &GameplayUI::OnButtonStart);
    _pauseButton->onClick.Add(this, &GameplayUI::OnButtonPause);
    _themeButton->onClick.Add(this, &GameplayUI::OnButtonThemeShop);
    _roleButton->onClick.Add(this, &GameplayUI::OnButtonRoleShop);
    _addHpButton->onClick.Add(this, &GameplayUI::OnButtonAddLife);
}

void GameplayUI::OnRemoveListener() {
    _themeScroll->OnShowThemeChanged.RemoveAll(this);
    _roleScroll->OnShowRoleChanged.RemoveAll(this);
    _coinWidget->onClick.RemoveAll(this);
    _startButton->OnClickDown.RemoveAll(this);
    for (Button* button : {_pauseButton, _themeButton, _roleButton, _addHpButton})
        button->onClick.RemoveAll(this);
}

void GameplayUI::Update() {
    _comboFeedback.Update(Time::DeltaTime());
    // Asked every frame, as the try-out waits until the cards rest and the finger is up.
    TryOutShownTheme();
}

void GameplayUI::ResetLevel() {
    _isResurrection = false;
    _canAddHp = true;
    _comboFeedback.ResetCombo();
    // Comes last, because the refresh inside it reads `_canAddHp` to choose between the offer of
    // lives and the display of lives.
    ChangeUIState(Ready);
}

// Leaves `_canAddHp` alone, unlike `ResetLevel`: the offer of lives belongs to `Ready` and stays
// hidden in `Restart`.
void GameplayUI::Revive() {
    _isResurrection = true;
    _comboFeedback.ResetCombo();
    ChangeUIState(Restart);
}

void GameplayUI::ChangeUIState(GameplayUIState state) {
    // Stored first, since both refreshes take the state from this field.
    _uiState = state;
    RefreshUI();
    RefreshBottomButtons();

    ad::ADModel& ads = Game::GetModels().GetADModel();
    // Each entry into `Ready` asks for the banner, a return from a shop included; the other states
    // and the tutorial hide it.
    if (state == Ready && !IsGuideLevel()) {
        ads.ShowBanner(ADAnalytics::Banner::Type::AdStart);
    } else {
        ads.HideBanner();
    }
}

// Works out what is visible from the state and flags alone, not from the state before, so it can
// be called again without a change of state, as `OnButtonAddLife` does. The one exception is the
// waking progress bar.
void GameplayUI::RefreshUI() {
    const bool isGuide = IsGuideLevel();
    const bool isReady = _uiState == Ready;
    const bool isPlaying = _uiState == Playing;
    const bool isWaiting = isReady || _uiState == Restart;
    const bool isInShop = _uiState == ThemeShop || _uiState == RoleShop;

    _startButton->Owner().SetActive(isWaiting);
    _readyPanel->SetActive(isWaiting);
    _addHpButton->Owner().SetActive(!isGuide && isReady && _canAddHp);

    _pauseButton->Owner().SetActive(isPlaying && !isGuide);
    // Has to be read before the next line activates the bar, or it would always be false.
    const bool isProgressWaking = isPlaying && !_progressGo->IsActiveSelf();
    _progressGo->SetActive(isPlaying);
    // A star pops in with sparks as it wakes. One that was won before the bar was hidden, as it is while a
    // revived run waits, is shown as it was.
    if (isProgressWaking) {
        for (const Ref<GameObject>& star : _stars) {
            if (!star->IsActiveSelf()) continue;
            for (Animator* animator : star->GetComponentsInChildren<Animator>())
                animator->Play(animator->CurrentState(), 1);
        }
    }
    _comboFeedback.SetVisible(isPlaying);
    // Lives are also shown before the run once the offer has been taken, so the player sees what
    // the ad brought.
    _hpGo->SetActive(isPlaying || (isReady && !_canAddHp));
    _invincibleActiveGo->SetActive(_invincibleEnable);

    _themeButton->Owner().SetActive(!isGuide && (isReady || isInShop));
    _roleButton->Owner().SetActive(!isGuide && (isReady || isInShop));
    _coinWidget->Owner().SetActive(isInShop);
    _bottomPanel->SetActive(isInShop);
    _themeScroll->Owner().SetActive(_uiState == ThemeShop);
    _roleScroll->Owner().SetActive(_uiState == RoleShop);
}

bool GameplayUI::IsGuideLevel() const {
    return _gameplayController->IsGuideLevel();
}

// One press area serves both starts. `Revive` sets `_isResurrection` and `ResetLevel` clears it,
// and that alone decides whether the old run goes on or a new one begins.
void GameplayUI::OnButtonStart() {
    if (_isResurrection) {
        _gameplayController->ReviveStart();
    } else {
        _gameplayController->StartRun();
    }
    ChangeUIState(Playing);
}

void GameplayUI::OnButtonPause() {
    // The listeners below belong to the controller and hold a plain pointer to it, so they don't
    // reach through this screen when they fire.
    GameplayController* controller = &*_gameplayController;
    controller->Pause();
    GameplayPauseUI& screen = Game::GetUIManager().Open<GameplayPauseUI>();
    screen.OnResume.Add(controller, &GameplayController::Resume);
    screen.OnQuit.Add(controller,
                      [controller] { controller->CompleteLevel(gameplay::GameplayEndType::GiveUp); });
}

void GameplayUI::OnButtonAddLife() {
    // The offer holds until an ad has been earned, then stays away until `ResetLevel`. An ad
    // broken off changes nothing, and the button can be pressed again.
    const auto onAdClosed = [this](bool isEarned) {
        if (!isEarned) return;
        _canAddHp = false;
        // The state hasn't changed, but this hides the button and brings up the display of lives.
        RefreshUI();
        _gameplayController->AddLife(ConfigSimpleAccessor::GetGameConfig().AddHPbyAds());
    };
    Game::GetModels().GetADModel().ShowReward_AddHp({this, onAdClosed});
}

void GameplayUI::SetMusicName(std::string_view name) {
    _musicNameText->SetText(name);
}

void GameplayUI::UpdateStar(float percent) {
    _progressBar->SetFillAmount(percent);
    const int starCount = GameplayController::GetStarCount(percent);
    // Sets every star, so a lower percentage also puts stars out. With a count of 2, stars 0 and 1
    // are lit and star 2 is dark.
    for (int i = 0; i < std::ssize(_stars); ++i) _stars[i]->SetActive(i < starCount);
}

void GameplayUI::UpdateHp(int hp) {
    // The present life isn't counted: 3 lives show as "x2", while 1 or fewer show as "0".
    _hpAmount->SetText(hp > 1 ? fmt::format("x{}", hp - 1) : "0");
}

void GameplayUI::EnableInvincible(bool enabled) {
    // Kept as well as shown, because `RefreshUI` sets the marker from this field at each change of
    // state.
    _invincibleEnable = enabled;
    _invincibleActiveGo->SetActive(enabled);
}

void GameplayUI::UpdateInvincibleTime(int leftSeconds) {
    _invincibleCountdownText->SetText(std::to_string(leftSeconds));
}

}  // namespace game::ui
