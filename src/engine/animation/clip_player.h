#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/animation_set.h"
#include "engine/scene/game_object.h"

namespace engine {

class Puppet;

/// What Animator, Animation and SkeletonGraphic have in common: clips, the objects that those move, and a
/// place in the step for just as long as something moves.
class ClipPlayer : public Component {
public:
    ClipPlayer();
    ~ClipPlayer() override;

    bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
    /// Whether it costs any time in a step.
    bool IsMoving() const { return _isListed; }

    /// Poses the objects now, which would otherwise happen later in this step.
    void Apply();

    void Describe(Fields& fields) override;

protected:
    /// Lets time pass and poses the objects. False once more time would change nothing.
    virtual bool Advance(float seconds) = 0;

    /// Has `Advance` called from this step on, while the component is active and enabled.
    void RequestAdvance();

    std::span<const AnimationClip> Clips() const;
    const AnimationClip* FindClip(std::string_view name) const;
    /// The same, with a warning when there is none.
    const AnimationClip* ExpectClip(std::string_view name) const;

    /// Made on first use; there must be clips.
    Puppet& GetPuppet();
    bool HasPuppet() const { return _puppet != nullptr; }

private:
    friend class ClipScheduler;

    /// `Advance`, with exceptions logged. True also when a callback has asked for more.
    bool TryAdvance(float seconds);

    CheckedClips _clips;
    bool _isUnscaled = false;

    std::unique_ptr<Puppet> _puppet;
    bool _isListed = false;
    bool _isPoseDue = false;
    bool _isAdvancing = false;
};

}  // namespace engine
