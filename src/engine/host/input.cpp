/*
 * Turns a queue of posted events into a state that holds still for a whole step. At the start of a
 * step, what belonged to the last one is cleared, and events are then taken from the front until
 * one would hide something already seen, or the pointer has gone down or up. The rest wait in
 * order, so a burst of events spreads over several steps. The static getters only read the state,
 * which belongs to the world.
 */
#include "engine/host/input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <deque>
#include <optional>
#include <utility>

#include "engine/scene/world.h"

namespace engine {

namespace {

struct Button {
    bool isHeld = false;
    bool wentDown = false;
    bool wentUp = false;

    bool HasChanged() const { return wentDown || wentUp; }
    void BeginStep() { wentDown = wentUp = false; }
    // Only a change sets a flag, so the repeats of a held key do not count as going down again.
    void Set(bool held) {
        if (held != std::exchange(isHeld, held)) (held ? wentDown : wentUp) = true;
    }
};

// Rests on the order of the enum: the letters and Space come first, and whatever follows Space
// counts as editing.
bool IsEditingKey(Key key) {
    return key > Key::Space;
}

/// Each `Take` applies an event and gives true, or leaves it for the next step so that it hides nothing.
struct InputState : System {
    void Step(Phase phase) override {
        if (phase != Phase::Begin) return;
        BeginStep();
        // Nothing follows a press or release in its step, so the pointer is seen where that happened.
        const auto take = [this](const auto& event) { return Take(event); };
        while (!queue.empty() && !pointer.HasChanged() && std::visit(take, queue.front())) queue.pop_front();
    }

