/*
 * Stretches a strip from the first tile of a move-forward group towards the farthest tile that is
 * down. SetStart, AddPoint and SetFinish must run in that order, since SetStart clears the points
 * and SetFinish measures to the last of them. StartMove switches Update on, and the end event of
 * the last tile switches it off.
 */
#include "game/gameplay/elements/forward_area.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/core/game.h"
#include "game/gameplay/elements/just_move_forward.h"
#include "game/gameplay/gameplay_events.h"
#include "game/gameplay/theme/theme_change_material.h"
#include "zelkan/event/event_manager.h"

namespace game::gameplay {

using namespace engine;

REGISTER_COMPONENT(ForwardArea);

namespace {
/// The share of the gap that the far end closes in a second.
constexpr float STRETCH_RATE = 2;
}  // namespace

void ForwardArea::Awake() {
    start = Owner().Find("Area/Dummy/Follow");
    end = Owner().Find("Area/Dummy/End");
    Game::GetEventManager().AddListener<OnForwardEndEvent>(this, &ForwardArea::OnForwardEnd);
    ThemeChangeMaterial::FollowThemeChanges(Owner());
    SetUpdating(false);
}

void ForwardArea::SetStart(JustMoveForward& element) {
    startElement = element;
    start->SetLocalPosition({});
    points.clear();
}

void ForwardArea::AddPoint(JustMoveForward& element) {
    points.emplace_back(element);
}

void ForwardArea::SetFinish() {
    end->SetLocalPosition({});
    if (!points.empty()) startElement->SetLength(points.back()->Position().z - startElement->Position().z);
}

void ForwardArea::Update() {
    const auto target =
        std::find_if(points.rbegin(), points.rend(), [](const auto& tile) { return tile->IsDown(); });
    if (target == points.rend()) return;
    // Negative, because the strip runs along -y: a first tile at z 10 and a target at z 16 give
    // -6.
    const float goal = startElement->Position().z - (*target)->Position().z;
    // The clamp keeps a frame longer than half a second from overshooting. From y 0 towards -6, a
    // frame of 0.1 s covers a fifth, to -1.2.
    const float y = Lerp(end->LocalPosition().y, goal, Clamp01(STRETCH_RATE * Time::DeltaTime()));
    // If the end already lies beyond the goal, as -8 against -6, max puts it back on the goal.
    end->SetLocalPosition(UP * std::max(y, goal));
}

void ForwardArea::OnForwardEnd(const OnForwardEndEvent& event) {
    if (!points.empty() && event.justMoveForward == points.back()) SetUpdating(false);
}

void ForwardArea::ResetForwardArea() {
    Owner().SetLocalPosition({});
    start->SetLocalPosition({});
    end->SetLocalPosition({});
}

}  // namespace game::gameplay
