#include "drive/monkey.h"

#include <array>

#include "drive/driver.h"
#include "drive/game_view.h"
#include "engine/host/application.h"
#include "engine/host/input.h"
#include "engine/host/screen.h"
#include "engine/services/ads/house_ad_card.h"
#include "engine/services/ads/house_ads.h"
#include "engine/ui/ui_query.h"

namespace drive {

using namespace engine;

namespace {

constexpr float AIMED_SHARE = 0.85f;
constexpr float DRAG_SHARE = 0.2f;
constexpr float DOUBLE_TAP_SHARE = 0.2f;
constexpr int LONGEST_DRAG = 40;  // In frames.
constexpr float LONGEST_DOUBLE_TAP = 0.15f;
constexpr float LONGEST_PAUSE = 0.6f;

// What the window does now and then, in shares of the gestures.
constexpr float FOCUS_SHARE = 0.06f;
constexpr float MINIMISE_SHARE = 0.05f;
constexpr float RESIZE_SHARE = 0.04f;
constexpr float HITCH_SHARE = 0.06f;
constexpr float LONGEST_AWAY = 4;  // In seconds, for the focus and for being minimised.
constexpr float LONGEST_STALL = 3;
// Other ways in than the mouse, in shares of the gestures.
constexpr float KEYS_SHARE = 0.06f;
constexpr float TOUCH_SHARE = 0.15f;
constexpr float WHEEL_SHARE = 0.05f;
// Of the gestures made while a run is under way: some play on through something the window does.
constexpr float PLAY_SHARE = 0.3f;
constexpr float LONGEST_PLAY = 4;  // In seconds, on either side of it.
/// Upright, wide and square windows, from a small phone to a desktop.
constexpr std::array<Vec2Int, 7> WINDOW_SIZES{
    {{540, 960}, {360, 640}, {1080, 1920}, {720, 1600}, {960, 540}, {800, 800}, {1280, 720}}};

Vec2 Anywhere(Random& dice) {
    return Screen::FromWindowFraction({dice.Value(), dice.Value()});
}

Vec2 Aim(Random& dice) {
    std::vector<GameObject*> targets = ui_query::Clickables();
    // An ad reads the pointer itself, and its buttons are not among those.
    if (const HouseAdCard* ad = HouseAds::Get().TopCard()) {
        targets.push_back(&ad->CloseButton());
        for (const char* path : {"Card/Continue", "Card/Picture"}) {
            if (GameObject* button = ad->Owner().Find(path)) targets.push_back(button);
        }
    }
    if (targets.empty() || dice.Value() > AIMED_SHARE) return Anywhere(dice);
    const GameObject& target = *dice.OneOf(targets);
    return ui_query::TapPoint(target).value_or(Anywhere(dice));
}

void Drag(Driver& driver, Vec2 from, Vec2 to, int frames) {
    driver.Press(from);
    for (int i = 1; i <= frames; ++i) driver.Move(glm::mix(from, to, static_cast<float>(i) / frames));
    driver.Release();
}

/// The window loses the focus, at times with the pointer down, and gets it back.
void LookAway(Driver& driver, Random& dice) {
    const bool isHeld = dice.Value() < 0.5f;
    if (isHeld) driver.Press(Aim(dice));
    driver.Wait(dice.Range(0.0f, LONGEST_PAUSE));
    Application::NotifyFocus(false);
    driver.Wait(dice.Range(0.0f, LONGEST_AWAY));
    Application::NotifyFocus(true);
    driver.Release();
}

/// As the window manager does it: the focus goes first and comes back last.
void Minimise(Driver& driver, Random& dice) {
    Application::NotifyFocus(false);
    Application::NotifyPause(true);
    driver.Wait(dice.Range(0.0f, LONGEST_AWAY));
    Application::NotifyPause(false);
    if (dice.Value() < 0.5f) driver.RunFrame();
    Application::NotifyFocus(true);
}

/// Something that the window does, now and then; false when it does nothing this time.
bool MakeWindowEvent(Driver& driver, Random& dice) {
    float window = dice.Value();
    if ((window -= FOCUS_SHARE) < 0) {
        LookAway(driver, dice);
    } else if ((window -= MINIMISE_SHARE) < 0) {
        Minimise(driver, dice);
    } else if ((window -= RESIZE_SHARE) < 0) {
        Screen::SetWindowSize(dice.OneOf(WINDOW_SIZES));
        driver.RunFrame();
    } else if ((window -= HITCH_SHARE) < 0) {
        driver.Hitch(dice.Range(0.0f, LONGEST_STALL));
        driver.RunFrame();
    } else {
        return false;
    }
    return true;
}

/// Keys and text, for whatever has the keyboard: a search field, a slider, or nothing.
void PressKeys(Driver& driver, Random& dice) {
    static constexpr std::array<Key, 11> KEYS{Key::Enter, Key::Tab,   Key::Backspace, Key::Delete,
                                              Key::Left,  Key::Right, Key::Up,        Key::Down,
                                              Key::Home,  Key::End,   Key::Space};
    static constexpr std::array<const char*, 8> WORDS{"o",          "Ode", "f\u00fcr", "\u00c9LISE",
                                                      "\U0001f3b5", "  ",  "zz9",      "Minuet in G"};
    for (int i = dice.Range(1, 6); i > 0; --i) {
        if (dice.Value() < 0.5f) {
            driver.Type(dice.OneOf(WORDS));
        } else {
            driver.HitKey(dice.OneOf(KEYS));
        }
    }
}

/// A tap or a drag with a finger, at times with a second finger down on something else meanwhile.
void UseFingers(Driver& driver, Random& dice) {
    driver.Release();
    const Vec2 from = Aim(dice), to = dice.Value() < 0.5f ? from : Anywhere(dice);
    const int frames = dice.Range(1, LONGEST_DRAG);
    const bool hasSecond = dice.Value() < 0.4f;
    const Vec2 second = Aim(dice);
    const int secondAt = dice.Range(0, frames), secondFor = dice.Range(0, frames);
    driver.Send(input::Finger{1, from, TouchPhase::Began});
    for (int i = 1; i <= frames; ++i) {
        if (hasSecond && i == secondAt) driver.Send(input::Finger{2, second, TouchPhase::Began});
        if (hasSecond && i == secondAt + secondFor) driver.Send(input::Finger{2, second, TouchPhase::Ended});
        driver.Send(input::Finger{1, glm::mix(from, to, static_cast<float>(i) / frames), TouchPhase::Moved});
    }
    driver.Send(input::Finger{1, to, TouchPhase::Ended});
    if (hasSecond && secondAt + secondFor >= frames) driver.Send(input::Finger{2, second, TouchPhase::Ended});
}

void Scroll(Driver& driver, Random& dice) {
    driver.Release();
    driver.Move(Aim(dice));
    for (int i = dice.Range(1, 8); i > 0; --i) driver.Send(input::Wheel{{0, dice.Range(-3.0f, 3.0f)}});
}

/// A stretch of a run played well, with something from the window in the middle of it.
void PlayThroughAWindowEvent(Driver& driver, Random& dice) {
    driver.Autoplay(0, dice.Range(0.0f, LONGEST_PLAY));
    while (!MakeWindowEvent(driver, dice)) {
    }
    driver.Autoplay(0, dice.Range(0.0f, LONGEST_PLAY));
}

}  // namespace

void MakeRandomGesture(Driver& driver, Random& dice) {
    if (const std::optional<RunView> run = CurrentRun(); run && run->playing && dice.Value() < PLAY_SHARE)
        return PlayThroughAWindowEvent(driver, dice);
    MakeWindowEvent(driver, dice);
    float other = dice.Value();
    if ((other -= KEYS_SHARE) < 0) {
        return PressKeys(driver, dice);
    } else if ((other -= TOUCH_SHARE) < 0) {
        return UseFingers(driver, dice);
    } else if ((other -= WHEEL_SHARE) < 0) {
        return Scroll(driver, dice);
    }
    const Vec2 point = Aim(dice);
    const float kind = dice.Value();
    if (kind < DRAG_SHARE) {
        const Vec2 end = Anywhere(dice);
        Drag(driver, point, end, dice.Range(2, LONGEST_DRAG));
    } else {
        driver.TapAt(point);
    }
    if (kind > 1 - DOUBLE_TAP_SHARE) {
        driver.Wait(dice.Range(0.0f, LONGEST_DOUBLE_TAP));
        driver.TapAt(point);
    }
    driver.Wait(dice.Range(0.0f, LONGEST_PAUSE));
}

}  // namespace drive
