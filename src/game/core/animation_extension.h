#pragma once

#include "engine/animation/animation.h"
#include "engine/core/action.h"
#include "engine/scene/routine.h"

namespace game {

struct AnimationExtension {
    /// Waits until the animation has stopped playing, and then calls `callback`.
    static engine::Routine WaitForCompletion(engine::Ref<engine::Animation> animation,
                                             engine::Action<> callback = {}) {
        while (animation && animation->IsPlaying()) co_await engine::NextFrame();
        callback();
    }
};

}  // namespace game
