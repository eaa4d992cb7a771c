/*
 * Blends clips channel by channel and writes the result to the objects. Sample only gathers sums
 * and weights; Commit fills the missing weight from the rest values, writes, and empties the sums
 * for the next pose.
 */
#include "engine/animation/puppet.h"

namespace engine {

Puppet::Puppet(GameObject& root, std::shared_ptr<const AnimationSet> set)
    : _root(root), _set(std::move(set)), _channels(_set->Channels().size()) {}

void Puppet::Sample(const AnimationClip& clip, float time, float weight) {
    if (weight <= 0) return;
    // Values 10 and 20 at weights 0.25 and 0.5 leave a sum of 12.5 and a weight of 0.75; a full
    // weight after them wipes both.
    const float kept = weight < 1 ? 1 : 0;
    for (const AnimationTrack& track : clip.tracks) {
        Channel& channel = _channels[track.channel];
        if (!channel.isLookedUp) LookUp(track.channel);
        if (!channel.binding) continue;

        const int axisCount = channel.binding->AxisCount();
        if (axisCount == 0) {
            // Such values cannot be mixed, so the last sample with at least half the weight wins.
            if (weight >= 0.5f) channel.sampledValue = &track.KeyAt(time).written;
            continue;
        }
        const Vec4 numbers = track.NumbersAt(time);
        for (int axis = 0; axis < axisCount; ++axis) {
            if (track.axis.value_or(axis) != axis) continue;
            channel.sum[axis] = channel.sum[axis] * kept + numbers[axis] * weight;
            channel.weight[axis] = channel.weight[axis] * kept + weight;
        }
    }
}

void Puppet::LookUp(size_t index) {
    // Set before the attempt, so that a failed lookup is not repeated with each sample.
    _channels[index].isLookedUp = true;
    try {
        _channels[index].binding.emplace(_root, _set->Channels()[index]);
    } catch (const DataError&) {
        // The template was checked as it loaded, so the game has removed this part since.
    }
}

void Puppet::Commit() {
    for (Channel& channel : _channels) {
        if (channel.binding && !channel.binding->IsValid()) channel.binding.reset();
        if (!channel.binding) continue;
        CommitNumbers(channel);
        CommitValue(channel);
    }
}

void Puppet::CommitNumbers(Channel& channel) {
    const Vec4 sum = std::exchange(channel.sum, {});
    const Vec4 weight = std::exchange(channel.weight, {});
    const glm::bvec4 wasAnimated = std::exchange(channel.isAnimated, glm::greaterThan(weight, Vec4(0)));
    // The first pose without samples still gets through, because wasAnimated is set, and puts the
    // rest values back.
    if (!glm::any(wasAnimated) && !glm::any(channel.isAnimated)) return;

    Vec4 numbers = channel.binding->Read();
    for (int axis = 0; axis < 4; ++axis) {
        // Rest is read only while the axis is not yet animated; later the object holds a blended
        // value.
        if (!wasAnimated[axis]) channel.rest[axis] = numbers[axis];
        numbers[axis] = sum[axis] + channel.rest[axis] * (1 - weight[axis]);
    }
    channel.binding->Write(numbers);
}

void Puppet::CommitValue(Channel& channel) {
    const Value* value = std::exchange(channel.sampledValue, nullptr);
    // Compares keys by address, so a key that is held loads once.
    if (std::exchange(channel.writtenValue, value) != value && value) channel.binding->Load(*value);
}

// With these marks cleared, the next Commit reads rest values afresh and loads its keys again.
void Puppet::Release() {
    for (Channel& channel : _channels) {
        channel.isAnimated = glm::bvec4(false);
        channel.writtenValue = nullptr;
    }
}

}  // namespace engine
