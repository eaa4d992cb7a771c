#pragma once

#include "game/gameplay/elements/base_element.h"

namespace game::gameplay {

/// A coin on the track. One that has an animator stays out of sight until its sliding jump moves, or the
/// ball reaches "FinishJump".
class NewCoinPickable : public BaseElement {
public:
    void Initialize(GameplayController& gameplayController) override;
    void TriggerEnter(BaseBall& ball) override;

    /// Puts it out of sight.
    void TriggerNormal();
    /// Brings it in.
    void TriggerPlay();
    void TriggerLoop();
    /// Where `TriggerPlay` brings it to.
    void SetlocalPosX(int posX) { localPosX = static_cast<float>(posX); }

private:
    void Awake() override;

    /// Plays the state; false when it has no animator.
    bool Play(std::string_view state);

    engine::Ref<engine::GameObject> model;
    float localPosX = 0;
    bool isTrigger = false;
};

}  // namespace game::gameplay
