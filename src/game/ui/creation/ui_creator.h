#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "zelkan/asset/asset_loader.h"
#include "zelkan/ui/ui_base.h"
#include "zelkan/ui/ui_creator.h"

namespace game::ui {

/// Makes screens from their templates and stacks them on their layers. A closed screen is never destroyed: it
/// waits out of view until a screen of exactly its class is wanted again.
class UICreator : public zelkan::ui::IUICreator {
public:
    /// How much nearer each screen stands than the one below it.
    static constexpr float Z_AXIS_DELTA = 1;

    UICreator(zelkan::asset::AssetLoader assetLoader, size_t capacity);

    zelkan::ui::UIBase& GetUIInstance(const std::type_info& type, std::string_view assetPath) override;
    void ReleaseUIInstance(zelkan::ui::UIBase& ui) override;

    /// A new screen, from the table's template when the path is empty. Raises std::runtime_error when the
    /// template holds no such screen.
    zelkan::ui::UIBase& Create(const std::type_info& type, engine::GameObject& parent,
                               std::string_view assetPath);

private:
    /// Null when none is waiting.
    zelkan::ui::UIBase* TakeCached(const std::type_info& type);

    zelkan::asset::AssetLoader _assetLoader;
    std::vector<engine::Ref<zelkan::ui::UIBase>> _uiCacheList;  ///< Oldest first.
    /// The class that each explicit path turned out to hold.
    std::unordered_map<std::string, const std::type_info*> _uiTypeMap;
};

}  // namespace game::ui
