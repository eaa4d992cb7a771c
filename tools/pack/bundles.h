#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "pack/bundle_writer.h"
#include "pack/cache.h"
#include "pack/content_tree.h"

namespace tools::pack {

struct Bundle {
    std::vector<PackedFile> files;
    /// The other bundles that its assets refer to.
    std::set<std::string> dependencies;
};

/// By name, such as "audio/sfx.ab".
using Bundles = std::map<std::string, Bundle>;

/// Builds every asset and sorts them into bundles. Raises DataError with a line for each faulty file.
Bundles BuildBundles(const ContentTree& tree, const Cache& cache);

/// The bundle that lists the others with their dependencies.
Bundle BuildManifest(const Bundles& bundles);

}  // namespace tools::pack
