/*
 * Keeps one object per type for the current world and runs every step over those that are systems.
 * A type's slot number indexes a table for quick lookup, while a second list holds the objects in
 * order of creation. That order decides which system takes a phase first and, reversed, which
 * object is destroyed first.
 */
#include "engine/scene/world.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/update_loop.h"

namespace engine {

World::World() {
    if (_current) throw std::logic_error("there is a world already");
    // Set before the calls to `Get` below, which reach the world through this pointer.
    _current = this;
    Time::Reset();
    Get<SceneManager>();
    Get<UpdateLoop>();
    Get<RoutineScheduler>();
}

World::~World() {
    // A destructor may still make scene objects, or ask for a local that has gone, which comes back for it.
    while (!_locals.empty()) {
        Get<SceneManager>().DestroyEverything();
        while (!_kept.empty()) std::exchange(_kept, {});
        // Taken off the list before it is destroyed, because its destructor may add to the list
        // through `Get`.
        Local newest = std::move(_locals.back());
        _locals.pop_back();
        newest.object.reset();
        _bySlot[newest.slot] = nullptr;
    }
    _assets.reset();
    _current = nullptr;
}

AssetSource& World::Assets() {
    if (!Current()._assets) throw std::logic_error("the world has no content");
    return *Current()._assets;
}

void World::SetAssets(std::shared_ptr<AssetSource> assets) {
    Current()._assets = std::move(assets);
}

void World::KeepUntilEndOfStep(std::shared_ptr<void> object) {
    Current()._kept.push_back(std::move(object));
}

void World::RunFrame(double seconds, int steps) {
    // A frame of 0.1 seconds in 4 steps runs four of 0.025, and only the first counts as the
    // frame's start. With 0 steps nothing runs.
    for (int i = 0; i < steps; ++i) RunStep(seconds / steps, seconds, i == 0);
}

void World::RunStep(double seconds, double frameSeconds, bool isFrameStart) {
    Time::Advance(seconds, frameSeconds, isFrameStart);
    // Relies on the phases being numbered without gaps and on `End` being the last.
    for (int phase = 0; phase <= static_cast<int>(Phase::End); ++phase) {
        // By index, because a system may be the first to use another.
        for (size_t i = 0; i < _locals.size(); ++i) {
            if (System* system = _locals[i].system)
                LogExceptions([&] { system->Step(static_cast<Phase>(phase)); });
        }
    }
    // The list is already empty when the old objects die, so a destructor may keep something new,
    // which then lasts until the end of the next step.
    std::exchange(_kept, {});
}

World& World::Current() {
    if (!_current) throw std::logic_error("there is no world");
    return *_current;
}

size_t World::NewSlot() {
    static size_t count = 0;
    return count++;
}

void* World::Find(size_t slot) {
    const std::vector<void*>& bySlot = Current()._bySlot;
    // Types keep their numbers from one world to the next, but each world's table starts empty, so
    // a slot may lie past its end.
    return slot < bySlot.size() ? bySlot[slot] : nullptr;
}

void World::Store(size_t slot, std::shared_ptr<void> object, System* system) {
    World& world = Current();
    // The entries added in between are null, which `Find` gives back as not made yet.
    if (slot >= world._bySlot.size()) world._bySlot.resize(slot + 1);
    world._bySlot[slot] = object.get();
    world._locals.push_back({slot, std::move(object), system});
}

}  // namespace engine
