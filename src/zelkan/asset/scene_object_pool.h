#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/names.h"
#include "zelkan/asset/asset_loader.h"

namespace zelkan::asset {

/// Recycles the copies of templates, by asset path.
class SceneObjectPool {
public:
    /// Marks an object as one that a pool made.
    class Tag : public engine::Component {
    public:
        std::string assetPath;

        void Describe(engine::Fields& fields) override;
    };

    /// The loader must outlive the pool. Idle objects wait below `cacheParent`.
    SceneObjectPool(AssetLoader& assetLoader, engine::GameObject* cacheParent)
        : _assetLoader(assetLoader), _cacheParent(cacheParent) {}
    SceneObjectPool(const SceneObjectPool&) = delete;

    /// An idle object or a new one; null, and an error in the log, when the template does not load.
    engine::GameObject* Instantiate(const std::string& assetPath, engine::Vec3 position,
                                    engine::Quat rotation, engine::GameObject* parent);

    /// The same, giving the object's T. An object that has none goes back to the pool.
    template <class T>
    T* Instantiate(const std::string& assetPath, engine::Vec3 position, engine::Quat rotation,
                   engine::GameObject* parent) {
        engine::GameObject* object = Instantiate(assetPath, position, rotation, parent);
        if (!object) return nullptr;
        if (T* component = object->GetComponent<T>()) return component;
        Destroy(object);
        engine::Log::Error("{} has no {}", assetPath, engine::TypeName(typeid(T)));
        return nullptr;
    }

    /// Takes back an object that a pool made, and destroys any other. Null is fine.
    void Destroy(engine::GameObject* object);

    /// Destroys the idle objects.
    void Dispose();

private:
    engine::GameObject* TakeIdle(const std::string& assetPath);

    AssetLoader& _assetLoader;
    engine::Ref<engine::GameObject> _cacheParent;
    std::unordered_map<std::string, std::vector<engine::Ref<engine::GameObject>>> _pool;
};

}  // namespace zelkan::asset
