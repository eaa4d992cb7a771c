/*
 * Stores a music asset's clip as its one content field, and fails the load without it.
 */
#include "engine/audio/music_asset.h"

#include "engine/core/fields.h"

namespace engine {

REGISTER_ASSET(MusicAsset);

void MusicAsset::Describe(Fields& fields) {
    fields("clip", _clip);
}

void MusicAsset::OnLoaded() {
    if (!_clip) throw DataError("the music has no clip");
}

}  // namespace engine
