#pragma once

#include <filesystem>

#include "pack/content_tree.h"

namespace tools::pack {

/// Writes asset_script.h, with a constant for every folder and asset, and i18n_script.h, with one for every
/// key of the English texts. Builds no asset, and touches a header only when it changes.
void WriteHeaders(const ContentTree& tree, const std::filesystem::path& folder);

}  // namespace tools::pack
