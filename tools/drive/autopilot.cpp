#include "drive/autopilot.h"

#include "engine/core/time.h"
#include "engine/host/input.h"
#include "game/gameplay/ball/ball.h"
#include "game/gameplay/constant.h"
#include "game/gameplay/elements/jump.h"
#include "game/gameplay/elements/new_coin_pickable.h"
#include "game/gameplay/game_map.h"
#include "game/gameplay/gameplay_controller.h"

namespace drive {

using namespace engine;
using namespace game::gameplay;

namespace {

/// The ball closes this share of its gap to the finger in a step, so the finger leads it by the inverse.
constexpr float LEAD_STEPS = 4 / Constant::MoveScale;
/// The ball meets an element about this far before the element's centre.
constexpr float CONTACT_DISTANCE = 0.6f;
/// A sweep between two distant elements takes no longer than this.
constexpr float LONGEST_SWEEP_SECONDS = 0.6f;
/// How far from its centre the ball may ride a move-forward tile.
constexpr float RIDING_ROOM = 0.6f;
/// An approach motion can carry an element past this many of its neighbours.
constexpr size_t LOOK_AHEAD = 16;
/// More steps than a frame ever holds.
constexpr uint64_t HANDS_OFF_STEPS = 20;

bool IsWorthSteeringFor(const BaseElement* element) {
    // A coin on a jump comes with the jump.
    if (dynamic_cast<const NewCoinPickable*>(element)) return !element->Owner().GetComponentInParent<Jump>();
    return element->GetCubeType() != CubeType::MidShot;
}

/// A hold's points and the jump at its end, which lie on one straight line.
bool IsPartOfHold(const BaseElement& element) {
    const auto* parent = element.Owner().Parent()->GetComponent<Tile>();
    return parent && parent->IsHold();
}

/// A tile that travels with the ball counts where it set out.
float PlaceOf(const BaseElement* element) {
    return element->IfResetPosition().z;
}

bool IsBehind(const BaseElement& element, float ballZ) {
    return ballZ > PlaceOf(&element) - (IsPartOfHold(element) ? CONTACT_DISTANCE : 0);
}

}  // namespace

void Autopilot::Steer(const GameplayController& level, float offset) {
    const Ball& ball = *level.MainBall();
    const Vec3 position = ball.Owner().Position();
    const uint64_t lastStep = std::exchange(_lastStep, Time::StepCount());
    const bool hasRevived = std::exchange(_revives, level.FuHuoCiShuAD()) != level.FuHuoCiShuAD();
    const bool isNewTrack = _map != level.GetGameMap() || hasRevived;
    // The endless mode keeps moving what the ball has passed to the next lap.
    if (isNewTrack || level.IfiniteMode()) Plan(*level.GetGameMap());
    if (isNewTrack || _lastStep - lastStep > HANDS_OFF_STEPS) {
        _target = nullptr;
        _lane = position.x;
    }

    const float aimZ = position.z + _map->ForwardSpeed() * Time::DeltaTime() * LEAD_STEPS;
    const Element* target = NextElement(position.z);
    if (target != std::exchange(_target, target)) {
        _fromX = _lane;
        _fromZ = aimZ;
    }
    if (target) _lane = LaneAt(aimZ, *target, offset);

    float x = _lane;
    const Tile* ridden = ball.IsJumping() ? nullptr : ball.CurrentTile();
    if (ridden && ridden->GetCubeType() == CubeType::MoveForward && std::abs(offset) <= ridden->TileWidth()) {
        x = std::clamp(x, ridden->Position().x - RIDING_ROOM, ridden->Position().x + RIDING_ROOM);
    }
    if (const auto pointerX = ball.PointerXFor(x))
        Input::Post(input::PointerMove{{*pointerX, Input::PointerPosition().y}});
}

void Autopilot::Plan(const GameMap& map) {
    _map = map;
    _route.clear();
    std::ranges::copy_if(map.GetAll(), std::back_inserter(_route), IsWorthSteeringFor);
    std::ranges::stable_sort(_route, {}, PlaceOf);
    _next = 0;
}

const BaseElement* Autopilot::NextElement(float ballZ) {
    for (; _next < _route.size(); ++_next) {
        const auto near = std::span(_route).subspan(_next, std::min(LOOK_AHEAD, _route.size() - _next));
        std::swap(near.front(), *std::ranges::min_element(near, {}, PlaceOf));
        if (!IsBehind(*near.front(), ballZ)) return near.front();
    }
    return nullptr;
}

float Autopilot::LaneAt(float z, const Element& target, float offset) const {
    // A coin waits far off to the side until it is due.
    if (std::abs(target.Position().x) > 2 * Constant::Distance) return _lane;

    const float toX = target.Position().x + offset;
    const float length = PlaceOf(&target) - CONTACT_DISTANCE - _fromZ;
    if (length <= 0) return toX;
    if (IsPartOfHold(target)) return Lerp(_fromX, toX, Clamp01((z - _fromZ) / length));
    const float sweep = std::min(length, LONGEST_SWEEP_SECONDS * _map->ForwardSpeed());
    return Lerp(_fromX, toX, glm::smoothstep(0.0f, sweep, z - _fromZ));
}

}  // namespace drive
