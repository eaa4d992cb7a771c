/*
 * Loads the packed content in the given folder, prints its faults to stderr and a summary to
 * stdout, and exits with 0 only when there are none.
 */
#include <fmt/format.h>

#include "engine/scene/world.h"
#include "game/core/game_content_check.h"

int main(int argc, char** argv) {
    // An option such as --help also counts as wrong usage, with status 2.
    if (argc != 2 || argv[1][0] == '-') {
        fmt::print(stderr, "Loads every asset of packed content.\nUsage: skipstone-check ASSETS_DIR\n");
        return 2;
    }
    try {
        const engine::World world;
        const engine::ContentReport report = game::CheckGameContent(argv[1]);
        for (const std::string& fault : report.faults) fmt::print(stderr, "{}\n", fault);
        const size_t faults = report.faults.size();
        fmt::print("{} assets, {} {}\n", report.assetCount, faults, faults == 1 ? "fault" : "faults");
        return report.faults.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
