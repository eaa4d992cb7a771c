/*
 * Collects the faults of the engine, the language files and the config references in a single
 * report.
 */
#include "game/core/game_content_check.h"

#include <algorithm>
#include <iterator>

#include "game/config/config_references.h"
#include "game/localization/language_support.h"

namespace game {

engine::ContentReport CheckGameContent(const std::filesystem::path& folder) {
    engine::ContentReport report = engine::CheckContent(folder);
    std::ranges::move(localization::LanguageSupport::FindFaultyFiles(), std::back_inserter(report.faults));
    // Takes the report that the engine's check has filled, so it cannot run first.
    std::ranges::move(config::FindBrokenReferences(report), std::back_inserter(report.faults));
    return report;
}

}  // namespace game
