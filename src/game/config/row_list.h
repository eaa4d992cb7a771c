#pragma once

#include <algorithm>
#include <set>
#include <span>
#include <string>

#include "engine/core/value.h"

/// What the tables whose rows have an `Id` share.
namespace game::config {

/// Null when no row has that id.
template <class Row>
const Row* FindRow(std::span<const Row> rows, int id) {
    const auto found = std::ranges::find(rows, id, &Row::Id);
    return found == rows.end() ? nullptr : &*found;
}

/// Raises DataError when two rows have the same id.
template <class Row>
void CheckUniqueIds(std::span<const Row> rows) {
    std::set<int> seen;
    for (const Row& row : rows) {
        if (!seen.insert(row.Id()).second)
            throw engine::DataError("two rows have the id " + std::to_string(row.Id()));
    }
}

}  // namespace game::config
