#pragma once

#include <string>
#include <vector>

#include "engine/bundle/shipped_assets.h"
#include "engine/host/application.h"

namespace game {

struct StreamingAssetsFileMap {
    /// Every file that ships in the assets folder, such as "Bundles/config.ab", as the packer listed them.
    static std::vector<std::string> FILE_MAPS() {
        return engine::ShippedAssets::ListFiles(engine::Application::AssetsFolder());
    }
};

}  // namespace game
