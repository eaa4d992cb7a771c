#pragma once

#include <algorithm>

#include "game/gameplay/elements/tile.h"

namespace game::gameplay {

enum class JumpRotState { None, Left, Right };

/// A tile that grades the ball's landing and throws it on to the next.
class Jump : public Tile {
public:
    void Describe(engine::Fields& fields) override;

    void PreInitialize(const ElementData& data) override;
    void Initialize(GameplayController& gameplayController) override;
    float GetPercent(float dis) const override { return std::clamp(dis, 0.0f, 2.0f); }
    void TriggerEnter(BaseBall& ball) override;
    void ResetElement() override;
    void DisableUpdate() override;
    void DrawDebugLines() const override;

    float JumpDistance() const { return _jumpDistance; }
    void SetJumpDistance(float distance) { _jumpDistance = distance; }
    /// As the level's record gave it.
    float InitJumpDistance() const { return initJumpDistance; }
    float JumpHeight() const { return std::min(_jumpDistance * JumpHeightParam, jumpHeightMax); }
    JumpRotState RotState() const { return rotState; }

    /// Grades a landing at `x`, with all that it shows.
    void UIChange(float x);
    /// The ball fell after this jump: it grades no more.
    void JumpDeath();

    // For a level designer's tools.

    bool ShouldShowSettings() const;
    /// Poses a plain or big jump as its tilt asks.
    void ApplyRotationPreset();

private:
    void OnFirstContact();
    void ShowLanding();
    void ShowGrade(bool isPerfect);
    void SetQuadVisible(bool visible);
    /// A big jump's template may give it the kind of a plain jump, for the celebration that those have by
    /// name; its marker tells it apart.
    bool IsBigJump() const { return cubeType == CubeType::BigJump || goQuad; }

    float rotAngle = 45;
    float rotY = 0.3f;  ///< The height at which a tilted jump rests.
    float _jumpDistance = 3;
    bool cameraFollow = false;
    float JumpHeightParam = 0.25f;  ///< Height for each unit of distance.
    float jumpHeightMax = 1.5f;
    engine::Ref<engine::GameObject> goQuad;  ///< A big jump's marker.

    JumpRotState rotState = JumpRotState::None;
    float initJumpDistance = 0;
};

}  // namespace game::gameplay
