/*
 * Switches the shared audio listener on and off, so that it can give way to a level's own.
 */
#include "game/audio/common_audio_listener.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/fields.h"

namespace game::audio {

using namespace engine;

REGISTER_COMPONENT(CommonAudioListener);

void CommonAudioListener::Describe(Fields& fields) {
    fields("_audioListener", _audioListener);
}

void CommonAudioListener::OnAwake() {
    // Enable and Disable use the listener unchecked, so this must have run first.
    if (!_audioListener) _audioListener = Owner().GetOrAddComponent<AudioListener>();
}

void CommonAudioListener::Enable() {
    _audioListener->SetEnabled(true);
}

void CommonAudioListener::Disable() {
    _audioListener->SetEnabled(false);
}

}  // namespace game::audio
