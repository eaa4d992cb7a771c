#pragma once

#include <string>

#include "engine/core/value.h"

namespace tools {

/// Reads a YAML document. Unquoted scalars become numbers, flags and null where they can; quoted ones stay
/// texts. A key with nothing after it holds an empty map. Raises DataError for bad syntax, for a key that a
/// map holds twice, and for a document that nests absurdly deep.
engine::Value ParseYaml(const std::string& text);

}  // namespace tools
