#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "pack/cache.h"
#include "pack/content_tree.h"

namespace tools::pack {

struct PackOptions {
    std::filesystem::path out;
    /// How many of the folders below "Level" ship, in the order of their names. By default all of them.
    std::optional<size_t> shipLevels;
    /// The app version, which names the folder on the content server.
    std::string version;
    /// Tells one build of the packer from another, which might pack the same content differently.
    std::string packerBuild;
};

/// Writes `out/assets`, and `out/server/android/<version>` for the levels that do not ship. Does nothing when
/// they were written from the same input and have not been touched since. Faulty content raises DataError,
/// with a line for each file, before anything is written.
void Pack(const ContentTree& tree, const Cache& cache, const PackOptions& options);

}  // namespace tools::pack
