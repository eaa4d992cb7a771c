/*
 * Counts the holds alive in the current world, so that only the first to come stops scaled time
 * and sound, and only the last to go lets them run again.
 */
#include "engine/host/game_hold.h"

#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace engine {

struct GameHold::Count : Object {
    int holds = 0;
};

GameHold::GameHold() : _count(World::Get<Count>()) {
    if (++World::Get<Count>().holds == 1) Apply(true);
}

GameHold::~GameHold() {
    // The hold may have outlived its world.
    if (_count && --World::Get<Count>().holds == 0) Apply(false);
}

bool GameHold::IsHeld() {
    return Time::_isHeld;
}

void GameHold::Apply(bool isHeld) {
    Time::_isHeld = isHeld;
    AudioSystem::Get().SetHeld(isHeld);
}

}  // namespace engine
