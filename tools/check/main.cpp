#include <fmt/format.h>

#include <iterator>

#include "engine/bundle/content_check.h"
#include "engine/scene/world.h"
#include "game/config/config_references.h"
#include "game/localization/language_support.h"

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        fmt::print(stderr, "Loads every asset of packed content.\nUsage: skipstone-check ASSETS_DIR\n");
        return 2;
    }
    try {
        const engine::World world;
        engine::ContentReport report = engine::CheckContent(argv[1]);
        std::ranges::move(game::localization::LanguageSupport::FindFaultyFiles(),
                          std::back_inserter(report.faults));
        std::ranges::move(game::config::FindBrokenReferences(report), std::back_inserter(report.faults));
        for (const std::string& fault : report.faults) fmt::print(stderr, "{}\n", fault);
        fmt::print("{} assets, {} faults\n", report.assetCount, report.faults.size());
        return report.faults.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
