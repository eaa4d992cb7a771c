#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/data/game_data.h"

namespace game::data {

/// The JSON text of GameData, or of one of its records.
template <class Record = GameData>
struct SaveFormat {
    /// Compact, with every field in order. A number that is not finite is written as 0.0, since the text
    /// could not be read back otherwise.
    static std::string ToJson(const Record& record);

    /// Fills a fresh record with what the text holds: a field that is missing keeps its fresh value, as does
    /// a null record, container or text. An unknown field is passed over, and so is a table entry that
    /// names something unknown, such as a currency added by a later version. Nothing for the text "null".
    /// Raises DataError for anything but JSON with values of the right types.
    static std::optional<Record> FromJson(std::string_view json);
};

}  // namespace game::data
