#pragma once

#include <memory>
#include <vector>

#include "game/gameplay/elements/base_element.h"
#include "game/gameplay/elements/drop_in.h"

namespace engine {
class Animator;
class BoxCollider;
class ParticleSystem;
class Prefab;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game::gameplay {

class HoldPointItem;
class ThemeChangeMaterial;

enum class RevivePos { None, Left, Center, Right };
enum class TileDirection { Left, Right, Up, Down, Forward, Backward };

/// An element that the ball can stand on. By itself it is a hold, which the ball slides along past graded
/// points to the jump at its end, or the end platform.
class Tile : public BaseElement {
public:
    static constexpr float RecycleWidthTolerance = 0;
    static constexpr float RecycleHeightTolerance = 0.3f;
    static constexpr float DefaultBorderSize = 0.85f;

    void Describe(engine::Fields& fields) override;

    void PreInitialize(const ElementData& data) override;
    void Initialize(GameplayController& gameplayController) override;
    void TriggerEnter(BaseBall& ball) override;
    virtual void TriggerExit(BaseBall& ball) { OnExitBall(ball); }
    void ResetElement() override;
    void DrawDebugLines() const override;

    // The ball is on the tile while it is within `TileWidth` of the centre sideways and `TileHeight`
    // lengthways.

    virtual engine::Vec3 TileCenter() const { return Position(); }
    virtual float TileWidth() const;
    virtual float TileHeight() const;
    virtual float RealPosY() const { return Position().y; }
    virtual bool IfDroppable() const { return false; }
    engine::BoxCollider& Box() const { return *box; }

    /// Ends the jump of a ball that is coming down, on a surface at `tileY`; nothing for any other ball.
    static void EndJump(BaseBall& ball, float tileY);

    // Arrival. A tile named "Start" is there from the beginning.

    void InitAimator();
    virtual void StartAnimator();
    void InitGenerate();

    /// The ball fell after this tile: it grades no more.
    void Death();
    /// Starts the hold again from its beginning.
    void Revive();
    bool CanRevive() const { return revivePos != RevivePos::None; }
    engine::Vec3 ReviveWorldPos() const;

    bool IsHold() const { return cubeType == CubeType::Slider || cubeType == CubeType::SliderYu; }
    /// The length of the follow section that it starts.
    virtual void SetLength(float len) { holdLength = len; }
    void ChangeMaterial(int index, bool isSlider);
    const std::vector<engine::Ref<ThemeChangeMaterial>>& GetHoldPointMaterial() const {
        return holdPointMaterials;
    }

protected:
    /// Only while a hold is in progress.
    void Update() override;

    virtual void OnCollideBall(BaseBall& ball);
    virtual void OnExitBall(BaseBall& ball);
    /// After every step of the arrival, from the first on.
    virtual void OnStartAnimatorFinish() {}
    /// Grades a contact of a ball at `x`; with `isFollow` it is Perfect anywhere.
    virtual void SliderRange(float x, bool isFollow);

    /// Plays the role's hold animation at a speed that fits whole cycles into `moveLength`.
    void RoleHold(BaseBall& ball, float moveLength);
    /// Puts the "Start" and "End" markers under the child at `path` where the record says.
    void PlaceMarkers(std::string_view path, engine::Vec2 se);
    /// Throws the ball from this tile onto an arc of that length and height.
    void Launch(BaseBall& ball, float distance, float height, bool cameraFollow);
    /// Launches the ball unless it is in the air already.
    void BeginJump(BaseBall& ball, engine::Vec3 beginPos, engine::Vec3 endPos, engine::Vec3 normalDir,
                   float heightY, bool isShowTrail, bool cameraFollow);
    void DrawDebugArc(float distance, float height) const;
    /// Plays a state of the animator on the tile's own object, when it has one.
    void PlayState(std::string_view state, bool fromTheStart = false) const;

    /// Jumps and move-forward tiles are this much more forgiving than their `perfectRange`.
    static constexpr float LANDING_LEEWAY = 0.05f;

    bool isDeath = false;

private:
    void FitColliderToMids();
    void BuildHoldPoints(float placedZ);
    void BeginHold(BaseBall& ball);
    void EndHold();
    void ShowHoldRunning();
    void MoveFollowPoint(float z);
    void StowSled();
    void SetFollowPressed(bool isPressed);

    RevivePos revivePos = RevivePos::None;
    bool Sp = false;  ///< Wide and all but endless.
    engine::Ref<engine::SkinnedMeshRenderer> boxMeshRenderer;
    engine::Ref<engine::GameObject> endTran;
    engine::Ref<engine::GameObject> follow;  ///< Tracks the ball along a hold.
    std::vector<engine::Ref<engine::ParticleSystem>> goHoldEffect;
    std::shared_ptr<engine::Prefab> goHoldPoint;
    engine::Ref<engine::GameObject> goSliderYu;  ///< Stands in for the role on a SliderYu hold.
    engine::Ref<engine::GameObject> goFollowNormal;
    engine::Ref<engine::GameObject> goFollowDown;
    engine::Ref<engine::GameObject> goSled;

    engine::Ref<engine::BoxCollider> box;
    engine::Ref<ThemeChangeMaterial> _themeChangeMaterial;
    DropIn _dropIn;
    std::vector<float> Mids;
    std::vector<engine::Ref<HoldPointItem>> holdPointItems;
    std::vector<engine::Ref<ThemeChangeMaterial>> holdPointMaterials;
    engine::Ref<BaseBall> baseBall;
    bool isUpdatePos = false;  ///< A hold is in progress.
    float sliderLength = 0;
    float holdLength = 0;
};

}  // namespace game::gameplay
