#include "zelkan/util/position_shake.h"

#include <glm/gtc/noise.hpp>

namespace zelkan::util {

using namespace engine;

Vec2 PositionShake::Update(float dt) {
    Vec2 offset;
    for (Shake& shake : _shakes) {
        shake.timer += dt;
        offset += shake.strength * GetOffset(shake.frequency * shake.timer);
    }
    std::erase_if(_shakes, [](const Shake& shake) { return shake.timer > shake.duration; });
    return offset;
}

Vec2 PositionShake::GetOffset(float samplePos) {
    return glm::clamp(Vec2(glm::perlin(Vec2(samplePos, 0)), glm::perlin(Vec2(0, samplePos))), -1.0f, 1.0f);
}

}  // namespace zelkan::util
