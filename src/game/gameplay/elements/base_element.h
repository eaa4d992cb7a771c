#pragma once

#include <string>

#include "engine/scene/game_object.h"
#include "game/gameplay/map_data.h"
#include "game/gameplay/theme/feedback.h"

namespace engine {
class Collider;
class ImpulseSource;
}  // namespace engine

namespace game::gameplay {

class BaseBall;
class ForwardArea;
class GameplayController;
class ThemeController;
class ThemeIcon;

/// The kind of an element, set on its template. None is the jump at the end of a hold.
enum class CubeType {
    None,
    Jump,
    Slider,
    SliderJump,
    BigJump,
    Follow,
    FollowMid,
    SliderYu,
    FollowEnd,
    MidShot,
    MoveForward
};

/// Anything that a level places on the track. The map makes it from a template, calls `PreInitialize` with
/// its record and then `Initialize`; a retry builds every element anew.
class BaseElement : public engine::Component {
public:
    /// How far a MoveCycle element sways to either side.
    static constexpr float HorizontalScale = 1.5f;

    void Describe(engine::Fields& fields) override;

    /// The ball has touched it.
    virtual void TriggerEnter(BaseBall& /*ball*/) {}
    virtual void PreInitialize(const ElementData& data);
    virtual void Initialize(GameplayController& gameplayController);

    /// Moves it by its approach motion; `dis` is how far ahead of the ball `IfResetPosition` lies.
    virtual void UpdateElement(float dis);
    /// How far through a Move approach it is.
    virtual float GetPercent(float dis) const;

    /// Makes it ready for another lap of the endless mode...
    virtual void ResetElement();
    /// Has it stand still, for a revive nearby.
    virtual void DisableUpdate() { update = false; }
    /// ...and this follows once the map has moved it there.
    virtual void ResetAfter() { RecordApproachStart(); }
    /// The point that the map measures distances to.
    virtual engine::Vec3 IfResetPosition() const;
    virtual void OnRevive();

    /// Shows its motion and reach to a level designer.
    virtual void DrawDebugLines() const;

    const std::string& Name() const { return Owner().Name(); }
    engine::Vec3 Position() const { return Owner().Position(); }
    CubeType GetCubeType() const { return cubeType; }
    ElementUpdateType UpdateType() const { return updateType; }
    /// Where it stood along the track when it was initialised.
    float PosZ() const { return posZ; }
    /// Where a MoveForwardWithBall element sets out from, and how far it goes.
    engine::Vec3 MfstartMove() const { return mfstartMove; }
    float MfendPos() const { return mfendPos; }
    bool IsLastForward() const { return isLastForward; }
    /// How far from its x a ball may touch it and still earn a Perfect.
    float PerfectRange() const { return perfectRange; }

    bool IsThemePoint() const { return gameplay::IsThemePoint(istheme, Name()); }
    void RecordThemePoint() { istheme = true; }
    /// Switches the track to its next theme, once a run.
    void TriggerThemeChange();
    ThemeIcon* GetThemeIcon() const { return _themeIcon; }
    void AddThemeIcon(ThemeIcon& icon);
    void AddForwardArea(ForwardArea& area);

    /// Gives it the means to shake the camera.
    void AddImpulse();
    /// Shows a hit effect at its "EffectPoint".
    void TrggerPerfectOrGreat(TileTriggerParticalType effectType, bool isPerfect);

protected:
    bool IsMainBall(const BaseBall& ball) const;
    /// Whether a ball at `x` earns a Perfect.
    bool IsWithinPerfectRange(float x, float leeway = 0) const;
    /// Reports a Perfect or a Great to the controller.
    void Grade(bool isPerfect);
    /// Shakes the camera, unless it is a theme point, whose switch does that.
    void ShakeCamera();
    /// Sets off the scenery's effects for a big moment.
    void CelebrateBigJump(bool withNoise = true);
    static void DrawDebugMarker(engine::Vec3 position);

    float perfectRange = 0;
    CubeType cubeType = CubeType::None;

    bool update = false;  ///< The approach motion is live.
    bool triggered = false;
    bool istheme = false;
    bool isTriggerThemeChange = false;
    bool isLastForward = false;
    float cacheX = 0;
    float cacheY = 0;  ///< The height at which it comes to rest.
    float posZ = 0;
    engine::Ref<engine::Collider> collider;
    engine::Ref<GameplayController> _gameplayController;
    engine::Ref<ThemeController> themeController;
    engine::Ref<ForwardArea> forwardArea;

private:
    void RecordApproachStart();
    void RideWithBall(float dis);

    engine::Vec3 cameraShark{0, 0.06f, 0};  ///< The velocity of its camera impulse.

    ElementUpdateType updateType = ElementUpdateType::None;
    float begin = 50;
    float end = 5;
    engine::Vec3 mstartPos;
    engine::Vec3 mstartMove;
    engine::Vec3 mendMove;
    float mfendPos = 0;
    engine::Vec3 mfstartMove;
    bool msLeft = false;
    engine::Vec3 msStartPos;

    engine::Ref<engine::GameObject> EffectPoint;
    engine::Ref<engine::ImpulseSource> _collisionImpulseSource;
    engine::Ref<ThemeIcon> _themeIcon;
};

}  // namespace game::gameplay
