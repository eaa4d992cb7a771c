#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game::gameplay {

/// One follower: a copy of a role's template with everything of the ball taken out.
class TailModel : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Strips the role down to its looks.
    void Init();
    /// Has it face forward with its resting face, for when it joins the tail.
    void SetExpression();
    void ResetTurning();
    /// A second from now, starts the cheering of the "Hold" pose.
    void PlayRotateDelay();
    /// Strikes a finishing pose at random.
    void SetFinish();
    /// Swells and shrinks back over `animatorTime`.
    void TailAnimator(float animatorTime);

    bool IsShow() const { return isShow; }
    void Show() { isShow = true; }
    void Hide() { Owner().SetActive(false); }
    void ResetElement();

private:
    void Pose(std::string_view state);
    void ShrinkBody();

    float scale = 1.38f;  ///< At the peak of a pulse.

    engine::Ref<engine::Animator> _mainAnimator;
    engine::Tween _pulse;
    bool isShow = false;
};

}  // namespace game::gameplay
