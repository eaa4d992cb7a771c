#pragma once

#include <filesystem>

#include "engine/bundle/content_check.h"

namespace game {

/// The engine's content check, and besides it what the game would refuse in content that loads: a language
/// file that does not parse, and a table field that leads to no row or asset.
engine::ContentReport CheckGameContent(const std::filesystem::path& folder);

}  // namespace game
