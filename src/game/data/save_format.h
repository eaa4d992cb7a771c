#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/data/game_data.h"

namespace game::data {

/// Compact JSON with every field in order. A number that is not finite is written as 0.0, since the text
/// could not be read back otherwise.
std::string ToJson(const GameData& data);

/// Fills a fresh GameData with what the text holds: a field that is missing keeps its fresh value, as does a
/// null record, container or text, and an unknown one is passed over. Nothing for the text "null". Raises
/// DataError for anything but JSON with values of the right types.
std::optional<GameData> FromJson(std::string_view json);

}  // namespace game::data
