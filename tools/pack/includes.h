#pragma once

#include <map>
#include <mutex>
#include <string>

#include "engine/core/value.h"
#include "pack/content_tree.h"

namespace tools::pack {

/// Reads the YAML files of the content and works out their includes, parameters and overrides, as
/// docs/content.md describes them. Any thread may use it.
class Descriptions {
public:
    explicit Descriptions(const ContentTree& tree) : _tree(tree) {}

    /// The file with nothing left to resolve. Raises DataError.
    engine::Value Expand(const std::string& file);

    /// The file as it is written; parsed only once.
    const engine::Value& Parsed(const std::string& file);

private:
    const ContentTree& _tree;
    std::mutex _mutex;
    std::map<std::string, engine::Value> _parsed;
};

/// The text of an SVG file, with each `<!-- include: Folder/_Part -->` replaced by that ".svg" file.
std::string ExpandSvg(const ContentTree& tree, const std::string& file);

}  // namespace tools::pack
