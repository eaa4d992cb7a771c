/*
 * Reads settings from a JSON file and checks them before anyone can use them. Loading fills a
 * fresh `Settings` through the `Describe` methods, which tie each key to its field, and returns it
 * only when every check has passed. Data and system errors on the way leave as a `DataError`. The
 * shared settings in the `World` are a separate object that loading does not touch.
 */
#include "engine/host/settings.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/file.h"
#include "engine/host/application.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// The load context must have a source of assets, though settings refer to none; this one finds
// nothing.
struct NoAssets : AssetSource {
    std::shared_ptr<Asset> Find(std::string_view) override { return nullptr; }
};

void Require(bool isMet, const char* key, const char* expectation) {
    if (!isMet) throw DataError(fmt::format("{}: expected {}", key, expectation));
}

// An empty text passes. The letters are taken as unsigned because `std::isalnum` is undefined for
// negative values, which a plain `char` beyond ASCII may have.
bool IsMadeOf(std::string_view text, std::string_view signs) {
    return std::ranges::all_of(text, [&](unsigned char letter) {
        return std::isalnum(letter) || signs.find(static_cast<char>(letter)) != std::string_view::npos;
    });
}

void Check(const Settings& settings) {
    // With "/" left out, a scheme or a path is refused: "host:80" passes, "host/a" does not. The
    // brackets and colons admit an IPv6 address.
    Require(IsMadeOf(settings.contentHost, ".-_:[]"), "contentHost", "a host and an optional port");
    Require(IsMadeOf(settings.productFolder, ".-_/"), "productFolder", "a plain folder name");
    Require(settings.caFile.empty() || std::filesystem::is_regular_file(settings.caFile), "caFile",
            "a file that exists");
    Require(!settings.saveKey.empty(), "saveKey", "a text that is not empty");
    // An empty address is allowed and skips the check, as an empty `caFile` does above.
    for (const auto& [key, url] : {std::pair{"privacyUrl", settings.privacyUrl},
                                   {"termsUrl", settings.termsUrl},
                                   {"storeUrl", settings.storeUrl}})
        Require(url.empty() || Application::IsWebAddress(url), key, "an http or https address");
    // The length is compared with that of a default list, so the number in the message has to
    // follow if the default changes.
    Require(settings.adUnits.natives.size() == Settings::AdUnits().natives.size(), "adUnits: natives",
            "ten ids");
    Require(settings.ads.revenue >= 0, "ads: revenue", "0 or more");
    Require(settings.ads.rewardSeconds >= 0, "ads: rewardSeconds", "0 or more");
}

}  // namespace

Settings& Settings::Get() {
    return World::Get<Settings>();
}

Settings Settings::Load(const std::filesystem::path& file) {
    Settings settings;
    NoAssets assets;
    LoadContext context{assets};
    try {
        Fields::Of(settings).Load(Value::FromJson(ReadFile(file)), context);
        Check(settings);
    } catch (const DataError& error) {
        // The checks name only the key, so the file is put in front here.
        throw DataError(file.string() + ": " + error.what());
    } catch (const std::system_error& error) {
        throw DataError(error.what());
    }
    return settings;
}

// The texts are the keys of the JSON file, so renaming one changes what existing files must
// contain. The nested groups have a `Describe` of their own.
void Settings::Describe(Fields& fields) {
    fields("contentHost", contentHost);
    fields("productFolder", productFolder);
    fields("caFile", caFile);
    fields("saveKey", saveKey);
    fields("privacyUrl", privacyUrl);
    fields("termsUrl", termsUrl);
    fields("storeUrl", storeUrl);
    fields("productAnalyticsAppId", productAnalyticsAppId);
    fields("productAnalyticsUrl", productAnalyticsUrl);
    fields("attributionAppToken", attributionAppToken);
    fields("adTestDeviceId", adTestDeviceId);
    fields("adUnits", adUnits);
    fields("ads", ads);
}

void Settings::Ads::Describe(Fields& fields) {
    fields("fill", fill);
    fields("revenue", revenue);
    fields("network", network);
    fields("rewardSeconds", rewardSeconds);
}

void Settings::AdUnits::Describe(Fields& fields) {
    fields("appOpen", appOpen);
    fields("splashNative", splashNative);
    fields("banner", banner);
    fields("interstitial", interstitial);
    fields("rewarded", rewarded);
    fields("natives", natives);
}

}  // namespace engine
