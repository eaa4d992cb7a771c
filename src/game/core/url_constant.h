#pragma once

#include <string>

namespace game {

/// The addresses that the game knows, made of the settings.
struct URLConstant {
    static std::string URL_TERM_OF_SERVICE();
    static std::string URL_PRIVACY_POLICY();
    /// "https://<host>/<product folder>/android/<version>"; empty when no content server is set.
    static std::string URL_ASSET_BUNDLE_DOWNLOAD();
};

}  // namespace game
