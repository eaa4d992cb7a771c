#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/animation_set.h"
#include "engine/animation/property_binding.h"

namespace engine {

/// The objects that a set of clips moves. A pose is made by sampling any number of clips and then committing.
/// Each channel is looked up when a clip first uses it.
class Puppet {
public:
    Puppet(GameObject& root, std::shared_ptr<const AnimationSet> set);

    /// A full weight overrides what was sampled before. Lesser ones add up, and the rest value makes up what
    /// is missing.
    void Sample(const AnimationClip& clip, float time, float weight = 1);
    /// Writes what was sampled. What the last pose animated and this one does not goes back to rest.
    void Commit();
    /// Takes the pose as it stands for the rest pose.
    void Release();

private:
    struct Channel {
        bool isLookedUp = false;
        std::optional<PropertyBinding> binding;
        /// For each axis, the value from before it was animated.
        Vec4 rest;
        glm::bvec4 isAnimated{false};
        Vec4 sum;
        Vec4 weight;
        /// For a property that is not made of numbers.
        const Value* sampledValue = nullptr;
        const Value* writtenValue = nullptr;
    };

    void LookUp(size_t index);
    static void CommitNumbers(Channel& channel);
    static void CommitValue(Channel& channel);

    GameObject& _root;
    std::shared_ptr<const AnimationSet> _set;
    std::vector<Channel> _channels;
};

}  // namespace engine
