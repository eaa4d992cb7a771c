#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/config/level_config.h"
#include "zelkan/config/serialized_dictionary.h"

namespace zelkan::asset {
class AssetLoader;
}

namespace game::ui {

/// One song in a list: on the home page, in the search and on the end screen.
class MusicItem : public engine::UIComponent {
public:
    engine::Event<MusicItem&> onSelected;
    engine::Event<MusicItem&> onStartClicked;

    /// Only after `Init`.
    const config::LevelConfigData& GetLevelConfigData() const;

    bool IsSelected() const;
    void SetIsSelected(bool isSelected);

    /// Shows the song, with its cover from `assetLoader`.
    void Init(const config::LevelConfigData& levelConfigData, bool isSelected,
              zelkan::asset::AssetLoader& assetLoader);
    /// Ends the entry animation, whose callback then never runs.
    void UnInit();
    /// Slides and fades the row in.
    void PlayEntryAnimation(engine::Action<> callback = {});
    float EntryAnimationDuration() const { return _entryAnimationDuration; }

    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnButtonLike();
    void OnButtonStart() { onStartClicked(*this); }
    void OnButtonSelect() { onSelected(*this); }
    void OnLevelUnlocked(int levelId);

    void RefreshLike();
    void RefreshDifficulty();
    void RefreshBestStars();
    void RefreshTag();
    void RefreshStartButton();

    engine::Ref<engine::CanvasGroup> _content;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _textName, _textAlbum, _textButton, _textLabelTag;
    engine::Ref<engine::Text> _textDifficultyNormal, _textDifficultyHard, _textDifficultyExpert;
    zelkan::config::SerializedDictionary<config::LevelDifficulyType, engine::Ref<engine::GameObject>>
        _labelDifficulties;
    engine::Ref<engine::GameObject> _checkSelected, _checkLike, _checkLock, _labelTag;
    engine::Ref<engine::GameObject> _bestStarContent;
    std::vector<engine::Ref<engine::GameObject>> _bestStars;
    engine::Ref<engine::GameObject> _buttonStartHighlight, _buttonLabelCoin, _buttonLabelAd;
    engine::Ref<engine::Button> _buttonLike, _buttonStart, _buttonSelect;
    float _entryAnimationDuration = 0;

    const config::LevelConfigData* _levelConfigData = nullptr;
};

}  // namespace game::ui
