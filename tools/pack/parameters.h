#pragma once

#include <string_view>

#include "engine/core/value.h"

namespace tools::pack {

/// Whether the document lists `name` under its `params`.
bool DeclaresParameter(const engine::Value& document, std::string_view name);

/// The document without its `params`, and with every `${name}` filled in from the map `arguments` or else
/// from the defaults. A default may use the parameters before it. Raises DataError for an undeclared name.
engine::Value FillInParameters(engine::Value document, const engine::Value& arguments);

}  // namespace tools::pack
