/*
 * Draws an object's height towards that of `followTarget` in each late update, within a floor and
 * a ceiling. At the start, a follower derives its ceiling from its leader's.
 */
#include "game/gameplay/rig/vertical_damp_controller.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/game_object.h"

namespace game::gameplay {

using namespace engine;

REGISTER_COMPONENT(VerticalDampController);

namespace {
constexpr float MIN_HEIGHT = -10;
}

void VerticalDampController::Describe(Fields& fields) {
    fields("followTarget", followTarget);
    fields("maxHeight", maxHeight);
    fields("verticalDamp", verticalDamp);
    fields("heightReductionFactor", heightReductionFactor);
}

void VerticalDampController::Start() {
    const auto* leader = followTarget ? followTarget->GetComponent<VerticalDampController>() : nullptr;
    // A leader's ceiling of 4 and a factor of 0.5 give 2. In a chain the reductions add up only if
    // the leader has started first.
    if (leader) maxHeight = leader->maxHeight * heightReductionFactor;
}

void VerticalDampController::LateUpdate() {
    if (!followTarget) return;
    // A damp of 5 and a frame of 0.02 seconds close a tenth of the gap; the clamp stops a long
    // frame from overshooting.
    const float y =
        Lerp(Owner().Position().y, followTarget->Position().y, Clamp01(verticalDamp * Time::DeltaTime()));
    // The ceiling is applied last, so it wins if it lies below the floor.
    Owner().SetPositionY(std::min(std::max(y, MIN_HEIGHT), maxHeight));
}

void VerticalDampController::DrawDebugLines() const {
    DebugDraw::WireBox({Owner().Position() + UP * (maxHeight / 2), Vec3(0.5f, maxHeight, 0.5f) / 2.0f},
                       Color{1, 1, 0});
}

}  // namespace game::gameplay
