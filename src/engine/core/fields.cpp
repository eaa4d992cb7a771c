/*
 * Fills an object from content or from another object through its list of declared fields. Load
 * finds the field for each key and lets it read the value, so keys before a failing one stay set.
 */
#include "engine/core/fields.h"

#include <algorithm>

namespace engine {

const Field* Fields::Find(std::string_view name) const {
    const auto found = std::ranges::find(_fields, name, &Field::Name);
    return found == _fields.end() ? nullptr : &*found;
}

void Fields::Load(const Value& map, LoadContext& context, std::string_view ignoredKey) const {
    if (map.IsNull()) return;
    for (const auto& entry : map.AsMap()) {
        // With no key to ignore, an empty key is as unknown as any other.
        if (!ignoredKey.empty() && entry.first == ignoredKey) continue;
        const Field* field = Find(entry.first);
        if (!field) throw DataError("unknown field " + entry.first);
        DataError::Within(entry.first, [&] { field->Load(entry.second, context); });
    }
}

void Fields::CopyFrom(const Fields& other, const CopyMap& copies) const {
    // Fields pair up by position, so both lists must come from the same Describe.
    for (size_t i = 0; i < _fields.size(); ++i) _fields[i].CopyFrom(other._fields[i], copies);
}

}  // namespace engine
