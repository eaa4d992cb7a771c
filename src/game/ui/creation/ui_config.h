#pragma once

#include <map>
#include <string>
#include <typeinfo>

#include "game/ui/creation/ui_layer_type.h"

namespace game::ui {

/// The screen table: where each screen's template is, and on which layer it is shown.
struct UIConfig {
    struct UIDefine {
        std::string path;
        UILayerType layerType;
    };

    /// By the name of the screen's class.
    static const std::map<std::string, UIDefine>& UIDefines();

    // Both raise std::out_of_range for a class that the table lacks.
    static UILayerType GetUILayer(const std::type_info& type);
    static const std::string& GetUIAssetPath(const std::type_info& type);
};

}  // namespace game::ui
