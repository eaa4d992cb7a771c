/*
 * Keeps an asset class as a runtime value: Of builds a cast check for the class, and Accepts later
 * runs that check on an asset.
 */
#pragma once

#include <concepts>

#include "engine/core/asset.h"

namespace zelkan::asset {

/// The class of asset that a load asks for.
class AssetType {
public:
    template <class T>
    static AssetType Of() {
        static_assert(std::derived_from<T, engine::Asset>,
                      "a component cannot be loaded: load the Prefab and take the component from its copy");
        // Passes classes derived from T too; a null asset gives false.
        return AssetType([](const engine::Asset* asset) { return dynamic_cast<const T*>(asset) != nullptr; });
    }

    bool Accepts(const engine::Asset* asset) const { return _accepts(asset); }

private:
    explicit AssetType(bool (*accepts)(const engine::Asset*)) : _accepts(accepts) {}

    bool (*_accepts)(const engine::Asset*);
};

}  // namespace zelkan::asset
