#pragma once

#include "zelkan/config/config_so.h"
#include "zelkan/config/serialized_dictionary.h"

namespace zelkan::config {

/// The base of a configuration asset that is one table of rows by key.
template <class Key, class Row>
class ConfigTableSO : public ConfigSO {
public:
    void Describe(engine::Fields& fields) override {
        ConfigSO::Describe(fields);
        fields("_configs", _configs);
    }

    int Count() const { return _configs.Count(); }
    bool Contains(const Key& key) const { return _configs.Contains(key); }
    /// Raises `out_of_range` for a key that is not in the table.
    const Row& Get(const Key& key) const { return _configs.Get(key); }
    /// Null for a key that is not in the table.
    const Row* TryGet(const Key& key) const { return _configs.TryGet(key); }

    /// A key that is in the table already changes nothing.
    void Add(Key key, Row row) { _configs.AddToList(std::move(key), std::move(row)); }
    void Clear() { _configs.ClearList(); }

    auto begin() const { return _configs.begin(); }
    auto end() const { return _configs.end(); }

private:
    SerializedDictionary<Key, Row> _configs;
};

}  // namespace zelkan::config
