/*
 * Fits a rectangle to the screen's safe area by moving its anchors, and announces changes of
 * resolution or orientation through one shared event. Instances join a common watch on waking and
 * leave it when destroyed. The first in the list polls the screen for all of them, and a changed
 * safe area is applied to each.
 */
#include "game/ui/creation/safe_area.h"

#include <vector>
#include "engine/core/fields.h"
#include "engine/host/application.h"
#include "engine/host/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace game::ui {

using namespace engine;

REGISTER_COMPONENT(SafeArea);

namespace {

/// What all safe areas share: who they are, and the screen as it was last seen.
struct ScreenWatch {
    std::vector<Ref<SafeArea>> areas;
    Event<> onResolutionOrOrientationChanged;
    ScreenOrientation lastOrientation = Screen::Orientation();
    Vec2Int lastResolution = Screen::Size();
    Rect lastSafeArea = Screen::SafeArea();

    void Poll() {
        if (Application::Device().isMobile && Screen::Orientation() != lastOrientation) {
            lastOrientation = Screen::Orientation();
            NoteResolution();
        }
        if (Screen::SafeArea() != lastSafeArea) {
            lastSafeArea = Screen::SafeArea();
            for (const Ref<SafeArea>& area : areas) area->ApplySafeArea();
        }
        // When orientation and size change in the same poll, the size has been noted above
        // already, so the event is raised once and not twice.
        if (Screen::Size() != lastResolution) NoteResolution();
    }

    void NoteResolution() {
        lastResolution = Screen::Size();
        onResolutionOrOrientationChanged();
    }
};

}  // namespace

void SafeArea::Describe(Fields& fields) {
    fields("alignment", alignment);
}

Event<>& SafeArea::OnResolutionOrOrientationChanged() {
    return World::Get<ScreenWatch>().onResolutionOrOrientationChanged;
}

std::pair<Vec2, Vec2> SafeArea::GetSafeAreaAnchor(const Canvas& canvas) {
    const Rect area = Screen::SafeArea();
    const Vec2 size = canvas.PixelRect().Size();
    // On a canvas of 1000 by 2000 pixels, an area from (0, 100) to (1000, 1900) gives the anchors
    // (0, 0.05) and (1, 0.95).
    return {area.Min() / size, area.Max() / size};
}

void SafeArea::Awake() {
    World::Get<ScreenWatch>().areas.emplace_back(this);
    _canvas = Owner().GetComponentInParent<Canvas>();
    _rectTransform = Owner().GetComponent<RectTransform>();
    ApplySafeArea();
}

void SafeArea::Update() {
    ScreenWatch& watch = World::Get<ScreenWatch>();
    // One poll a frame serves everyone. If the first instance is destroyed, the next in the list
    // takes over.
    if (watch.areas.front() == this) watch.Poll();
}

void SafeArea::OnDestroy() {
    std::erase_if(World::Get<ScreenWatch>().areas, [this](const SafeArea* area) { return area == this; });
}

void SafeArea::ApplySafeArea() {
    if (!_rectTransform || !_canvas) return;
    const auto [safeMin, safeMax] = GetSafeAreaAnchor(*_canvas);
    // Edges that are not in the alignment keep the anchors they have now.
    Vec2 min = _rectTransform->AnchorMin(), max = _rectTransform->AnchorMax();
    if (alignment & Left) min.x = safeMin.x;
    if (alignment & Bottom) min.y = safeMin.y;
    if (alignment & Right) max.x = safeMax.x;
    if (alignment & Top) max.y = safeMax.y;
    _rectTransform->SetAnchors(min, max);
}

}  // namespace game::ui
