#pragma once

#include "engine/animation/animation.h"
#include "engine/core/action.h"
#include "engine/scene/routine.h"

namespace zelkan::util {

struct LegacyAnimationExtensions {
    /// Waits while the animation plays, then runs `callback`.
    static engine::Routine WaitForCompletion(engine::Ref<engine::Animation> animation,
                                             engine::Action<> callback = nullptr) {
        while (animation && animation->IsPlaying()) co_await engine::NextFrame();
        callback();
    }
};

}  // namespace zelkan::util
