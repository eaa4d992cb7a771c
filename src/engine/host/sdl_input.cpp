/*
 * Turns one SDL event into at most one input event and keeps no state. Mouse and touch positions
 * come out in viewport coordinates through `Screen`, so the window size held there must be current
 * before an event is translated. What has no meaning for the game, such as an unmapped key, gives
 * nothing.
 */
#include "engine/host/sdl_input.h"

#include <SDL.h>

#include "engine/host/screen.h"

namespace engine {

namespace {

std::optional<Key> TranslateKey(SDL_Keycode code) {
    // Relies on `Key` listing A to Z in order and without gaps: `SDLK_c` is two past `SDLK_a` and
    // gives the value two past `Key::A`.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    switch (code) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

Vec2 MousePosition(int x, int y, Vec2Int windowPoints) {
    // The half aims at the middle of the point under the mouse: in a window 100 points wide, x = 0
    // gives 0.005 and x = 99 gives 0.995.
    return Screen::FromWindowFraction((Vec2(x, y) + 0.5f) / Vec2(windowPoints));
}

std::optional<InputEvent> TranslateFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
    // A touch pad moves the mouse; its fingers point at nothing on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
    // SDL gives finger positions as fractions of the window already, so no window size is needed
    // here.
    return input::Finger{static_cast<int>(event.fingerId), Screen::FromWindowFraction({event.x, event.y}),
                         phase};
}

}  // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, Vec2Int windowPoints) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return input::PointerMove{MousePosition(event.motion.x, event.motion.y, windowPoints)};
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return input::PointerPress{MousePosition(event.button.x, event.button.y, windowPoints)};
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return input::PointerRelease{};
        case SDL_MOUSEWHEEL: return input::Wheel{{event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN: return TranslateFinger(event.tfinger, TouchPhase::Began);
        case SDL_FINGERMOTION: return TranslateFinger(event.tfinger, TouchPhase::Moved);
        case SDL_FINGERUP: return TranslateFinger(event.tfinger, TouchPhase::Ended);
        // A held key repeats as further `SDL_KEYDOWN` events, and each one of a mapped key becomes
        // a `KeyPress`.
        case SDL_KEYDOWN:
            if (const auto key = TranslateKey(event.key.keysym.sym)) return input::KeyPress{*key};
            break;
        case SDL_KEYUP:
            if (const auto key = TranslateKey(event.key.keysym.sym)) return input::KeyRelease{*key};
            break;
        case SDL_TEXTINPUT: return input::Text{event.text.text};
        case SDL_SENSORUPDATE: {
            // SDL reports the force that holds the device up, which is the opposite of gravity.
            const float* force = event.sensor.data;
            // The division turns the sign and changes the unit to multiples of gravity: lying flat
            // and still, a device reports about 9.8 on z, which becomes about -1. The kind of
            // sensor is not checked here, so this counts on the host opening only an
            // accelerometer.
            return input::Acceleration{Vec3(force[0], force[1], force[2]) / -SDL_STANDARD_GRAVITY};
        }
    }
    return std::nullopt;
}

}  // namespace engine
