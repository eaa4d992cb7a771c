#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "engine/core/asset.h"
#include "engine/scene/system.h"

namespace engine {

/// Everything that lives for one run of the program: scenes, systems and whatever else would be a static.
/// There is one at a time, on the main thread; a test makes a fresh one and nothing carries over.
class World {
public:
    World();
    World(const World&) = delete;
    /// Destroys the scene objects first, and then what `Get` made, newest first.
    ~World();

    static bool Exists() { return _current != nullptr; }

    /// The world's one T, made on first use. A System joins the step from then on.
    template <class T>
    static T& Get() {
        static const size_t slot = NewSlot();
        if (void* existing = Find(slot)) return *static_cast<T*>(existing);
        auto made = std::make_shared<T>();
        T& instance = *made;
        System* system = nullptr;
        if constexpr (std::derived_from<T, System>) system = &instance;
        Store(slot, std::move(made), system);
        return instance;
    }

    /// The content that ships with the program: scenes, built-in resources and whatever they refer to.
    static AssetSource& Assets();
    static void SetAssets(std::shared_ptr<AssetSource> assets);

    /// Holds `object` until the end of the step, for something that is let go of inside its own call.
    static void KeepUntilEndOfStep(std::shared_ptr<void> object);

    /// Advances time by `seconds` and runs every Phase once: a frame of one step.
    void Step(double seconds) { RunFrame(seconds, 1); }
    /// A frame of `steps` equal steps, which last `seconds` together.
    void RunFrame(double seconds, int steps);

private:
    struct Local {
        size_t slot;
        std::shared_ptr<void> object;
        System* system;
    };

    void RunStep(double seconds, double frameSeconds, bool isFrameStart);

    static World& Current();
    static size_t NewSlot();
    static void* Find(size_t slot);
    static void Store(size_t slot, std::shared_ptr<void> object, System* system);

    static inline World* _current = nullptr;

    std::shared_ptr<AssetSource> _assets;
    std::vector<Local> _locals;
    std::vector<void*> _bySlot;
    std::vector<std::shared_ptr<void>> _kept;
};

}  // namespace engine
