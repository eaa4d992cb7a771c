/*
 * Finds a screen's prefab path and layer by the name of its class. Both getters go through
 * DefineOf, which looks the name up in one constant table and throws if it is absent.
 */
#include "game/ui/creation/ui_config.h"

#include <stdexcept>
#include "engine/core/names.h"

namespace game::ui {

using namespace engine;

namespace {

// The path follows from the name, so HomeUI is loaded from Prefab/UI/HomeUI and the two must be
// renamed together.
std::pair<const std::string, UIConfig::UIDefine> Row(const std::string& screen, UILayerType layer) {
    return {screen, {"Prefab/UI/" + screen, layer}};
}

const UIConfig::UIDefine& DefineOf(const std::type_info& type) {
    const auto found = UIConfig::UIDefines().find(TypeName(type));
    if (found == UIConfig::UIDefines().end())
        throw std::out_of_range("the screen table has no " + TypeName(type));
    return found->second;
}

}  // namespace

const std::map<std::string, UIConfig::UIDefine>& UIConfig::UIDefines() {
    using enum UILayerType;
    // Built at the first call and kept until the program ends, so the references that the getters
    // return stay valid. Each key must equal what TypeName gives for the class.
    static const std::map<std::string, UIDefine> DEFINES{
        Row("ToastUI", Highest),        Row("LoadingUI", Highest),           Row("HomeUI", Standard),
        Row("MusicAdjustUI", High),     Row("MusicSearchUI", High),          Row("GetCoinUI", High),
        Row("CoinRewardUI", High),      Row("RoleRewardUI", High),           Row("MusicRewardUI", High),
        Row("RateUsUI", Highest),       Row("ItemCollectAnimationUI", High), Row("GuideUI", Highest),
        Row("LevelLoadingUI", Highest), Row("GameplayUI", Standard),         Row("GameplayGuideUI", High),
        Row("GameplayPauseUI", High),   Row("GameplayFaildUI", High),        Row("GameplayEndUI", High),
    };
    return DEFINES;
}

UILayerType UIConfig::GetUILayer(const std::type_info& type) {
    return DefineOf(type).layerType;
}

const std::string& UIConfig::GetUIAssetPath(const std::type_info& type) {
    return DefineOf(type).path;
}

}  // namespace game::ui
