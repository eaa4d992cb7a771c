#pragma once

#include <functional>
#include <vector>

#include "engine/scene/prefab.h"
#include "zelkan/pool/object_pool.h"

namespace zelkan::pool {

/// Copies of a template under one parent, such as the rows of a list. Idle copies wait there, inactive. The
/// pool cannot be moved: a screen that makes it in `OnInit` keeps a `std::optional` and calls `emplace`.
template <class T>
class ComponentPool {
public:
    ComponentPool(engine::GameObject& parent, T& original, size_t capacity)
        : _parent(parent),
          _template(original),
          _pool([this] { return engine::Ref<T>(Create()); },
                [](const engine::Ref<T>& element) { Destroy(*element); }, nullptr, true, capacity) {
        _activeElements.reserve(capacity);
    }

    /// The copies that are out, oldest first.
    const std::vector<engine::Ref<T>>& ActiveElements() const { return _activeElements; }

    /// An active copy.
    T& Get() {
        T& instance = *_pool.Get();
        instance.Owner().SetActive(true);
        _activeElements.emplace_back(instance);
        return instance;
    }

    void Release(T& instance) {
        instance.Owner().SetActive(false);
        const auto found = std::ranges::find(_activeElements, &instance, &engine::Ref<T>::Get);
        if (found != _activeElements.end()) _activeElements.erase(found);
        _pool.Release(instance);
    }

    /// Releases every copy that is out, newest first, so that they are handed out again in the same order.
    void ReleaseAll(const std::function<void(T&)>& actionBeforeRelease = nullptr) {
        while (!_activeElements.empty()) {
            T* instance = _activeElements.back();
            if (!instance) {
                _activeElements.pop_back();
                continue;
            }
            if (actionBeforeRelease) actionBeforeRelease(*instance);
            Release(*instance);
        }
    }

    /// A new copy that the pool does not count.
    T& Create() const { return *engine::Instantiate(_template->Owner(), _parent).template GetComponent<T>(); }
    static void Destroy(T& element) { engine::Destroy(&element.Owner()); }

private:
    engine::Ref<engine::GameObject> _parent;
    engine::Ref<T> _template;
    ObjectPool<engine::Ref<T>> _pool;
    std::vector<engine::Ref<T>> _activeElements;
};

}  // namespace zelkan::pool
