/*
 * Hides, brings in and collects a coin. Initialize records the coin's x and, if it has an
 * animator, parks it far to the side; TriggerPlay, called directly or by the end-jump event,
 * returns it to the recorded x. A contact with the main ball then counts it once.
 */
#include "game/gameplay/elements/new_coin_pickable.h"

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "game/core/game.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/gameplay_events.h"
#include "zelkan/event/event_manager.h"

namespace game::gameplay {

using namespace engine;

REGISTER_COMPONENT(NewCoinPickable);

namespace {
constexpr float HOVER_HEIGHT = 0.4f;
constexpr float OUT_OF_SIGHT = 1000;
}  // namespace

void NewCoinPickable::Awake() {
    Game::GetEventManager().AddListener<OnEndJumpTriggerEvent>(this, &NewCoinPickable::TriggerPlay);
}

void NewCoinPickable::Initialize(GameplayController& gameplayController) {
    BaseElement::Initialize(gameplayController);
    model = Owner().Find("PW4_Coin");
    // This also undoes the sideways shift that a pick gave the model in an earlier run.
    model->SetLocalPosition(UP * HOVER_HEIGHT);
    isTrigger = false;
    // Its jump and the map both initialise it, and the second finds it out of sight already.
    if (Owner().LocalPosition().x != OUT_OF_SIGHT) localPosX = Owner().LocalPosition().x;
    Owner().SetActive(true);
    TriggerNormal();
}

void NewCoinPickable::TriggerEnter(BaseBall& ball) {
    if (!IsMainBall(ball) || std::exchange(isTrigger, true)) return;
    // Only the model is moved away, so the coin's own object, with the pick effect below it, stays
    // where it was touched.
    model->SetLocalPositionX(model->LocalPosition().x + OUT_OF_SIGHT);
    if (auto* effect = Owner().FindComponent<ParticleSystem>("Effect_Pick")) effect->Play();
    _gameplayController->OnPickCoin();
}

void NewCoinPickable::TriggerNormal() {
    // Without an animator Play returns false and the coin stays visible at its place. With one, a
    // coin at x 2 goes to 1000 and TriggerPlay brings it back to 2.
    if (Play("Normal")) Owner().SetLocalPositionX(OUT_OF_SIGHT);
}

void NewCoinPickable::TriggerPlay() {
    if (Play("Start")) Owner().SetLocalPositionX(localPosX);
}

void NewCoinPickable::TriggerLoop() {
    Play("Loop");
}

bool NewCoinPickable::Play(std::string_view state) {
    auto* animator = Owner().GetComponent<Animator>();
    if (animator) animator->Play(state);
    return animator != nullptr;
}

}  // namespace game::gameplay
