/*
 * Sends each page through one helper, which either opens the address or logs the name of the
 * setting that is empty.
 */
#include "game/core/web_page.h"

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/host/settings.h"
#include "game/core/url_constant.h"

namespace game {

using namespace engine;

namespace {

void Open(std::string_view setting, const std::string& address, std::string_view path = {}) {
    // Tests the address without its path, because the store's path is never empty and would hide a
    // missing setting.
    if (address.empty()) return Log::Warning("there is no page to open: the setting {} is not set", setting);
    Application::OpenUrl(address + std::string(path));
}

}  // namespace

void OpenPrivacyPage() {
    Open("privacyUrl", URLConstant::URL_PRIVACY_POLICY());
}

void OpenTermsPage() {
    Open("termsUrl", URLConstant::URL_TERM_OF_SERVICE());
}

void OpenStorePage() {
    std::string store = Settings::Get().storeUrl;
    // The path begins with a slash, so one at the end of the setting would be doubled.
    if (store.ends_with('/')) store.pop_back();
    Open("storeUrl", store, fmt::format("/store/apps/details?id={}", Application::IDENTIFIER));
}

}  // namespace game
