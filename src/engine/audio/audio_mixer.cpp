/*
 * Works out how loud a mixer group is. Groups form a tree by the names of their parents, and a
 * gain is the product of the group's own, its ancestors' and that of the mixer's output. Levels
 * are kept in decibels and worked out from the clock when asked for, so a transition needs no
 * stepping. Loading checks the tree first, because the walk up relies on reaching an end.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "engine/core/time.h"

namespace engine {

REGISTER_ASSET(AudioMixer);

namespace {

constexpr float LOUDEST_DECIBELS = 20;

// 0 dB gives 1, -20 gives 0.1, and 20 or more gives 10. At the silent level the gain is exactly 0,
// which the power alone would not reach.
float ToGain(float decibels) {
    if (decibels <= AudioMixer::SILENT_DECIBELS) return 0;
    return std::pow(10.0f, std::min(decibels, LOUDEST_DECIBELS) / 20);
}

}  // namespace

float AudioMixerGroup::Gain() const {
    if (!mixer) return 1;
    const auto& groups = mixer->_groups;
    float gain = mixer->_output.Gain();
    // Stops at the first name that the mixer does not have, which for a root is its parent's. A
    // group at -20 dB under a parent at -20 dB comes to 0.1 * 0.1 = 0.01.
    for (auto group = groups.find(name); group != groups.end(); group = groups.find(group->second.parent))
        gain *= ToGain(mixer->Decibels(group->second));
    return gain;
}

void Codec<AudioMixerGroup>::Load(AudioMixerGroup& field, const Value& value, LoadContext& context) {
    field = {};
    // Having no group is allowed and leaves the gain at 1, but a mixer without a matching group is
    // an error.
    if (value.IsNull()) return;
    Fields fields;
    fields("mixer", field.mixer);
    fields("group", field.name);
    fields.Load(value, context);
    if (!field.mixer) throw DataError("a mixer group needs a mixer");
    if (!field.mixer->FindGroup(field.name)) throw DataError("the mixer has no group " + field.name);
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    bool isExposed = false;
    for (auto& [name, group] : _groups) {
        // Several groups may share a parameter, and all of them are set. An empty name is skipped,
        // or it would match the groups that expose nothing.
        if (parameter.empty() || group.exposed != parameter) continue;
        group.set = decibels;
        isExposed = true;
    }
    return isExposed;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    for (const auto& [name, group] : _groups) {
        if (!parameter.empty() && group.exposed == parameter) return Decibels(group);
    }
    return std::nullopt;
}

AudioMixerGroup AudioMixer::FindGroup(std::string_view name) {
    if (!_groups.contains(name)) return {};
    // The handle shares ownership, so the mixer has to be held by a shared pointer and lives at
    // least as long as the handle.
    return {shared_from_this(), std::string(name)};
}

const AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const {
    const auto found = _snapshots.find(name);
    return found == _snapshots.end() ? nullptr : &found->second;
}

void AudioMixer::TransitionToSnapshots(std::span<const AudioMixerSnapshot* const> snapshots,
                                       std::span<const float> weights, float seconds) {
    const float total = std::reduce(weights.begin(), weights.end());
    // Written as a negation so that a total that is not a number is refused too. The check comes
    // before any group is changed.
    if (snapshots.size() != weights.size() || !(total > 0) || std::ranges::count(snapshots, nullptr) > 0)
        throw std::invalid_argument("a transition needs snapshots, and a weight for each");

    for (auto& [name, group] : _groups) {
        // Starts from the present level, so that a transition begun in the middle of another goes
        // on without a jump.
        group.from = Decibels(group);
        group.to = 0;
        for (size_t i = 0; i < snapshots.size(); ++i) {
            const auto found = snapshots[i]->find(name);
            // The mean is taken in decibels: -20 with weight 1 and 0 with weight 3 give -5. A
            // group that a snapshot leaves out counts with its own volume.
            group.to += (found == snapshots[i]->end() ? group.volume : found->second) * weights[i] / total;
        }
    }
    // Changed only after the loop, since Decibels needs the old start and length to give the
    // present levels.
    _transitionStart = Time::UnscaledNow();
    _transitionSeconds = seconds;
}

void AudioMixer::TransitionTo(const AudioMixerSnapshot* snapshot, float seconds) {
    TransitionToSnapshots(std::array{snapshot}, std::array{1.0f}, seconds);
}

void AudioMixer::Describe(Fields& fields) {
    fields("groups", _groups);
    fields("snapshots", _snapshots);
    fields("output", _output);
}

void AudioMixer::OnLoaded() {
    if (_groups.contains("")) throw DataError("a group needs a name");
    for (auto& [name, group] : _groups) {
        group.from = group.to = group.volume;
        size_t depth = 0;
        for (const Group* at = &group; !at->parent.empty(); at = &_groups.at(at->parent)) {
            if (!_groups.contains(at->parent)) throw DataError("there is no group " + at->parent);
            // A chain without a circle has fewer steps than there are groups. Two groups that name
            // each other are caught at the third step, as 3 > 2.
            if (++depth > _groups.size()) throw DataError("the parents of " + name + " go round in a circle");
        }
    }
    for (const auto& [snapshotName, snapshot] : _snapshots) {
        for (const auto& [name, decibels] : snapshot) {
            if (!_groups.contains(name)) throw DataError(snapshotName + ": there is no group " + name);
        }
    }
}

void AudioMixer::Group::Describe(Fields& fields) {
    fields("parent", parent);
    fields("exposed", exposed);
    fields("volume", volume);
}

float AudioMixer::Decibels(const Group& group) const {
    // A level from SetFloat takes precedence over the transition.
    if (group.set) return *group.set;
    const auto elapsed = static_cast<float>(Time::UnscaledNow() - _transitionStart);
    // From -20 to 0 in 2 s, the level after 0.5 s is -15. With a length of 0 the target holds at
    // once, and nothing is divided by zero.
    return elapsed < _transitionSeconds ? Lerp(group.from, group.to, elapsed / _transitionSeconds) : group.to;
}

}  // namespace engine
