#pragma once

#include <algorithm>

#include "engine/core/math.h"

namespace game::gameplay {

/// One jump: a parabola from its start to its end. The forms that take a z are for a jump along +z.
class JumpUtil {
public:
    enum class JumpDirection { Forward, Backward };

    JumpUtil() = default;
    JumpUtil(float startPosZ, float endPosZ, float maxHeight, float jumpBeginY) {
        SetJumpInfo(startPosZ, endPosZ, maxHeight, jumpBeginY);
    }
    JumpUtil(engine::Vec3 startPos, engine::Vec3 endPos, engine::Vec3 jumpForward, float maxHeight,
             float jumpBeginY) {
        SetJumpInfo(startPos, endPos, jumpForward, maxHeight, jumpBeginY);
    }

    void SetJumpInfo(float startPosZ, float endPosZ, float maxHeight, float jumpBeginY) {
        SetJumpInfo(OnAxis(startPosZ), OnAxis(endPosZ), engine::FORWARD, maxHeight, jumpBeginY);
    }
    void SetJumpInfo(engine::Vec3 startPos, engine::Vec3 endPos, engine::Vec3 jumpForward, float maxHeight,
                     float jumpBeginY) {
        _startPos = startPos;
        _endPos = endPos;
        _jumpForward = jumpForward;
        _maxHeight = maxHeight;
        _jumpBeginY = jumpBeginY;
        _jumpDistance = GetDeltaZ(endPos);
        JumpDir = _jumpDistance > 0 ? JumpDirection::Forward : JumpDirection::Backward;
    }

    engine::Vec3 StartPos() const { return _startPos; }
    engine::Vec3 EndPos() const { return _endPos; }
    engine::Vec3 JumpNormal() const { return _jumpForward; }
    /// Of the apex, above `JumpBeginY`.
    float MaxHeight() const { return _maxHeight; }
    float JumpBeginY() const { return _jumpBeginY; }

    /// How far `pos` has advanced from the start.
    float GetDeltaZ(engine::Vec3 pos) const { return glm::dot(pos - _startPos, _jumpForward); }
    float GetDeltaZ(float z) const { return GetDeltaZ(OnAxis(z)); }

    /// 0 at the start and 1 at the end, not clamped. A jump of no length is over at once.
    float GetPercentByPosZ(engine::Vec3 pos) const {
        return _jumpDistance == 0 ? 1 : GetDeltaZ(pos) / _jumpDistance;
    }
    float GetPercentByPosZ(float z) const { return GetPercentByPosZ(OnAxis(z)); }

    float GetDeltaHeightByPercent(float percent) const { return 4 * _maxHeight * percent * (1 - percent); }
    float GetHeightByPercent(float percent) const { return _jumpBeginY + GetDeltaHeightByPercent(percent); }

    /// Level before the start, and falling on past the end.
    float GetHeightByPosZ(engine::Vec3 pos, float& percent) const {
        percent = std::max(0.0f, GetPercentByPosZ(pos));
        return GetHeightByPercent(percent);
    }
    float GetHeightByPosZ(float z, float& percent) const { return GetHeightByPosZ(OnAxis(z), percent); }

    JumpDirection JumpDir = JumpDirection::Forward;

private:
    static engine::Vec3 OnAxis(float z) { return {0, 0, z}; }

    engine::Vec3 _startPos;
    engine::Vec3 _endPos;
    engine::Vec3 _jumpForward;
    float _maxHeight = 0;
    float _jumpBeginY = 0;
    float _jumpDistance = 0;
};

}  // namespace game::gameplay
