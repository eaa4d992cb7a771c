/*
 * Moves the rig one step at a time along the stretch held by `MoveController`. `ResetRailway` puts
 * it at rest with a cruising stretch, and `UpdateRailway` advances it only in the `Move` state.
 * The position is kept in double precision, and the object receives a rounded copy.
 */
#include "game/gameplay/rig/railway.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/host/application.h"
#include "engine/host/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace game::gameplay {

using namespace engine;

REGISTER_COMPONENT(Railway);

Railway* Railway::theRailway() {
    return World::Get<Ref<Railway>>();
}

void Railway::Describe(Fields& fields) {
    fields("StartWorldOrigin", StartWorldOrigin);
    fields("StartWorldRight", StartWorldRight);
}

void Railway::Awake() {
    World::Get<Ref<Railway>>() = this;
}

void Railway::Initialize() {
    StartRailwayPos = {};
    ResetRailway();
}

void Railway::ResetRailway() {
    ChangeStateTo(RailwayState::Static);
    SetWorldInfo(StartWorldOrigin, StartWorldRight);
    // The rotation must be cleared before `Forward` is read below, as it gives the cruise its
    // direction.
    Owner().SetRotation({});
    Owner().SetPosition(StartRailwayPos);
    // Begin and target coincide, so the stretch has no length and the rig cruises at once: at 10
    // units a second, a step of 0.02 seconds covers 0.2.
    const MoveData cruise(SpeedForward, SpeedForward, StartRailwayPos, StartRailwayPos, Owner().Forward());
    ResetMoveData(cruise, RailwayMoveDir::Forward);
}

void Railway::UpdateRailway() {
    if (CurrentState == RailwayState::Move && MoveController) UpdateMove();
}

void Railway::UpdateMove() {
    if (Application::IsDebugBuild() && Input::GetKeyDown(Key::A)) {
        ChangeMoveDirTo(RailwayMoveDir::Backward);
        MoveController->ReverseData();
    }

    // The object's own position counts when someone else has moved it.
    if (Owner().Position() != Vec3(_exactPosition)) _exactPosition = Owner().Position();
    // The same variable can be input and output because the current position is passed by value.
    MoveController->MoveForward(_exactPosition, Time::DeltaTime(), _exactPosition);
    Owner().SetPosition(_exactPosition);
}

void Railway::Refresh() {
    // A cruise reads `Vtarget` at each step, so the new speed counts from the next one without
    // deriving the other figures again.
    if (MoveController)
        MoveController->currentMoveInfo.Vbegin = MoveController->currentMoveInfo.Vtarget = SpeedForward;
}

bool Railway::ChangeMoveDirTo(RailwayMoveDir) {
    if (moveDir != RailwayMoveDir::Backward) return false;
    moveDir = RailwayMoveDir::Forward;
    if (MoveController) MoveController->ReverseData();
    return true;
}

void Railway::ResetMoveData(const MoveData& moveData, RailwayMover::MoveDir dir) {
    // Comes before the replacement: a turn reverses the mover in place, and must not reverse the
    // new stretch.
    ChangeMoveDirTo(RailwayMoveDir::Forward);
    MoveController.emplace(moveData, dir);
}

void Railway::ResetMoveData(const MoveData& moveData, RailwayMoveDir dir) {
    using enum RailwayMover::MoveDir;
    ResetMoveData(moveData, dir == RailwayMoveDir::Forward ? Forward : Backward);
}

void Railway::SetWorldInfo(Vec3 origin, Vec3 right) {
    WorldOrigin = origin;
    WorldRight = right;
}

}  // namespace game::gameplay
