#pragma once

#include <atomic>
#include <memory>

#include "engine/core/object.h"
#include "engine/scene/world.h"

namespace engine {

/// The base of an interface to something outside the program: `class Weather : public Service<Weather>`. A
/// world has one implementation of each, which is `Interface::CreateLocal()` unless another is installed.
template <class Interface>
class Service : public Object {
public:
    /// The first call belongs on the main thread; after that any thread may ask.
    static Interface& Get() {
        Interface* current = _current;
        return current ? *current : Install(Interface::CreateLocal());
    }

    /// Replaces the implementation. Main thread only, while no other is using the old one.
    template <class Implementation>
    static Implementation& Install(std::unique_ptr<Implementation> service) {
        Implementation& installed = *service;
        World::Get<Holder>().service = std::move(service);
        _current = &installed;
        return installed;
    }

private:
    struct Holder {
        ~Holder() { _current = nullptr; }

        std::unique_ptr<Interface> service;
    };

    static inline std::atomic<Interface*> _current = nullptr;
};

}  // namespace engine
