#pragma once

#include <string_view>
#include <utility>

#include "engine/host/haptics.h"

namespace game::gameplay {

struct Constant {
    /// The steering gain: each step the ball closes a quarter of this share of the gap to the finger.
    static constexpr float MoveScale = 2.18f;
    /// How far from the centre line the ball can go.
    static constexpr float Distance = 4.5f;

    /// What a Perfect on an element of that name feels like.
    static constexpr std::pair<std::string_view, engine::HapticType> HapticDic[] = {
        {"Start", engine::HapticType::LightImpact},
        {"Jump", engine::HapticType::LightImpact},
        {"BigJump", engine::HapticType::HeavyImpact},
        {"JumpTrigger", engine::HapticType::HeavyImpact},
        {"JumpTriggerMove", engine::HapticType::LightImpact},
        {"Hold", engine::HapticType::LightImpact},
        {"FinishJump", engine::HapticType::HeavyImpact},
        {"Follow", engine::HapticType::LightImpact},
        {"FollowMids", engine::HapticType::LightImpact},
        {"FollowEnd", engine::HapticType::LightImpact},
        {"MoveForward", engine::HapticType::LightImpact},
        {"HoldPoint", engine::HapticType::LightImpact},
    };
};

}  // namespace game::gameplay
