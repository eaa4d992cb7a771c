#pragma once

#include <optional>
#include <string>
#include <vector>
#include "engine/scene/routine.h"
#include "engine/ui/input_field.h"
#include "game/ui/game_ui_base.h"
#include "game/ui/home/content/music_item.h"
#include "game/ui/search/title_item.h"
#include "zelkan/asset/asset_loader.h"
#include "zelkan/pool/component_pool.h"

namespace game::ui {

class VirtualScrollRect;

/// Finds songs by name or artist as the player types, and lists the popular ones below them.
class MusicSearchUI : public GameUIBase {
public:
    /// One row of the result: a song, or a heading.
    struct ItemData {
        explicit ItemData(const config::LevelConfigData& level) : levelConfigData(&level) {}
        explicit ItemData(std::string_view titleKey) : isTitleElement(true), titleName(titleKey) {}

        bool operator==(const ItemData&) const = default;

        bool isTitleElement = false;
        std::string titleName;  ///< A localisation key.
        const config::LevelConfigData* levelConfigData = nullptr;
    };

    /// Appends the rows for that text.
    static void CalculateItemListWithInput(std::string_view input, std::vector<ItemData>& list);

    void Describe(engine::Fields& fields) override;

private:
    void OnInit() override;
    void OnOpenExtended() override;
    void OnCloseExtended() override;
    void OnLocalize(bool fromLanguageChange) override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void Update() override;

    /// Leaves the list, and how far it is scrolled, alone when the result is the same.
    void UpdateSearchResult(std::string_view input);
    engine::Vec2 GetItemSize(int index) const;
    engine::RectTransform& GetItem(int index);
    void ReleaseItem(int index, engine::RectTransform& instance);

    engine::Routine HoldTapsWhileRowsSlideIn();
    void OnInputChanged() { _inputChanged = true; }
    void OnButtonClear();
    void OnItemStartClicked(MusicItem& item);

    engine::Ref<VirtualScrollRect> _virtualScrollRect;
    engine::Ref<MusicItem> _musicItemTemplate;
    engine::Ref<TitleItem> _titleItemTemplate;
    engine::Ref<engine::InputField> _inputField;
    engine::Ref<engine::Text> _textButtonClose;
    engine::Ref<engine::Button> _buttonClear, _buttonClose;
    float _updateInterval = 0;  ///< Seconds from a change of the text to its search.

    std::vector<ItemData> _itemDataList;
    zelkan::asset::AssetLoader _assetLoader;
    std::optional<zelkan::pool::ComponentPool<MusicItem>> _musicItemPool;
    std::optional<zelkan::pool::ComponentPool<TitleItem>> _titleItemPool;
    bool _inputChanged = false;
    float _timer = 0;
};

}  // namespace game::ui
