#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/skeleton_graphic.h"
#include "game/analytics/game_analytics.h"
#include "game/ui/game_ui_base.h"
#include "game/ui/home/content/music_item.h"
#include "zelkan/asset/asset_loader.h"
#include "zelkan/pool/component_pool.h"

namespace game::gameplay {
class GameplayController;
enum class GameplayEndType;
}  // namespace game::gameplay

namespace game::ui {

class PropWidget;

/// The screen after every run. It records the run, shows its score and stars, and leads on to the next song,
/// another try, a suggested song or home.
class GameplayEndUI : public GameUIBase {
public:
    struct Params {
        gameplay::GameplayEndType endType{};
        engine::Ref<gameplay::GameplayController> gameplayController;
    };

    struct StarEffect {
        engine::Ref<engine::Image> starImage;
        engine::Ref<engine::SkeletonGraphic> starEffect;  ///< The burst as it lands...
        std::string effectActiveName;                     ///< ...and that animation's name.

        void Describe(engine::Fields& fields);
    };

    static GameplayEndUI& Open(gameplay::GameplayEndType endType,
                               gameplay::GameplayController& gameplayController);

    void Describe(engine::Fields& fields) override;

private:
    void OnInit() override;
    void OnOpenExtended() override;
    void OnCloseExtended() override;
    void OnLocalize(bool fromLanguageChange) override;
    void OnAddListener() override;
    void OnRemoveListener() override;

    void SetMusicName();
    void SetScore(int score, int previousBest);
    void RefreshMusicList();
    void UpdateItemSelectionStatus();
    void RefreshBottom();
    void RefreshNextPrice();
    const config::LevelConfigData& GetNextLevel() const;

    /// The stars, then whichever dialogs are due. It stops when the screen closes.
    engine::Routine OpenUI(float progress, const config::LevelConfigData* unlcokNewLevel);
    engine::Routine PlayAddStarAnimation(float progress);
    void PlayAddStar(const StarEffect& star);
    bool ShouldDisplayRateUsUI() const;
    engine::Routine OpenNewSongPopUI(const config::LevelConfigData& unlcokNewLevel);
    engine::Routine DelayToShowBanner();

    void OnButtonNext();
    void OnButtonRetry();
    void OnButtonHome();
    void OnClickCoinWidget();
    void OnMusicItemStartClicked(MusicItem& item);
    void OnMusicItemSelected(MusicItem& item);

    engine::Ref<engine::Text> _musicNameText, _scoreDescText, _scoreNumText, _newRecordText;
    engine::Ref<engine::GameObject> _newRecordObject;
    std::vector<StarEffect> _starEffects;
    float _starDuration = 0;  ///< Of one star's fall, after which the next begins.
    engine::Ref<PropWidget> _coinWidget;
    engine::Ref<engine::RectTransform> _musicListTrans;
    engine::Ref<MusicItem> _musicItemTemplate;

    // The bottom row has a slot in the centre and one on the right, each for Next or Retry.
    engine::Ref<engine::Button> _homeButton, _nextButton_C, _retryButton_C, _nextButton_R, _retryButton_R;
    engine::Ref<engine::Text> _nextButtonText, _retryButtonText, _coinAmount_C, _coinAmount_R;
    engine::Ref<engine::GameObject> _adsIcon_C, _adsIcon_R, _coinIcon_C, _coinIcon_R;
    engine::Ref<engine::RectTransform> _nextButtonTextTrans;

    gameplay::GameplayEndType _endType{};
    engine::Ref<gameplay::GameplayController> _gameplayController;
    analytics::GameAnalytics::Level::EnterLevelType
        _enterType{};  ///< Kept, as the way on may end the controller.
    zelkan::asset::AssetLoader _assetLoader;
    std::optional<zelkan::pool::ComponentPool<MusicItem>> _musicItemPool;
    int _currentSelectedMusicId = -1;
    std::vector<const config::LevelConfigData*> _musicConfigList;
};

}  // namespace game::ui
