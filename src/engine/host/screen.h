#pragma once

#include "engine/core/math.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The viewport: the upright part of the window in which the game is drawn. It is the whole window, unless
/// that is wider than 9:16; then it is the middle of it. All sizes are in pixels.
class Screen {
public:
    static inline const Vec2Int DEFAULT_SIZE{540, 960};

    static Vec2Int Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }

    /// The part of the viewport that no notch or system bar covers, from its bottom left.
    static Rect SafeArea();
    static ScreenOrientation Orientation();

    static Vec2Int WindowSize();
    /// Where the viewport lies in the window, from the window's bottom left.
    static Rect Viewport();
    /// The viewport position of a point given in fractions of the window from its top left, and back.
    static Vec2 FromWindowFraction(Vec2 fraction);
    static Vec2 ToWindowFraction(Vec2 position);

    // For the host and for tests.

    static void SetWindowSize(Vec2Int size);
    /// The covered margins: left, bottom, right, top.
    static void SetSafeInsets(Vec4 insets);
    static void SetOrientation(ScreenOrientation orientation);
};

}  // namespace engine
