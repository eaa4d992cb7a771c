// The side of Tile that makes it a hold.

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/prefab.h"
#include "game/gameplay/ball/base_ball.h"
#include "game/gameplay/elements/hold_point_item.h"
#include "game/gameplay/elements/jump.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/theme/theme_change_material.h"

namespace game::gameplay {

using namespace engine;

namespace {

/// What a hold's collider adds to the span of its mids, for the two rounded ends.
constexpr float END_CAPS_LENGTH = 1.2f;

void MoveUnder(GameObject* object, const BaseBall& ball) {
    const Vec3 position = ball.Owner().Position();
    if (object) object->SetPosition({position.x, object->Position().y, position.z});
}

}  // namespace

void Tile::PreInitialize(const ElementData& data) {
    BaseElement::PreInitialize(data);
    if (!IsHold()) return;

    // The markers go in first, because the jump below copies its place from endTran.
    PlaceMarkers("Hold/Dummy002", data.se);
    sliderLength = std::abs(data.se.x - data.se.y);
    Mids = data.ParseMids();
    FitColliderToMids();

    const Ref<GameObject> jump = Owner().Find("Jump");
    jump->SetPosition(endTran->Position());
    Ref(jump->GetComponent<Jump>())->SetJumpDistance(data.jumpDistance);
}

// Mids of 10, 12 and 15 span 5, so the collider becomes 6.2 long with its centre 2.5 ahead of the
// tile. That centre takes the first mid to lie at the tile's origin. With fewer than two mids the
// collider stays as it was and box is not set here.
void Tile::FitColliderToMids() {
    if (Mids.size() < 2) return;
    const float span = Mids.back() - Mids.front();
    box = Owner().GetComponent<BoxCollider>();
    box->SetSize({box->Size().x, box->Size().y, span + END_CAPS_LENGTH});
    box->SetCenter({box->Center().x, box->Center().y, span / 2});
}

// The first mid is where the hold starts and gets no point. With placedZ at 10, mids of 10, 12 and
// 15 give points at local 2 and 5. Both lists grow together, so an index means the same point in
// each.
void Tile::BuildHoldPoints(float placedZ) {
    // Laid out straight ahead, the points then turn with the tile.
    for (size_t i = 1; i < Mids.size(); ++i) {
        GameObject& object = Instantiate(goHoldPoint, &Owner());
        object.SetName("HoldPoint");
        object.SetLocalPosition(FORWARD * (Mids[i] - placedZ));
        object.SetLocalScale(1);
        holdPointItems.emplace_back(object.GetComponent<HoldPointItem>())->Initialize(*_gameplayController);
        holdPointMaterials.emplace_back(object.GetComponent<ThemeChangeMaterial>());
    }
}

void Tile::BeginHold(BaseBall& ball) {
    baseBall = ball;
    SliderRange(ball.Owner().Position().x, false);
    isUpdatePos = true;
    SetUpdating(true);
    if (cubeType == CubeType::SliderYu) {
        // A fall has put the stand-in away.
        if (goSliderYu) goSliderYu->SetActive(true);
        MoveUnder(goSliderYu, ball);
        _gameplayController->SetRoleVisible(false);
    }
    if (goSled) goSled->SetActive(true);
}

void Tile::ShowHoldRunning() {
    PlayState("Loop", true);
    const auto theme = static_cast<size_t>(_gameplayController->Theme());
    if (theme < goHoldEffect.size() && goHoldEffect[theme]) goHoldEffect[theme]->Play();
}

void Tile::Update() {
    // EndHold only clears the flag; it is this check, one step later, that switches the updates
    // off. It also covers a revived tile that has no ball to track.
    if (!isUpdatePos || !baseBall) return SetUpdating(false);
    const float ballZ = baseBall->Owner().Position().z;
    if (ballZ >= endTran->Position().z || baseBall->IsDead()) return EndHold();

    MoveFollowPoint(ballZ);
    MoveUnder(goSled, *baseBall);
    MoveUnder(goSliderYu, *baseBall);
}

void Tile::EndHold() {
    isUpdatePos = false;
    MoveFollowPoint(endTran->Position().z);
    PlayState("End", true);
    if (cubeType == CubeType::SliderYu) {
        _gameplayController->SetRoleVisible(true);
        if (goSliderYu) goSliderYu->SetActive(false);
        MoveUnder(goSliderYu, *baseBall);
    }
    StowSled();
}

void Tile::MoveFollowPoint(float z) {
    follow->SetPositionZ(z);
    follow->SetLocalPosition(UP * follow->LocalPosition().y);
}

void Tile::StowSled() {
    if (!goSled) return;
    goSled->SetActive(false);
    goSled->SetLocalPosition(UP * goSled->LocalPosition().y);
}

// The hold is not ended here: if one is still in progress, Update finds the ball dead and calls
// EndHold.
void Tile::Death() {
    isDeath = true;
    if (IsHold()) PlayState("Normal", true);
    StowSled();
}

// Goes on with the ball that BeginHold stored, and does not grade the entry a second time.
void Tile::Revive() {
    ShowHoldRunning();
    MoveFollowPoint(Position().z);
    isUpdatePos = true;
    SetUpdating(true);
    if (cubeType == CubeType::SliderYu) {
        _gameplayController->SetRoleVisible(false);
        if (goSliderYu) goSliderYu->SetActive(true);
    }
    if (goSled) goSled->SetActive(true);
}

}  // namespace game::gameplay
