#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/fields.h"

namespace engine {

class AudioMixer;

/// Where a sound goes: one group of a mixer, or when empty straight to the listener.
/// In content: `{mixer: $Audio/Mixer/MasterMixer, group: Music}`.
struct AudioMixerGroup {
    std::shared_ptr<AudioMixer> mixer;
    std::string name;

    /// The factor by which the group, and every group after it, scales a sound.
    float Gain() const;

    explicit operator bool() const { return mixer != nullptr; }
    bool operator==(const AudioMixerGroup&) const = default;
};

template <>
struct Codec<AudioMixerGroup> {
    static void Load(AudioMixerGroup& field, const Value& value, LoadContext& context);
};

/// Volumes in decibels by group name. A group that it leaves out has its own `volume`.
using AudioMixerSnapshot = std::map<std::string, float, std::less<>>;

/// A tree of volume controls, in decibels.
///
///     type: AudioMixer
///     groups:
///       Master: {exposed: MasterVolume}
///       Music: {parent: Master, exposed: MusicVolume, volume: -3}
///     snapshots:
///       Normal: {}
///       Suspend: {Music: -80}
///     output: {mixer: $Audio/Mixer/Another, group: Master}    # optional
class AudioMixer : public Asset, public std::enable_shared_from_this<AudioMixer> {
public:
    /// At this volume and below, a group is silent.
    static constexpr float SILENT_DECIBELS = -80;

    /// Sets an exposed volume, which snapshots then leave alone. False when there is none of that name.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

    /// Empty when there is none of that name.
    AudioMixerGroup FindGroup(std::string_view name);
    /// The group of another mixer that this one feeds; empty when it feeds the listener.
    const AudioMixerGroup& OutputAudioMixerGroup() const { return _output; }

    /// Null when there is none of that name.
    const AudioMixerSnapshot* FindSnapshot(std::string_view name) const;
    /// Moves the volumes to the weighted mean of the snapshots, over unscaled time. Raises
    /// std::invalid_argument for a null snapshot, or unless each has a weight and these add up to more than
    /// 0.
    void TransitionToSnapshots(std::span<const AudioMixerSnapshot* const> snapshots,
                               std::span<const float> weights, float seconds);
    void TransitionTo(const AudioMixerSnapshot* snapshot, float seconds);

    void Describe(Fields& fields) override;

protected:
    void OnLoaded() override;

private:
    friend struct AudioMixerGroup;

    struct Group {
        std::string parent;
        std::string exposed;
        float volume = 0;

        float from = 0, to = 0;  ///< The ends of the latest transition.
        std::optional<float> set;

        void Describe(Fields& fields);
    };

    float Decibels(const Group& group) const;

    std::map<std::string, Group, std::less<>> _groups;
    std::map<std::string, AudioMixerSnapshot, std::less<>> _snapshots;
    AudioMixerGroup _output;
    double _transitionStart = 0;
    float _transitionSeconds = 0;
};

}  // namespace engine
