#pragma once

namespace game::gameplay {

/// The families of hit effects.
enum class TileTriggerParticalType {
    Jump1,
    Jump2,
    JumpTrigger,
    JumpTriggerMove,
    JustMoveForward,
    Follow,
    ThemeIcon,
    FollowGround
};

/// How the scenery answers a grade.
enum class QuadType { Normal = 1, Combo, Perfect };

}  // namespace game::gameplay
