#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class Fields;

/// What differs from one installation to another. The members are the keys of the settings file, and their
/// values here are the defaults that ship.
struct Settings {
    /// How the house ads behave.
    struct Ads {
        bool fill = true;
        double revenue = 0;  ///< US dollars an impression.
        std::string network = "house";
        double rewardSeconds = 5;

        void Describe(Fields& fields);
    };

    struct AdUnits {
        std::string appOpen = "skipstone-house/0000000001";
        std::string splashNative = "5c1b000000000001";
        std::string banner = "5c1b000000000002";
        std::string interstitial = "5c1b000000000003";
        std::string rewarded = "5c1b000000000004";
        std::vector<std::string> natives = {"5c1b000000000010", "5c1b000000000011", "5c1b000000000012",
                                            "5c1b000000000013", "5c1b000000000014", "5c1b000000000015",
                                            "5c1b000000000016", "5c1b000000000017", "5c1b000000000018",
                                            "5c1b000000000019"};

        void Describe(Fields& fields);
    };

    std::string contentHost;  ///< A host and an optional port; empty for no content server.
    std::string productFolder = "skipstone";
    std::string caFile;  ///< The certificates to trust in place of the system's; empty for the system's.
    std::string saveKey = "7D3F9A52-C41E-4B86-A0D7-58E2F6B1C93A";

    // Each is empty when there is no such page.
    std::string privacyUrl;
    std::string termsUrl;
    std::string storeUrl;  ///< The store's root, without the path of the game's page.

    std::string productAnalyticsAppId = "3e8a61c07b5d4f29a4c6e1d09f72b835";
    std::string productAnalyticsUrl = "https://analytics.skipstone.example";
    std::string attributionAppToken = "k7skp2stn9q4";
    std::string adTestDeviceId = "6B1F0C94D27A4E5388C3A9E07D51F2B6";
    AdUnits adUnits;
    Ads ads;

    /// The settings in force. Tests may change them.
    static Settings& Get();

    /// Reads a JSON file over the defaults. Raises a DataError that names the file and the wrong key.
    static Settings Load(const std::filesystem::path& file);

    void Describe(Fields& fields);
};

}  // namespace engine
