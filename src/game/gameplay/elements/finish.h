#pragma once

#include "game/gameplay/elements/base_element.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game::gameplay {

/// The line on the end platform that wins the level.
class Finish : public BaseElement {
public:
    void Describe(engine::Fields& fields) override;

    void Initialize(GameplayController& gameplayController) override;
    void TriggerEnter(BaseBall& ball) override;

private:
    engine::Ref<engine::AudioSource> audioSource;  ///< The "Win" animation plays it.
    engine::Ref<engine::Animator> winAni;
};

}  // namespace game::gameplay
