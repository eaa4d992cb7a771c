/*
 * Shows one themed child at a time and plays its animations. Themes are indexes into the list of
 * animators found by Initialize, which must run first.
 */
#include "game/gameplay/elements/mid_shot_item.h"

#include "engine/animation/animator.h"
#include "game/gameplay/gameplay_controller.h"

namespace game::gameplay {

using namespace engine;

REGISTER_COMPONENT(MidShotItem);

void MidShotItem::Initialize(GameplayController& gameplayController) {
    BaseElement::Initialize(gameplayController);
    // Initialize may run again, and without this the list would hold each animator twice.
    animators.clear();
    for (const char* name : {"Theme01", "Theme02", "Theme03"}) {
        if (auto* animator = Owner().FindComponent<Animator>(name)) animators.emplace_back(animator);
    }
}

void MidShotItem::ChangeSelfTheme(int index) {
    for (int i = 0; i < std::ssize(animators); ++i) {
        // An index outside the list hides every look.
        animators[i]->Owner().SetActive(i == index);
        if (i == index) animators[i]->Play("Normal");
    }
}

void MidShotItem::TriggerMidShotAni() {
    const int theme = _gameplayController->Theme();
    // Theme 0 is left out on purpose by the lower bound, and a theme with no animator in the list
    // does nothing.
    if (theme >= 1 && theme < std::ssize(animators)) animators[theme]->Play("BigJump");
}

}  // namespace game::gameplay
