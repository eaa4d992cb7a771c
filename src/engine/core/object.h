#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace engine {

/// Anything that others may refer to without owning it: scene objects and components, and plain classes
/// that subscribe to events or are the target of tweens. A copy is an object of its own.
class Object {
public:
    Object() = default;
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<char> _life = std::make_shared<char>();
};

/// Raised by following a Ref that is empty or whose object is gone.
class NullReferenceError : public std::logic_error {
public:
    NullReferenceError() : std::logic_error("null reference: the object is missing or has been destroyed") {}
};

/// A handle to an Object that reads as null once the object is gone. It converts to a plain pointer, which
/// is fine to pass down a call and never to keep.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object) {
        if (object) _life = static_cast<const Object*>(object)->_life;
    }
    Ref(T& object) : Ref(&object) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return _life.expired() ? nullptr : _object; }
    operator T*() const { return Get(); }

    T& operator*() const {
        if (_life.expired()) throw NullReferenceError();
        return *_object;
    }
    T* operator->() const { return &**this; }

private:
    T* _object = nullptr;
    std::weak_ptr<char> _life;
};

}  // namespace engine
