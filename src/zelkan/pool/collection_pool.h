#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/scene/world.h"
#include "zelkan/pool/object_pool.h"

namespace zelkan::pool {

/// Empty collections for temporary use, from one shared pool for each collection type.
///
///     const auto matches = ListPool<int>::GetScoped();
///     matches->push_back(id);
template <class Collection>
class CollectionPool {
public:
    using Handle = std::shared_ptr<Collection>;

    static int CountAll() { return Pool().CountAll(); }
    static int CountActive() { return Pool().CountActive(); }
    static int CountInactive() { return Pool().CountInactive(); }

    static Handle Get() { return Pool().Get(); }
    /// A collection that goes back by itself at the end of the scope.
    [[nodiscard]] static PooledObject<Handle> GetScoped() { return Pool().GetScoped(); }
    [[nodiscard]] static PooledObject<Handle> Get(Handle& value) { return Pool().Get(value); }

    /// Empties the collection and keeps it.
    static void Release(Handle toRelease) {
        if (!toRelease) throw std::invalid_argument("toRelease is null");
        Pool().Release(std::move(toRelease));
    }

private:
    static constexpr size_t CAPACITY = 32;

    struct Shared {
        ObjectPool<Handle> pool{[] { return std::make_shared<Collection>(); }, nullptr,
                                [](const Handle& collection) { collection->clear(); }, true, CAPACITY};
    };

    static ObjectPool<Handle>& Pool() { return engine::World::Get<Shared>().pool; }
};

template <class T>
using ListPool = CollectionPool<std::vector<T>>;

template <class T>
using HashSetPool = CollectionPool<std::unordered_set<T>>;

template <class Key, class Value>
using DictionaryPool = CollectionPool<std::unordered_map<Key, Value>>;

using StringBuilderPool = CollectionPool<std::string>;

}  // namespace zelkan::pool
