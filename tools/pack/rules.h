#pragma once

#include <string>

#include "pack/cache.h"
#include "pack/content_tree.h"
#include "pack/includes.h"

namespace tools::pack {

/// What a rule works with. Rules run on several threads at once.
struct RuleContext {
    const ContentTree& tree;
    Descriptions& descriptions;
    const Cache& cache;
};

/// How one kind of source file becomes the file of an asset.
struct Rule {
    std::string_view sourceExtension;
    std::string_view packedExtension;
    std::string (*build)(const std::string& file, const RuleContext& context);
};

/// Raises DataError for a file of no known kind.
const Rule& RuleFor(const std::string& file);

}  // namespace tools::pack
