#pragma once

#include "zelkan/util/legacy_animation_extensions.h"

namespace game {

/// `AnimationExtension::WaitForCompletion(animation, callback)`: the framework's wait, by the game's name for
/// it.
using AnimationExtension = zelkan::util::LegacyAnimationExtensions;

}  // namespace game
