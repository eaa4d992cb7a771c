/*
 * Derives the part of the window the game draws in from one shared state. The viewport's size is
 * worked out anew at each call, and the rectangles and conversions build on it, so a new window
 * size takes effect everywhere at once.
 */
#include "engine/host/screen.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {

namespace {

struct ScreenState {
    Vec2Int windowSize = Screen::DEFAULT_SIZE;
    Vec4 safeInsets;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
};

ScreenState& TheScreen() {
    return World::Get<ScreenState>();
}

}  // namespace

Vec2Int Screen::Size() {
    const Vec2Int window = WindowSize();
    // The 9:16 width for this height, rounded up: a height of 700 gives 378959 / 960, so 394. A
    // height of 1 still gives 1.
    const int widest = (window.y * DEFAULT_SIZE.x + DEFAULT_SIZE.y - 1) / DEFAULT_SIZE.y;
    return {std::min(window.x, widest), window.y};
}

Rect Screen::SafeArea() {
    const Vec4 insets = TheScreen().safeInsets;
    return Rect::FromCorners({insets.x, insets.y}, Vec2(Size()) - Vec2(insets.z, insets.w));
}

ScreenOrientation Screen::Orientation() {
    return TheScreen().orientation;
}

Vec2Int Screen::WindowSize() {
    return TheScreen().windowSize;
}

Rect Screen::Viewport() {
    const Vec2Int origin = (WindowSize() - Size()) / 2;
    return Rect::FromCorners(origin, origin + Size());
}

Vec2 Screen::FromWindowFraction(Vec2 fraction) {
    // The fraction counts from the top and the viewport from the bottom, hence the flip.
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(WindowSize()) - Viewport().Min();
}

Vec2 Screen::ToWindowFraction(Vec2 position) {
    const Vec2 fraction = (position + Viewport().Min()) / Vec2(WindowSize());
    return {fraction.x, 1 - fraction.y};
}

void Screen::SetWindowSize(Vec2Int size) {
    // `ToWindowFraction` divides by this size, so it must not be zero.
    TheScreen().windowSize = glm::max(size, Vec2Int(1));
}

void Screen::SetSafeInsets(Vec4 insets) {
    TheScreen().safeInsets = insets;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    TheScreen().orientation = orientation;
}

}  // namespace engine