    void BeginStep() {
        pointer.BeginStep();
        for (Button& key : keys) key.BeginStep();
        pointerDelta = wheel = {};
        typedKeys.reset();
        hasEdited = false;
        text.clear();
        // A finger that ended was visible for its one step, and goes now. The others start out
        // stationary, with no movement, until an event says otherwise.
        std::erase_if(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
        for (Touch& touch : touches) touch = {touch.fingerId, touch.position, {}, TouchPhase::Stationary};
    }

    bool Take(const input::PointerMove& event) {
        // Moves within a step add up: from x = 10 to 13 and then 18 gives a delta of 8.
        pointerDelta += event.position - std::exchange(pointerPosition, event.position);
        return true;
    }

    bool Take(const input::PointerPress& event) {
        pointerPosition = event.position;
        // The jump to where the press landed is not a drag, so it leaves no delta.
        pointerDelta = {};
        pointer.Set(true);
        return true;
    }

    bool Take(const input::PointerRelease&) {
        pointer.Set(false);
        return true;
    }

    bool Take(const input::Finger& event) {
        const auto touch = std::ranges::find(touches, event.id, &Touch::fingerId);
        if (touch == touches.end()) {
            // Other events of an unknown finger are dropped. It may have been ignored when it came
            // down, or ended by `ReleaseAll`.
            if (event.phase == TouchPhase::Began) BeginTouch(event);
            return true;
        }
        // Keeps `Began` and `Ended` each visible for a step, by making the finger's next event
        // wait.
        if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;

        touch->delta += event.position - std::exchange(touch->position, event.position);
        touch->phase = event.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
        if (pointerFinger != event.id) return true;
        Take(input::PointerMove{event.position});
        if (event.phase == TouchPhase::Ended) {
            pointer.Set(false);
            pointerFinger.reset();
        }
        return true;
    }

    void BeginTouch(const input::Finger& event) {
        if (!isMultiTouchEnabled && !touches.empty()) return;
        touches.push_back({event.id, event.position});
        // While the pointer is held, a further finger is only a touch. It does not take the
        // pointer over later either, even when the first finger lifts.
        if (pointer.isHeld) return;
        pointerFinger = event.id;
        Take(input::PointerPress{event.position});
    }

    bool Take(const input::Wheel& event) {
        wheel += event.notches;
        return true;
    }

    bool Take(const input::KeyPress& event) {
        const auto index = static_cast<size_t>(event.key);
        // One press or repeat of a key per step, so that none is lost when several come at once.
        if (keys.at(index).HasChanged() || typedKeys[index]) return false;
        if (IsEditingKey(event.key)) {
            // An editing key waits for text typed before it, and for another editing key. The text
            // "ab" and two presses of Backspace thus take three steps.
            if (hasEdited || !text.empty()) return false;
            hasEdited = true;
        }
        keys[index].Set(true);
        typedKeys[index] = true;
        return true;
    }

    bool Take(const input::KeyRelease& event) {
        Button& key = keys.at(static_cast<size_t>(event.key));
        if (key.HasChanged()) return false;
        key.Set(false);
        return true;
    }

    bool Take(const input::Text& event) {
        if (!hasEdited) text += event.utf8;
        return !hasEdited;
    }

    bool Take(const input::Acceleration& event) {
        acceleration = event.gravities;
        return true;
    }

    bool Take(const input::ReleaseAll&) {
        // Waits a step if a key was typed or a finger came down in this one, since the release
        // would cover it up. The pointer needs no such check: its change has already ended the
        // step's taking.
        if (typedKeys.any() || std::ranges::count(touches, TouchPhase::Began, &Touch::phase) > 0)
            return false;
        pointer.Set(false);
        pointerFinger.reset();
        for (Button& key : keys) key.Set(false);
        for (Touch& touch : touches) touch.phase = TouchPhase::Ended;
        return true;
    }

    static constexpr auto KEY_COUNT = static_cast<size_t>(Key::COUNT);

    std::deque<InputEvent> queue;

    Button pointer;
    Vec2 pointerPosition, pointerDelta, wheel;
    std::vector<Touch> touches;
    std::optional<int> pointerFinger;
    bool isMultiTouchEnabled = true;

    std::array<Button, KEY_COUNT> keys;
    std::bitset<KEY_COUNT> typedKeys;
    bool hasEdited = false;
    std::string text;

    Vec3 acceleration;
};

InputState& TheInput() {
    return World::Get<InputState>();
}

const Button& StateOf(Key key) {
    return TheInput().keys.at(static_cast<size_t>(key));
}

}  // namespace

Vec2 Input::PointerPosition() {
    return TheInput().pointerPosition;
}

Vec2 Input::PointerDelta() {
    return TheInput().pointerDelta;
}

bool Input::GetPointerDown() {
    return TheInput().pointer.wentDown;
}

bool Input::GetPointer() {
    return TheInput().pointer.isHeld;
}

bool Input::GetPointerUp() {
    return TheInput().pointer.wentUp;
}

Vec2 Input::WheelDelta() {
    return TheInput().wheel;
}

std::span<const Touch> Input::Touches() {
    // A view of the live list, which the next step changes, so it must not be kept beyond this
    // one.
    return TheInput().touches;
}

bool Input::IsMultiTouchEnabled() {
    return TheInput().isMultiTouchEnabled;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    TheInput().isMultiTouchEnabled = enabled;
}

bool Input::GetKeyDown(Key key) {
    return StateOf(key).wentDown;
}

bool Input::GetKey(Key key) {
    return StateOf(key).isHeld;
}

bool Input::GetKeyUp(Key key) {
    return StateOf(key).wentUp;
}

bool Input::GetKeyTyped(Key key) {
    return TheInput().typedKeys.test(static_cast<size_t>(key));
}

const std::string& Input::TypedText() {
    return TheInput().text;
}

Vec3 Input::Acceleration() {
    return TheInput().acceleration;
}

void Input::Post(InputEvent event) {
    // Nothing shows in the getters until a step begins and takes it.
    TheInput().queue.push_back(std::move(event));
}

bool Input::HasPendingEvents() {
    return !TheInput().queue.empty();
}

}  // namespace engine
