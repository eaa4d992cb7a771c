#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/music_asset.h"

namespace engine {

/// The music that is loaded. It keeps each asset alive until that is unloaded.
class MusicRegistry {
public:
    static MusicRegistry& Get();

    /// Does nothing for null, or for an asset that is loaded already.
    void Load(std::shared_ptr<MusicAsset> music);
    void Unload(const std::shared_ptr<MusicAsset>& music) { std::erase(_loaded, music); }
    void UnloadAll() { _loaded.clear(); }

    std::span<const std::shared_ptr<MusicAsset>> Loaded() const { return _loaded; }
    /// The music with this name, or whose clip has it; null when there is none.
    std::shared_ptr<MusicAsset> Find(std::string_view name) const;

private:
    std::vector<std::shared_ptr<MusicAsset>> _loaded;
};

}  // namespace engine
