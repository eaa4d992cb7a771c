#pragma once

#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/text_format.h"

namespace zelkan::config {

/// A dictionary that can be a stored field, and that keeps the order in which it was written. In content it
/// is a list, `[{key: 1, value: ...}]`, or for texts and enumerations also a map, `{Easy: ..., Hard: ...}`.
///
///     for (const auto& [difficulty, label] : _labels) label->SetActive(difficulty == shown);
template <class Key, class T>
class SerializedDictionary {
public:
    struct KeyValuePair {
        Key key{};
        T value{};

        void Describe(engine::Fields& fields) {
            fields("key", key);
            fields("value", value);
        }
    };

    SerializedDictionary() = default;
    explicit SerializedDictionary(size_t capacity) {
        _keyValuePairs.reserve(capacity);
        _entries.reserve(capacity);
        _positions.reserve(capacity);
    }

    int Count() const { return static_cast<int>(_entries.size()); }
    bool Contains(const Key& key) const { return _positions.contains(key); }

    /// Null for an unknown key.
    const T* TryGet(const Key& key) const {
        const auto found = _positions.find(key);
        return found == _positions.end() ? nullptr : &_entries[found->second].value;
    }

    /// Raises `out_of_range` for an unknown key.
    const T& Get(const Key& key) const {
        if (const T* value = TryGet(key)) return *value;
        throw std::out_of_range(engine::FormatText("the key {0} is not in the dictionary", key));
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    /// The stored form, with any repeated keys.
    const std::vector<KeyValuePair>& KeyValuePairs() const { return _keyValuePairs; }

    /// A key that is there already changes nothing.
    void AddToList(Key key, T value) {
        KeyValuePair pair{std::move(key), std::move(value)};
        if (TryAdd(pair)) _keyValuePairs.push_back(std::move(pair));
    }

    void ClearList() { *this = {}; }

private:
    friend struct engine::Codec<SerializedDictionary>;

    bool TryAdd(const KeyValuePair& pair) {
        const bool isNew = _positions.emplace(pair.key, _entries.size()).second;
        if (isNew) _entries.push_back(pair);
        return isNew;
    }

    /// Rebuilds the dictionary from the stored form. Of a repeated key the first value counts.
    void OnAfterDeserialize() {
        _entries.clear();
        _positions.clear();
        for (const KeyValuePair& pair : _keyValuePairs) {
            if (TryAdd(pair)) continue;
            engine::Log::Error("Duplicate key({}) in SerializedDictionary on deserialize",
                               engine::ToText(pair.key));
        }
    }

    std::vector<KeyValuePair> _keyValuePairs;
    std::vector<KeyValuePair> _entries;
    std::unordered_map<Key, size_t> _positions;
};

}  // namespace zelkan::config

template <class Key, class T>
struct engine::Codec<zelkan::config::SerializedDictionary<Key, T>> {
    using Dictionary = zelkan::config::SerializedDictionary<Key, T>;
    using Pairs = std::vector<typename Dictionary::KeyValuePair>;

    static void Load(Dictionary& field, const Value& value, LoadContext& context) {
        field._keyValuePairs = value.IsList() ? LoadField<Pairs>(value, context) : LoadMap(value, context);
        field.OnAfterDeserialize();
    }

    static void Copy(Dictionary& to, Dictionary& from, const CopyMap& copies) {
        CopyField(to._keyValuePairs, from._keyValuePairs, copies);
        CopyField(to._entries, from._entries, copies);
        to._positions = from._positions;
    }

private:
    static Pairs LoadMap(const Value& map, LoadContext& context) {
        Pairs pairs;
        for (const auto& entry : map.AsMap()) {
            DataError::Within(entry.first, [&] {
                pairs.push_back(
                    {LoadField<Key>(Value(entry.first), context), LoadField<T>(entry.second, context)});
            });
        }
        return pairs;
    }
};
