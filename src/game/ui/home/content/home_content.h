#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/button.h"
#include "game/ad/ad_analytics.h"
#include "game/analytics/game_analytics.h"
#include "game/ui/game_ui_base.h"
#include "game/ui/home/content/music_group_config.h"
#include "game/ui/home/content/music_item.h"
#include "zelkan/asset/asset_loader.h"
#include "zelkan/pool/component_pool.h"

namespace game::ui {

class MusicPreview;
class RecommendMusicGraphic;
class TaskGraphic;
class VirtualScrollRect;

namespace content {
class Tab;
}

/// The song page of the home screen: the song that is playing, a recommendation, the star task, and the songs
/// in four groups.
class HomeContent : public GameUIBase {
public:
    /// The one place where a song is played or unlocked. An unlocked or free song is entered at once. Any
    /// other is paid for, with coins or an ad, and then offered in the new-song dialog; an ad's reward that
    /// comes after `screen` was left only unlocks the song. `onLevelEnteredCallback` runs once the level has
    /// been entered, by either way.
    static void HandleMusicItemClick(const zelkan::ui::UIBase& screen, const config::LevelConfigData& data,
                                     engine::Action<> onLevelEnteredCallback,
                                     ad::ADAnalytics::Rewarded::Type type,
                                     analytics::GameAnalytics::LevelUnlock::UnlockScene unlockScene,
                                     analytics::GameAnalytics::Level::EnterLevelType enterType,
                                     analytics::GameAnalytics::Prop::ItemUseScene useScene);

    void Describe(engine::Fields& fields) override;

private:
    void OnInit() override;
    void OnOpenExtended() override;
    void OnCloseExtended() override;
    void OnLocalize(bool) override {}
    void OnAddListener() override;
    void OnRemoveListener() override;
    void Update() override;

    void SwitchMusicGroup(int index);
    VirtualScrollRect& CurrentList() const;
    engine::RectTransform& GetItem(int index);
    void ReleaseItem(engine::RectTransform& instance);
    void SelectMusic(const config::LevelConfigData& data);
    void UpdateRecommendMusicGraphic();
    void UpdateTaskGraphic();

    void OnItemSelected(MusicItem& item);
    void OnItemStartClicked(MusicItem& item);
    void OnRecommendClick(const config::LevelConfigData& data);
    void OnTaskClaim();
    void OnTaskGoto();
    void OnTabClick(int index);
    void OnButtonSearch();
    void OnButtonMoveToTop();
    void OnLevelUnlocked();
    void OnScreenClosed(zelkan::ui::UIBase& screen);

    engine::Ref<MusicPreview> _musicPreview;
    engine::Ref<RecommendMusicGraphic> _recommendMusic;
    engine::Ref<TaskGraphic> _taskGraphic;
    engine::Ref<engine::Button> _buttonSearch, _buttonMoveToTop;
    std::vector<engine::Ref<content::Tab>> _tabs;
    std::vector<engine::Ref<VirtualScrollRect>> _virtualScrollRects;  ///< One for each group.
    engine::Ref<MusicItem> _itemTemplate;
    engine::Ref<engine::GameObject> _emptyHint;  ///< Shown in place of a group that has no songs.

    zelkan::asset::AssetLoader _assetLoader;
    std::vector<std::shared_ptr<MusicGroupConfig>> _musicGroupConfigs;
    std::shared_ptr<MusicGroupConfig_Favorite> _favoriteGroupConfig;
    std::optional<zelkan::pool::ComponentPool<MusicItem>> _itemPool;
    int _currentGroupIndex = -1;
    int _currentSelectedMusicId = -1;
    const config::LevelConfigData* _currentSelectedLevelConfigData = nullptr;
};

}  // namespace game::ui
