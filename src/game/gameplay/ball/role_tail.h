#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class DampedTransform;
class RigBuilder;
}  // namespace engine

namespace game::gameplay {

class TailModel;

/// The chain of followers that trails the ball. Each follow character that the ball runs through joins it.
class RoleTail : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init();
    /// Puts link i at (i + 1) × `spacing` along z.
    void SetSpacing(float spacing);
    void SetTailRotate(float rotateX, float rotateY);

    /// `go` takes the next free link, or is hidden when there is none.
    void ShowTail(engine::GameObject& go);
    /// Sends a pulse down the chain.
    void PlayAnimator();
    /// Has every follower strike a finishing pose.
    void StartAnimation();

    void Show();
    void Hide();
    /// Brings the followers back one by one after a revive.
    void RecoverShow();
    /// Lets the followers go, for a retry.
    void ResetElement();

    int FollowerCount() const { return static_cast<int>(allGoTali.size()); }

private:
    engine::Routine TailAnimator();
    engine::Routine ShowOneByOne();

    std::vector<engine::Ref<engine::DampedTransform>> allDampeds;
    std::vector<engine::Ref<engine::GameObject>> allRoot;
    float initSpacing = 0;
    engine::Ref<engine::RigBuilder> rigBuilder;
    float weight = 1;
    float dampPosition = 0;
    float dampRotation = 0;
    float nextAnimatorTime = 0.1f;  ///< Seconds between the pulses of two followers.
    float animatorTime = 0.1f;      ///< The length of one pulse.

    std::vector<engine::Ref<TailModel>> allGoTali;
    engine::RoutineHandle _routine;
    engine::RoutineHandle showRoutine;
};

}  // namespace game::gameplay
