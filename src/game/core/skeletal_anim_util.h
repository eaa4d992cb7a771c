#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/animation/skeleton_graphic.h"

namespace game {

/// Plays animations on track 0 of a skeletal graphic. A callback runs at most once, and a completion never
/// for an animation that loops. With no graphic or no name, an error is logged and the completion runs at
/// once.
struct SkeletalAnimUtil {
    using Entry = std::shared_ptr<engine::TrackEntry>;
    /// Gets the entry that completed, or null when nothing could be played.
    using OnComplete = engine::Action<const Entry&>;

    /// Replaces what is playing, or with `addMode` follows it.
    static Entry PlayAnimation(engine::SkeletonGraphic* graphic, std::string_view name, bool loop = false,
                               OnComplete onComplete = {}, bool addMode = false);
    /// One after the other.
    static void PlayAnimations(engine::SkeletonGraphic* graphic, std::span<const std::string> names,
                               bool loopLast = false, OnComplete onComplete = {});

    // The same, and `onEvent` runs at the first animation event of that name.

    static void PlayAnimationOnEvent(engine::SkeletonGraphic* graphic, std::string_view name,
                                     std::string eventName, engine::Action<> onEvent, bool loop = false,
                                     engine::Action<> onComplete = {});
    static void PlayAnimationsOnEvent(engine::SkeletonGraphic* graphic, std::span<const std::string> names,
                                      std::string eventName, engine::Action<> onEvent, bool loopLast = false,
                                      OnComplete onComplete = {});

    /// Stops everything and shows the setup pose.
    static void ResetSkeleton(engine::SkeletonGraphic& graphic);
    /// Stops everything and shows the animation's first frame now. Null with no graphic or no name.
    static Entry SetAnimationImmediately(engine::SkeletonGraphic* graphic, int trackIndex,
                                         std::string_view name, bool loop);
};

}  // namespace game
