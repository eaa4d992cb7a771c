#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/fields.h"

namespace engine {

/// One property of one object, as the clips of a set address it.
struct AnimationChannel {
    std::string path;       ///< Child names from the player's object; "." is that object.
    std::string component;  ///< Empty for the object's own properties.
    std::string property;

    bool operator==(const AnimationChannel&) const = default;
};

/// The course of a channel, or of one of its axes, through a clip.
struct AnimationTrack {
    struct Key {
        float time;
        Ease ease;                    ///< Of the way from the key before to this one.
        Value written;                ///< As content has it, for a field that is not made of numbers.
        std::optional<Vec4> numbers;  ///< The same as up to four numbers.
    };

    /// The last key at or before `time`, or else the first.
    const Key& KeyAt(float time) const;
    Vec4 NumbersAt(float time) const;

    size_t channel = 0;
    std::optional<int> axis;
    std::vector<Key> keys;
};

/// Keyframes under a name, and what an Animator does with them as a state.
struct AnimationClip {
    struct Cue {
        float time;
        std::string name;
    };

    /// Calls `raise(name)` for each event from `from` up to but not including `to`, both in seconds since the
    /// start. An event at the very end of a clip that does not loop counts as soon as that end is reached,
    /// and with `stops` one right at `to` does too, as play goes no further.
    template <class Raise>
    void ForEachEvent(double from, double to, bool looping, const Raise& raise, bool stops = false) const {
        if (events.empty() || to < from || (to == from && !stops)) return;
        const bool wraps = looping && length > 0;
        if (!wraps && from > 0 && from >= length) return;
        // The lap before the one that `from` is in may end right at `from`, with an event there that the step
        // before did not reach. Each lap's start is worked out afresh, so that two steps agree on that time.
        // A clip that does not wrap has one pass, even over no time at all.
        for (double lap = wraps ? std::max(std::floor(from / length) - 1, 0.0) : 0;
             lap * length < to || !wraps; ++lap) {
            for (const Cue& event : events) {
                const double time = lap * length + event.time;
                if (time >= from && (time < to || (!wraps && to >= length) || (stops && time == to)))
                    raise(event.name);
            }
            if (!wraps) break;
        }
    }

    /// The place in the clip after `elapsed` seconds of play.
    float TimeAt(double elapsed, bool looping) const;

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<Cue> events;

    std::string next;
    std::string trigger;
    float speed = 1;
    std::string speedParameter;
    /// Its value picks among `variants`: 0 the first, 1 the second, a fraction a mix of two.
    std::string blendParameter;
    std::vector<AnimationClip> variants;
};

/// Named clips for one tree of objects. The notation is in docs/content-animation.md.
class AnimationSet : public Asset {
public:
    std::span<const AnimationChannel> Channels() const { return _channels; }
    /// In the order of the content.
    std::span<const AnimationClip> Clips() const { return _clips; }
    /// Null when there is none of that name.
    const AnimationClip* Find(std::string_view name) const;

    void Load(const Value& description, LoadContext& context) override;

private:
    std::vector<AnimationChannel> _channels;
    std::vector<AnimationClip> _clips;
};

/// A stored field that holds an AnimationSet. Loading it checks every track against the objects of the
/// template, so that a misspelt path fails the content and not the game.
struct CheckedClips {
    std::shared_ptr<AnimationSet> set;
};

template <>
struct Codec<CheckedClips> {
    static void Load(CheckedClips& field, const Value& value, LoadContext& context);
};

}  // namespace engine
