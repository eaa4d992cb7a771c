/*
 * Reads the settings anew on each call and keeps no copy of an address.
 */
#include "game/core/url_constant.h"

#include <fmt/format.h>

#include "engine/host/application.h"
#include "engine/host/settings.h"

namespace game {

using namespace engine;

std::string URLConstant::URL_TERM_OF_SERVICE() {
    return Settings::Get().termsUrl;
}

std::string URLConstant::URL_PRIVACY_POLICY() {
    return Settings::Get().privacyUrl;
}

std::string URLConstant::URL_ASSET_BUNDLE_DOWNLOAD() {
    const Settings& settings = Settings::Get();
    // Leaves before formatting, since an empty host would still give a text that is not empty, and
    // a caller could not tell that no server is set.
    if (settings.contentHost.empty()) return {};
    return fmt::format("https://{}/{}/android/{}", settings.contentHost, settings.productFolder,
                       Application::Version());
}

}  // namespace game
