#pragma once

#include <span>
#include <string>
#include <variant>

#include "engine/core/math.h"

namespace engine {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Escape, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End,
    COUNT
};
// clang-format on

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger on a touch screen, from the step of `Began` to the step of `Ended`.
struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 delta;  ///< Since the last step.
    TouchPhase phase = TouchPhase::Began;
};

/// What a host or a script reports to `Input::Post`.
namespace input {

// clang-format off
struct PointerMove { Vec2 position; };
struct PointerPress { Vec2 position; };
struct PointerRelease {};
struct Finger { int id; Vec2 position; TouchPhase phase; };
struct Wheel { Vec2 notches; };
struct KeyPress { Key key; };  ///< For a key that is held already, a repeat.
struct KeyRelease { Key key; };
struct Text { std::string utf8; };
struct Acceleration { Vec3 gravities; };
struct ReleaseAll {};  ///< The window lost the focus, and will not hear of the releases.
// clang-format on

}  // namespace input

using InputEvent =
    std::variant<input::PointerMove, input::PointerPress, input::PointerRelease, input::Finger, input::Wheel,
                 input::KeyPress, input::KeyRelease, input::Text, input::Acceleration, input::ReleaseAll>;

/// What the player is doing, as of this step. Positions are in pixels from the bottom left of the viewport,
/// and lie outside it during a drag that has left it. Each "down" and "up" is seen in exactly one step, and a
/// press and its release never in the same one, however close together they came.
class Input {
public:
    // The pointer is the mouse with its left button, or the first finger.

    static Vec2 PointerPosition();
    static Vec2 PointerDelta();
    static bool GetPointerDown();
    /// Held, from the step of the press up to but not including that of the release.
    static bool GetPointer();
    static bool GetPointerUp();
    /// Notches in this step; y is positive away from the player.
    static Vec2 WheelDelta();

    /// Real fingers only: the mouse makes no touches.
    static std::span<const Touch> Touches();
    /// While this is off, a finger that comes down beside another is ignored. On at first.
    static bool IsMultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);
    /// Went down, or was repeated by being held; for editing text.
    static bool GetKeyTyped(Key key);
    /// The UTF-8 text typed in this step. It never shares a step with an editing key, so their order is
    /// plain.
    static const std::string& TypedText();

    /// In units of standard gravity; zero on a device with no accelerometer.
    static Vec3 Acceleration();

    /// Queues an event for the next step. Events are taken in order.
    static void Post(InputEvent event);
    /// Whether any posted event has yet to be seen.
    static bool HasPendingEvents();
};

}  // namespace engine
