/*
 * Registers the component and ties field names to its members, so that a scene can fill them;
 * `theme` and `musicAsset` are left out and are set in code.
 */
#include "game/gameplay/level_borad.h"

#include "engine/audio/music_player.h"
#include "engine/scene/game_object.h"
#include "game/gameplay/rig/camera_utility.h"
#include "game/gameplay/rig/railway.h"

namespace game::gameplay {

REGISTER_COMPONENT(LevelBorad);

void LevelBorad::Describe(engine::Fields& fields) {
    fields("volume", volume);
    fields("musicPlayer", musicPlayer);
    fields("audioSource", audioSource);
    fields("endPlatform", endPlatform);
    fields("railway", railway);
    fields("goLeftTrailing", goLeftTrailing);
    fields("cameraUtility", cameraUtility);
}

}  // namespace game::gameplay
