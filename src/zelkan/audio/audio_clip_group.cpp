/*
 * Hands out one clip after another from a group, by the chosen rule.
 */
#include "zelkan/audio/audio_clip_group.h"

#include "engine/core/fields.h"
#include "engine/core/random.h"

namespace zelkan::audio {

using namespace engine;

void AudioClipGroup::Describe(Fields& fields) {
    fields("sequence", sequence);
    fields("audioClips", audioClips);
}

std::shared_ptr<AudioClip> AudioClipGroup::GetNextClip() {
    const int count = static_cast<int>(audioClips.size());
    if (count <= 1) return count == 0 ? nullptr : audioClips[0];

    int index =
        sequence == SequenceMode::Sequential ? _lastPlayedIndex + 1 : Random::Shared().Range(0, count);
    // A repeat moves on to the next clip, and the modulo below wraps it: with 3 clips, drawing 2
    // after 2 gives 3, then 0.
    if (sequence == SequenceMode::RandomNoImmediateRepeat && index == _lastPlayedIndex) ++index;
    _lastPlayedIndex = index % count;
    return audioClips[_lastPlayedIndex];
}

}  // namespace zelkan::audio
