#pragma once

#include <vector>

#include "game/gameplay/elements/base_element.h"

namespace engine {
class Animator;
}

namespace game::gameplay {

/// A set piece beside the track, with a look for each theme in its children "Theme01" to "Theme03".
class MidShotItem : public BaseElement {
public:
    void Initialize(GameplayController& gameplayController) override;

    void ChangeSelfTheme(int index);
    /// Answers a big moment of the level, in every theme but the first.
    void TriggerMidShotAni();

private:
    std::vector<engine::Ref<engine::Animator>> animators;
};

}  // namespace game::gameplay
