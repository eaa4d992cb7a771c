#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace zelkan::audio {

/// The takes of one sound, and the rule by which the next is picked.
class AudioClipGroup {
public:
    enum class SequenceMode { Random, RandomNoImmediateRepeat, Sequential };

    SequenceMode sequence = SequenceMode::RandomNoImmediateRepeat;
    std::vector<std::shared_ptr<engine::AudioClip>> audioClips;

    /// Null when there are none.
    std::shared_ptr<engine::AudioClip> GetNextClip();

    void Describe(engine::Fields& fields);

private:
    int _lastPlayedIndex = -1;
};

}  // namespace zelkan::audio
