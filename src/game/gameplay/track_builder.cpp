/*
 * Turns level records into scene objects one at a time and links each to objects made earlier. Add
 * places the element, then uses the remembered trigger, follow start and open area to decide what
 * it belongs to. Records must therefore arrive in track order: a trigger before its sliders, a
 * follow start before its end. Follow sections are filled with ground tiles only when their end
 * arrives, because their length is unknown until then.
 */
#include "game/gameplay/track_builder.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/gameplay/elements/elements.h"
#include "game/gameplay/elements/follow_border_line.h"
#include "game/gameplay/elements/follow_ground.h"
#include "game/gameplay/elements/forward_area.h"
#include "game/gameplay/elements/jump_trigger.h"
#include "game/gameplay/elements/just_move_forward.h"
#include "game/gameplay/theme/theme_icon.h"

namespace game::gameplay {

using namespace engine;

namespace {

constexpr float FOLLOW_ICON_DEPTH = -0.1f;
constexpr float TRIGGER_ICON_LIFT = 0.25f;

/// A copy of the template at the origin of `parent`, by its T.
template <class T>
T& Make(const std::shared_ptr<Prefab>& prefab, GameObject& parent) {
    GameObject& object = Instantiate(prefab, &parent);
    object.SetLocalPosition({});
    return *Ref(object.GetComponent<T>());
}

float HalfDepthOf(const GameObject& object, std::string_view mesh) {
    return Ref(object.FindComponent<Renderer>(mesh))->GetBounds().extents.z;
}

}  // namespace

void TrackBuilder::Add(const ElementData& record) {
    BaseElement& element = Place(record);

    if (auto* slider = dynamic_cast<JumpHorizontalMoveOnce*>(&element)) {
        slider->ChangeStartPosition();
        // A slider that comes before any trigger stays unattached.
        if (_lastTrigger) _lastTrigger->AddChild(*slider);
    }
    if (auto* trigger = dynamic_cast<JumpTrigger*>(&element)) _lastTrigger = trigger;
    if (auto* tile = dynamic_cast<JustMoveForward*>(&element)) JoinForwardGroup(*tile);

    if (element.GetCubeType() == CubeType::Follow) _lastFollowStart = dynamic_cast<Tile*>(&element);
    // An end with no start before it lays no ground.
    if (element.GetCubeType() == CubeType::FollowEnd && _lastFollowStart) {
        LayFollowGrounds(*_lastFollowStart, element);
        _lastFollowStart->SetLength(element.Position().z - _lastFollowStart->Position().z);
    }
    if (element.IsThemePoint() && element.Name() != "FollowEnd") AddThemeIcon(element);
}

BaseElement& TrackBuilder::Place(const ElementData& record) {
    const bool isMidShot = record.id == static_cast<int>(ElementId::MidShot);
    auto& element = Make<BaseElement>(
        isMidShot ? _templates.GetMidShotItem(_isEditor) : _templates.Sources.at(record.id), _map);
    element.Owner().SetName(record.name);
    element.Owner().SetPosition(record.pos);
    element.Owner().SetEulerAngles(record.rot);
    // Comes after the name and transform are set, so the element can already rely on them here.
    element.PreInitialize(record);
    return element;
}

// The first tile opens an area under itself and later ones add points to it. The tile marked last
// closes the area, and the exchange clears the pointer so that the next tile opens a new one.
void TrackBuilder::JoinForwardGroup(JustMoveForward& tile) {
    if (!_openArea) {
        _openArea = &Make<ForwardArea>(_templates.ForwardArea, tile.Owner());
        _openArea->Owner().SetName("ForwardArea");
        _openArea->SetStart(tile);
        tile.AddForwardArea(*_openArea);
        return;
    }
    _openArea->AddPoint(tile);
    if (tile.IsLastForward()) std::exchange(_openArea, nullptr)->SetFinish();
}

void TrackBuilder::LayFollowGrounds(const Tile& start, const BaseElement& end) {
    if (!_templates.FollowGround) return;
    const GameObject& pattern = _templates.FollowGround->Root();
    const int columns = pattern.GetComponent<FollowGround>()->FollowColumns();
    const float spacing = pattern.GetComponent<FollowGround>()->FollowSpacing();

    // A whole number of rows fills the section, each stretched a little to fit.
    const float from = start.Position().z - start.Owner().GetComponent<BoxCollider>()->Size().z / 2;
    const float naturalDepth = 2 * HalfDepthOf(pattern, "Follow_Tile");
    // Measured from the near edge of the start tile to the near edge of the end mesh. The lower
    // bound keeps the length positive when the two touch or overlap, so the row count and depth
    // stay usable.
    const float length =
        std::max(end.Position().z - HalfDepthOf(end.Owner(), "Follow_End") - from, naturalDepth / 10);
    // Rounding up means that rows are squeezed, not lengthened, except for rounding error: a
    // length of 7 with a natural depth of 2 gives 4 rows, each 1.75 deep at a scale of 0.875.
    const int rows = std::max(1, static_cast<int>(std::ceil(length / naturalDepth)));
    const float depth = length / static_cast<float>(rows);
    const Vec3 stretch(1, 1, depth / naturalDepth);

    FollowBorderLine* line = nullptr;
    if (_templates.FollowBorderLine) {
        line = &Make<FollowBorderLine>(_templates.FollowBorderLine, _map);
        line->Owner().SetLocalScale(stretch);
        line->Init();
        // The line is scaled to one row and starts centred on the first.
        line->Owner().SetPosition(FORWARD * (from + depth / 2));
    }

    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            auto& ground = Make<FollowGround>(_templates.FollowGround, _map);
            // Columns are centred on x = 0: three with a spacing of 2 stand at -2, 0 and 2. The
            // half row added puts each tile's centre, not its edge, at the right depth.
            ground.Owner().SetPosition(
                {(column - (columns - 1) / 2.0f) * spacing, 0, from + (row + 0.5f) * depth});
            ground.Owner().SetLocalScale(ground.Owner().LocalScale() * stretch);
            ground.Init(_controller);
            _followGrounds.push_back(&ground);
            // Only the first tile of the first column receives the line, while the line receives
            // that whole column from near to far.
            if (line && column == 0 && row == 0) ground.AddBorderScript(*line);
            if (line && column == 0) line->AddGroundTiles(ground);
        }
    }
}

void TrackBuilder::AddThemeIcon(BaseElement& element) {
    auto& icon = Make<ThemeIcon>(_templates.ThemeIcon, element.Owner());
    // The height must be set before Init, which adds its offset to it. Make leaves the icon at
    // height 0, so one on a trigger ends at 0.25 and one on a "Follow" tile that is no trigger at
    // -0.1.
    if (element.Name() == "Follow") icon.Owner().SetLocalPositionY(FOLLOW_ICON_DEPTH);
    icon.Init(_controller, dynamic_cast<JumpTrigger*>(&element) ? TRIGGER_ICON_LIFT : 0);
    element.AddThemeIcon(icon);
}

}  // namespace game::gameplay
