/*
 * Loads a sound's settings and writes them to a source.
 */
#include "zelkan/audio/audio_so.h"

namespace zelkan::audio {

using namespace engine;

REGISTER_ASSET(AudioSO);

void AudioSO::Describe(Fields& fields) {
    fields("audioConfigSO", audioConfigSO);
    fields("loop", loop);
    fields("mute", mute);
    fields("volume", volume);
    fields("pitch", pitch);
    fields("panStereo", panStereo);
    fields("audioClipGroup", audioClipGroup);
}

void AudioSO::ApplyConfigToSource(AudioSource& source) const {
    // Without a config the source keeps the values it had for those settings; the sound's own
    // fields below are written either way.
    if (audioConfigSO) audioConfigSO->ApplyTo(source);
    source.SetLoop(loop);
    source.mute = mute;
    source.volume = volume;
    source.SetPitch(pitch);
    source.panStereo = panStereo;
}

}  // namespace zelkan::audio
