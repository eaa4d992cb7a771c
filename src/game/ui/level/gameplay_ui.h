#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/config/role_config.h"
#include "game/config/theme_config.h"
#include "game/ui/game_ui_base.h"
#include "game/ui/level/combo_feedback.h"

namespace game::gameplay {
class GameplayController;
}

namespace game::ui {

class ClickPointUI;
class PropWidget;
class RoleHorizontalScrollView;
class ThemeHorizontalScrollView;

/// The screen over a level, from its load to its end: the start area, the display of a run, and two shops
/// that try out a theme or a role on the track itself.
///
///     ThemeShop ◄─► Ready ─► Playing ◄─► Restart
///         ▲           ▲
///         └► RoleShop ┘
class GameplayUI : public GameUIBase {
public:
    enum class GameplayUIState { Ready, Playing, Restart, ThemeShop, RoleShop };

    struct Params {
        engine::Ref<gameplay::GameplayController> gameplayController;
    };

    static GameplayUI& Open(gameplay::GameplayController& gameplayController);

    void SetMusicName(std::string_view name);
    /// Fills the bar to `percent`, from 0 to 1, and lights the stars that it has passed.
    void UpdateStar(float percent);
    /// Shows the lives beyond the present one.
    void UpdateHp(int hp);
    void EnableInvincible(bool enabled);
    void UpdateInvincibleTime(int leftSeconds);
    /// Shows the `number`th Perfect in a row, or a Great.
    void SetCombo(bool isPrefact, int number) { _comboFeedback.SetCombo(isPrefact, number); }

    /// Waits for the press that starts another run.
    void ResetLevel();
    /// Waits for the press that takes up the run again.
    void Revive();

    void Describe(engine::Fields& fields) override;

private:
    // gameplay_ui.cpp
    void OnInit() override;
    void OnOpenExtended() override;
    void OnCloseExtended() override;
    void OnLocalize(bool fromLanguageChange) override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void Update() override;

    void ChangeUIState(GameplayUIState state);
    void RefreshUI();
    bool IsGuideLevel() const;
    void OnButtonStart();
    void OnButtonPause();
    void OnButtonAddLife();

    // gameplay_ui_shops.cpp
    void SetUpShops();
    /// Enters a shop, or Ready, and slides the two shop buttons to match.
    void ChangeShop(GameplayUIState state);
    void RefreshBottomButtons();
    template <class Row>
    void ShowOffer(const Row& row, bool isUnlocked, bool isCurrent);
    /// Leaves either shop, and undoes what was only tried out.
    void QuitShop();
    void QuitThemeShop();
    void QuitRoleShop();
    void OpenGetCoin();

    void OnButtonThemeShop();
    void ShowCurThemeItem();
    void OnShowThemeChanged(const config::ThemeConfig::Row* row);
    void TryOutShownTheme();
    void OnSelectTheme();
    void OnUnlockThemeAds();
    void OnUnlockThemeCoin();
    void UnlockTheme(int id);
    void UseTheme(int id);

    void OnButtonRoleShop();
    void ShowCurRoleItem();
    void OnShowRoleChanged(const config::RoleConfig::Row* row);
    void OnSelectRole();
    void OnUnlockRoleAds();
    void OnUnlockRoleCoin();
    void UnlockRole(int id);
    void UseRole(int id);

    // During a run
    engine::Ref<engine::Button> _pauseButton;
    engine::Ref<engine::GameObject> _progressGo, _hpGo, _invincibleActiveGo;
    engine::Ref<engine::Text> _musicNameText, _hpAmount, _invincibleCountdownText;
    engine::Ref<engine::Image> _progressBar;
    /// The lit face of each star; the star itself is its parent.
    std::vector<engine::Ref<engine::GameObject>> _stars;
    ComboFeedback _comboFeedback;

    // Before it
    engine::Ref<engine::GameObject> _readyPanel;
    engine::Ref<engine::Text> _guideText, _addHpValueText;
    engine::Ref<ClickPointUI> _startButton;
    engine::Ref<engine::Button> _addHpButton;

    // The shops
    engine::Ref<PropWidget> _coinWidget;
    engine::Ref<ThemeHorizontalScrollView> _themeScroll;
    engine::Ref<RoleHorizontalScrollView> _roleScroll;
    engine::Ref<engine::RectTransform> _themeButtonRect, _roleButtonRect;
    engine::Ref<engine::Button> _themeButton, _roleButton;
    engine::Ref<engine::GameObject> _themeRedpoint, _roleRedpoint;  ///< Hidden: nothing calls for them yet.
    engine::Ref<engine::GameObject> _bottomPanel, _chooseButtonGo;
    engine::Ref<engine::Button> _backButton, _selectButton, _unlockButtonAds, _unlockButtonCoin;
    engine::Ref<engine::Text> _selectButtonText, _unlockButtonText, _coinCostAmountText;

    engine::Ref<gameplay::GameplayController> _gameplayController;
    GameplayUIState _uiState = GameplayUIState::Ready;
    bool _isResurrection = false;  ///< The next press takes up the run again.
    bool _canAddHp = false;        ///< The offer of extra lives stands.
    bool _invincibleEnable = false;
    const config::ThemeConfig::Row* _themeConfigData = nullptr;  ///< What the open shop shows.
    /// The theme shop's card in the middle is to go on the track once the cards rest.
    bool _isThemeToTryOut = false;
    const config::RoleConfig::Row* _roleConfigData = nullptr;
};

}  // namespace game::ui
