#include "game/gameplay/revive_alignment.h"

#include "game/gameplay/elements/jump_trigger.h"
#include "game/gameplay/elements/just_move_forward.h"
#include "game/gameplay/elements/mid_shot_item.h"
#include "game/gameplay/elements/new_coin_pickable.h"
#include "game/gameplay/theme/theme_icon.h"

namespace game::gameplay {

namespace {

constexpr float REACH_BEHIND = 5;
constexpr float REACH_AHEAD = 20;

using Track = std::span<BaseElement* const>;
using Place = Track::iterator;

template <class T>
T* As(BaseElement* element) {
    return dynamic_cast<T*>(element);
}

void Centre(BaseElement& element) {
    element.DisableUpdate();
    element.Owner().SetPositionX(0);
}

/// The next place after `place` that holds no coin, or the end.
Place NextSkippingCoins(Place place, const Track& track) {
    do ++place;
    while (place != track.end() && As<NewCoinPickable>(*place));
    return place;
}

/// The jump at the end of a hold is part of it, and goes where the hold goes.
bool IsCarried(const BaseElement& element) {
    const engine::GameObject* parent = element.Owner().Parent();
    return parent && parent->GetComponent<BaseElement>();
}

void Straighten(BaseElement& element) {
    if (IsCarried(element)) {
        element.DisableUpdate();
    } else {
        Centre(element);
    }
    if (auto* trigger = As<JumpTrigger>(&element)) trigger->TagRivive();
    if (ThemeIcon* icon = element.GetThemeIcon()) icon->ChangeToFinish();
    if (As<Tile>(&element) && element.Name().starts_with("Hold")) element.Owner().SetRotation({});
}

/// A trigger that was tagged releases nothing, so its sliding jumps must all stand in place.
void CentreSlidingJumpsAfter(Place last, const Track& track) {
    const auto* trigger = As<JumpTrigger>(*last);
    if (!trigger && !As<JumpHorizontalMoveOnce>(*last)) return;
    while ((last = NextSkippingCoins(last, track)) != track.end()) {
        auto* slider = As<JumpHorizontalMoveOnce>(*last);
        if (!slider || (trigger && !trigger->IsChild(*slider))) return;
        Centre(*slider);
    }
}

void CentreForwardGroupAfter(Place last, const Track& track) {
    while (As<JustMoveForward>(*last) && (last = NextSkippingCoins(last, track)) != track.end())
        Centre(**last);
}

/// Whatever stands before the group is centred too, coins included, but never the first of all.
void CentreForwardGroupBefore(Place first, const Track& track) {
    while (As<JustMoveForward>(*first) && first - track.begin() > 1) Centre(**--first);
}

}  // namespace

void AlignTrackForRevive(Track track, Tile& reviveTile) {
    const float reviveZ = reviveTile.Position().z;
    Place first = track.end();
    Place last = track.end();
    for (Place place = track.begin(); place != track.end(); ++place) {
        BaseElement& element = **place;
        if (As<NewCoinPickable>(&element)) continue;
        const float ahead = element.Position().z - reviveZ;
        if (ahead <= -REACH_BEHIND || ahead > REACH_AHEAD) continue;
        Straighten(element);
        if (As<MidShotItem>(&element)) continue;
        if (first == track.end() || element.PosZ() < (*first)->PosZ()) first = place;
        if (last == track.end() || element.PosZ() > (*last)->PosZ()) last = place;
    }

    if (last != track.end()) {
        CentreSlidingJumpsAfter(last, track);
        CentreForwardGroupAfter(last, track);
        CentreForwardGroupBefore(first, track);
    }

    // A ball that revives at the end of a hold stands on its jump, and the hold comes along with it.
    if (As<Jump>(&reviveTile) && reviveTile.GetCubeType() == CubeType::None) {
        engine::GameObject& hold = *reviveTile.Owner().Parent();
        if (auto* element = hold.GetComponent<BaseElement>()) element->DisableUpdate();
        hold.SetPositionX(hold.Position().x - reviveTile.Position().x);
    } else {
        reviveTile.Owner().SetPositionX(0);
    }
}

}  // namespace game::gameplay
