/*
 * Stretches the rails of a follow section towards the farthest ground that has landed. After Init
 * and AddGroundTiles, a ground calls StartAnimator for the animated arrival or InitGenerate for
 * the finished pose. Update watches for a farther landing and starts MoveEndPoint, which switches
 * updating off once the last ground is reached.
 */
#include "game/gameplay/elements/follow_border_line.h"

#include "engine/core/time.h"
#include "game/gameplay/elements/follow_ground.h"
#include "game/gameplay/theme/theme_change_material.h"

namespace game::gameplay {

using namespace engine;

REGISTER_COMPONENT(FollowBorderLine);

void FollowBorderLine::Describe(Fields& fields) {
    fields("durationTime", durationTime);
}

void FollowBorderLine::Init() {
    endPoint = Owner().Find("Follow_Line/End");
    endPoint->SetLocalPosition({});
    Ref(Owner().Find("Follow_Line/Start"))->SetLocalPosition({});
    ThemeChangeMaterial::FollowThemeChanges(Owner());
    _dropIn.Prepare(Owner(), Owner().LocalScale());
    _followGrounds.clear();
    SetUpdating(false);
}

void FollowBorderLine::AddGroundTiles(FollowGround& ground) {
    _followGrounds.emplace_back(ground);
}

void FollowBorderLine::StartAnimator() {
    if (_dropIn.Start(0)) SetUpdating(true);
}

void FollowBorderLine::InitGenerate() {
    _dropIn.Skip(0);
    // Setting _target along with the end point keeps Update from animating a stretch that is
    // already in place.
    _target = LastLandedGround();
    if (_target) endPoint->SetLocalPosition(FORWARD * ReachOf(*_target));
    SetUpdating(true);
}

void FollowBorderLine::Update() {
    FollowGround* landed = LastLandedGround();
    if (!landed || landed == _target) return;
    // The old move has to stop before _target changes: it would go on pulling the end point, and
    // its closing check would read the new target.
    _moveRoutine.Stop();
    _target = landed;
    _moveRoutine = StartRoutine(MoveEndPoint());
}

Routine FollowBorderLine::MoveEndPoint() {
    const float from = endPoint->LocalPosition().z;
    const float to = ReachOf(*_target);
    for (float elapsed = Time::DeltaTime(); elapsed < durationTime; elapsed += Time::DeltaTime()) {
        endPoint->SetLocalPositionZ(Lerp(from, to, elapsed / durationTime));
        co_await NextFrame();
    }
    endPoint->SetLocalPositionZ(to);
    if (_target == _followGrounds.back()) SetUpdating(false);
}

FollowGround* FollowBorderLine::LastLandedGround() const {
    const auto landed =
        std::find_if(_followGrounds.rbegin(), _followGrounds.rend(),
                     [](const Ref<FollowGround>& ground) { return ground->IsDropOnGround(); });
    return landed == _followGrounds.rend() ? nullptr : landed->Get();
}

float FollowBorderLine::ReachOf(const FollowGround& ground) const {
    // Divided by the full scale, since the current one is still growing from 0 during the drop. A
    // ground 12 ahead at a full scale of 2 gives 6.
    return (ground.Owner().Position().z - Owner().Position().z) / _dropIn.FullScale().z;
}

}  // namespace game::gameplay
