/*
 * Stores volume and pause in the audio system and not in a component, so they outlast any one
 * listener. Enabled listeners enlist there, the latest at the back.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"

namespace engine {

REGISTER_COMPONENT(AudioListener);

float AudioListener::Volume() {
    return AudioSystem::Get()._listenerVolume;
}

void AudioListener::SetVolume(float volume) {
    AudioSystem::Get()._listenerVolume = Clamp01(volume);
}

bool AudioListener::IsPaused() {
    return AudioSystem::Get()._isListenerPaused;
}

void AudioListener::SetPaused(bool paused) {
    // Set before UpdateWaiting is called, so that the update finds the new state.
    AudioSystem::Get()._isListenerPaused = paused;
    AudioSystem::Get().UpdateWaiting();
}

void AudioListener::OnEnable() {
    AudioSystem::Get()._listeners.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(AudioSystem::Get()._listeners, this);
}

}  // namespace engine
