#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace zelkan::pool {

inline constexpr int DEFAULT_MAX_SIZE = 10000;

template <class T>
class PooledObject;

/// Keeps released objects for the next taker, newest first. `T` is a handle that can be copied and compared,
/// such as a `shared_ptr` or a `Ref`. Main thread only.
template <class T>
class ObjectPool {
public:
    using Callback = std::function<void(const T&)>;

    /// `releaseAction` runs on every released object, and `destroyAction` on one that is not kept; either may
    /// be null. With `releaseCheck`, releasing an idle object raises a `logic_error`.
    explicit ObjectPool(std::function<T()> createFunc, Callback destroyAction = nullptr,
                        Callback releaseAction = nullptr, bool releaseCheck = true, size_t capacity = 0,
                        int maxSize = DEFAULT_MAX_SIZE)
        : _releaseCheck(releaseCheck),
          _createFunc(std::move(createFunc)),
          _releaseAction(std::move(releaseAction)),
          _destroyAction(std::move(destroyAction)),
          _maxSize(maxSize) {
        if (!_createFunc) throw std::invalid_argument("createFunc is null");
        _list.reserve(capacity);
    }
    ObjectPool(const ObjectPool&) = delete;

    int CountAll() const { return _countAll; }
    int CountActive() const { return CountAll() - CountInactive(); }
    int CountInactive() const { return static_cast<int>(_list.size()); }

    T Get() {
        if (_list.empty()) {
            T made = _createFunc();
            ++_countAll;
            return made;
        }
        T newest = std::move(_list.back());
        _list.pop_back();
        return newest;
    }

    /// An object that goes back by itself at the end of the scope.
    [[nodiscard]] PooledObject<T> GetScoped() { return PooledObject<T>(Get(), *this); }
    [[nodiscard]] PooledObject<T> Get(T& target) { return PooledObject<T>(target = Get(), *this); }

    /// The object is destroyed, not kept, while `maxSize` or more are out, itself included.
    void Release(T element) {
        if (_releaseCheck && std::find(_list.begin(), _list.end(), element) != _list.end()) {
            throw std::logic_error(
                "ObjectPool Trying to release an object that has already been released to the pool.");
        }
        if (_releaseAction) _releaseAction(element);
        if (CountActive() < _maxSize) return _list.push_back(std::move(element));
        --_countAll;
        if (_destroyAction) _destroyAction(element);
    }

    /// Destroys the idle objects, and stops counting the ones that are out.
    void Clear() {
        if (_destroyAction) std::ranges::for_each(_list, _destroyAction);
        _list.clear();
        _countAll = 0;
    }
    void Dispose() { Clear(); }

private:
    bool _releaseCheck;
    std::vector<T> _list;
    std::function<T()> _createFunc;
    Callback _releaseAction;
    Callback _destroyAction;
    int _maxSize;
    int _countAll = 0;
};

/// An object on loan from a pool, for the length of a scope. It reads as a pointer to the object.
template <class T>
class PooledObject {
public:
    PooledObject(T target, ObjectPool<T>& pool) : _target(std::move(target)), _pool(pool) {}
    PooledObject(const PooledObject&) = delete;
    ~PooledObject() {
        if (!_isDisposed) engine::LogExceptions([&] { Dispose(); });
    }

    auto& operator*() const { return *_target; }
    auto* operator->() const { return &*_target; }

    /// Gives the object back early.
    void Dispose() {
        _isDisposed = true;
        _pool.Release(_target);
    }

private:
    T _target;
    ObjectPool<T>& _pool;
    bool _isDisposed = false;
};

}  // namespace zelkan::pool
