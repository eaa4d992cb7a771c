/*
 * Ends the level when the main ball crosses the line. Initialize looks up the win animator, and
 * TriggerEnter sets sound and animation by mode before it reports to the controller.
 */
#include "game/gameplay/elements/finish.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "game/gameplay/gameplay_controller.h"

namespace game::gameplay {

using namespace engine;

REGISTER_COMPONENT(Finish);

void Finish::Describe(Fields& fields) {
    BaseElement::Describe(fields);
    fields("audioSource", audioSource);
}

void Finish::Initialize(GameplayController& gameplayController) {
    BaseElement::Initialize(gameplayController);
    winAni = Owner().FindComponent<Animator>("Node1/FinalTile/Animation");
}

void Finish::TriggerEnter(BaseBall& ball) {
    if (!IsMainBall(ball)) return;
    const bool isEndless = _gameplayController->IfiniteMode();
    const bool celebrates = !isEndless || _gameplayController->IfiniteFinish();
    // A normal level gets 1. The finish of an endless run gets 0, so Win plays with this source
    // muted; other endless passes keep 1 but skip the animation.
    if (audioSource) audioSource->volume = isEndless && celebrates ? 0 : 1;
    if (winAni && celebrates) winAni->Play("Win");
    _gameplayController->OnNormalLevelFinish();
}

}  // namespace game::gameplay
