#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace engine {

/// Keeps released items for the next taker, newest first. `Item` is a handle such as `Ref<GameObject>` or
/// `std::unique_ptr<Record>`. It keeps room for every item that it made, so that taking them back allocates
/// nothing.
template <class Item>
class ObjectPool {
public:
    struct Settings {
        std::function<Item()> create;
        std::function<void(Item&)> onTake;
        std::function<void(Item&)> onRelease;
        std::function<void(Item&)> onDestroy;  ///< For an item that the pool does not keep.
        bool collectionCheck = true;           ///< Releasing an idle item raises an error.
        size_t capacity = 10;
        size_t maxSize = 10000;
    };

    explicit ObjectPool(Settings settings) : _settings(std::move(settings)) {
        _idle.reserve(_settings.capacity);
    }

    Item Get() {
        if (_idle.empty()) {
            _idle.reserve(std::min(++_made, _settings.maxSize));
            _idle.push_back(_settings.create());
        }
        Item item = std::move(_idle.back());
        _idle.pop_back();
        if (_settings.onTake) _settings.onTake(item);
        return item;
    }

    void Release(Item item) {
        if (_settings.collectionCheck && std::find(_idle.begin(), _idle.end(), item) != _idle.end()) {
            throw std::logic_error("the item has already been released to the pool");
        }
        if (_settings.onRelease) _settings.onRelease(item);
        if (_idle.size() < _settings.maxSize) {
            _idle.push_back(std::move(item));
        } else if (_settings.onDestroy) {
            _settings.onDestroy(item);
        }
    }

    /// Discards every idle item.
    void Clear() {
        if (_settings.onDestroy) std::ranges::for_each(_idle, _settings.onDestroy);
        _idle.clear();
    }

private:
    Settings _settings;
    std::vector<Item> _idle;
    size_t _made = 0;
};

}  // namespace engine
