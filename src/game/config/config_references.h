#pragma once

#include <string>
#include <vector>

#include "engine/bundle/content_check.h"

namespace game::config {

/// One line for each field of the tables that names a row of another table, or an asset, that the checked
/// content does not have, or has of another kind than the game loads; the game would fail on it when it gets
/// there. A table that does not load is left to the content check, which has named its fault.
std::vector<std::string> FindBrokenReferences(const engine::ContentReport& content);

}  // namespace game::config
