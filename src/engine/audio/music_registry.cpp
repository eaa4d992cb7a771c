/*
 * Keeps the loaded music in load order without duplicates and searches from the front, so when two
 * assets answer to a name, the one loaded first wins.
 */
#include "engine/audio/music_registry.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {

MusicRegistry& MusicRegistry::Get() {
    return World::Get<MusicRegistry>();
}

void MusicRegistry::Load(std::shared_ptr<MusicAsset> music) {
    if (music && std::ranges::find(_loaded, music) == _loaded.end()) _loaded.push_back(std::move(music));
}

std::shared_ptr<MusicAsset> MusicRegistry::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(_loaded, [&](const auto& music) { return music->IsNamed(name); });
    return found == _loaded.end() ? nullptr : *found;
}

}  // namespace engine
