/*
 * Turns the actions of a script into input events and frames, and watches the game between frames
 * to tell when an action is done. Time passes only through RunFrame, which steps the loop and then
 * raises onFrame; Send, Wait and RunUntil build on it, and the gestures build on Send. The longer
 * errands, such as Autoplay and CloseAds, look at the open screens, the level and the ads before
 * each step. What cannot be done ends in a DriveError, which for a missing screen also lists what
 * is open.
 */
#include "drive/driver.h"

#include <fmt/ranges.h>

#include "drive/game_view.h"
#include "drive/monkey.h"
#include "drive/target_path.h"
#include "engine/host/deterministic_host.h"
#include "engine/host/real_host.h"
#include "engine/host/screen.h"
#include "engine/services/ads/house_ad_card.h"
#include "engine/services/ads/house_ads.h"
#include "engine/ui/ui_query.h"
#include "game/core/game.h"
#include "game/gameplay/gameplay_controller.h"
#include "game/gameplay/rig/railway.h"
#include "zelkan/console/debug_command_console.h"

namespace drive {

using namespace engine;
using game::gameplay::GameplayController;
using zelkan::console::DebugCommandConsole;

namespace {

/// Keeps rounding from adding a frame to a wait that is a whole number of them.
constexpr double ROUNDING = 1e-9;
/// How long the autopilot waits for a run that stands still.
constexpr double STALL_LIMIT = 5;
// In seconds, for each ad by itself: CloseAds starts the limit afresh with every card.
constexpr double LONGEST_AD = 600;
/// A stall of a day shows all that a longer one would, and a frame of millions of years is past what the
/// deterministic host's sample count can hold.
constexpr double LONGEST_HITCH = 24 * 60 * 60;
/// Time for whatever follows an ad, such as the next one, to show.
constexpr double AFTER_AD = 0.1;
const Vec2 THUMB_REST(0.5f, 0.7f);

// The real host takes no seed, so the constructor hands it to the shared generator instead.
std::unique_ptr<Host> OpenHost(const DriverOptions& options) {
    if (options.isRealtime) return OpenRealHost(options.launch.windowSize);
    return std::make_unique<DeterministicHost>(options.seed);
}

// Reads like "open: [GameplayUI], under an ad", or "open: []" when no screen is listed.
std::string WhatIsOpen() {
    return fmt::format("open: [{}]{}", fmt::join(OpenScreenNames(), ", "),
                       HouseAds::Get().TopCard() ? ", under an ad" : "");
}

// A screen counts as soon as it is listed, so Autoplay stops while the end screen is still
// opening.
bool HasRunEnded() {
    return IsListed("GameplayEndUI") || IsListed("GameplayFaildUI");
}

}  // namespace

Driver::Driver(const DriverOptions& options) : Driver(OpenHost(options), options) {}

// The loop refers to the host, so _host has to be declared before _loop: it is then built first
// and destroyed last.
Driver::Driver(std::unique_ptr<Host> host, const DriverOptions& options)
    : _host(std::move(host)), _loop(*_host, options.launch), _monkeyDice(options.seed) {
    if (options.isRealtime) Random::Shared().Seed(options.seed);
}

void Driver::RunFrame() {
    if (!_loop.RunFrame()) throw DriveError("the game has quit");
    onFrame();
}

void Driver::Wait(double seconds) {
    // Frames are not split, so with frames of 0.02 s a wait of 0.05 s runs three and ends at 0.06
    // s. Zero or less runs none.
    for (const double end = Now() + seconds - ROUNDING; Now() < end;) RunFrame();
}

bool Driver::RunUntil(const std::function<bool()>& isDone, double limit) {
    // The condition is tested before the first frame and ahead of the clock, so one that already
    // holds costs no frame, and one that comes true in the last frame still counts.
    for (const double end = Now() + limit - ROUNDING; !isDone(); RunFrame()) {
        if (Now() >= end) return false;
    }
    return true;
}

void Driver::Until(std::string_view screen, double limit) {
    if (RunUntil([screen] { return IsFullyOpen(screen); }, limit)) return;
    throw DriveError("{} did not open in {} s ({})", screen, limit, WhatIsOpen());
}

// Runs no frame itself; the length applies to the next one that the caller runs.
void Driver::Hitch(double seconds) {
    if (seconds > LONGEST_HITCH) throw DriveError("a frame lasts at most {} s", LONGEST_HITCH);
    _host->Hitch(seconds);
}

void Driver::Send(InputEvent event) {
    // Posting only queues the event. Running frames until the queue is empty lets the caller see
    // its effect on return.
    Input::Post(std::move(event));
    while (Input::HasPendingEvents()) RunFrame();
}

void Driver::Press(Vec2 point) {
    Release();
    Send(input::PointerPress{point});
}

void Driver::Move(Vec2 point) {
    Send(input::PointerMove{point});
}

void Driver::Release() {
    if (Input::GetPointer()) Send(input::PointerRelease{});
}

void Driver::TapAt(Vec2 point) {
    Press(point);
    Release();
}

void Driver::Tap(std::string_view screen, std::string_view path) {
    Component* root = FindScreen(screen);
    if (!root) throw DriveError("{} is not open ({})", screen, WhatIsOpen());
    TapObject(FindTarget(*root, path), path);
}

// Visibility is checked first, so that a hidden object is not reported as covered. No input is
// sent unless a tap point is found.
void Driver::TapObject(const GameObject& object, std::string_view name) {
    if (!ui_query::IsVisible(object)) throw DriveError("{} is hidden", name);
    if (const std::optional<Vec2> point = ui_query::TapPoint(object)) return TapAt(*point);

    const GameObject* cover = ui_query::HitAt(ui_query::ScreenCenter(object));
    throw cover ? DriveError("{} is covered by {}", name, cover->Path())
                : DriveError("{} takes no taps", name);
}

void Driver::Type(std::string text) {
    Send(input::Text{std::move(text)});
}

void Driver::HitKey(Key key) {
    // Press and release are sent apart, so the game takes the press in an earlier frame than the
    // release.
    Send(input::KeyPress{key});
    Send(input::KeyRelease{key});
}

void Driver::Console(std::string line) {
    if (!Application::IsDebugBuild()) throw DriveError("the console needs --debug");
    if (!RunUntil(game::Game::IsInitialized)) throw DriveError("the game has not started");

    const DebugCommandConsole& console = game::Game::GetDebugCommandConsole();
    if (!console.IsShowGUI()) HitKey(Key::Escape);
    // Counted before typing: if no command runs, HasLastRunSucceeded could still speak of an
    // earlier line, and only the unchanged count shows the failure.
    const int runs = console.RunCount();
    Type(line);
    HitKey(Key::Enter);
    HitKey(Key::Escape);

    if (console.RunCount() == runs || !console.HasLastRunSucceeded())
        throw DriveError("the console did not accept \"{}\"", line);
}

void Driver::Autoplay(float offset, std::optional<double> seconds) {
    const double start = Now();
    // Only a change in the rig's z renews this, so loading and waiting for the start use up the
    // stall limit too. If the rig last moved at 14 s, the error comes once the clock is past 19 s.
    double lastMoved = start;
    float lastZ = 0;
    while (!HasRunEnded()) {
        // Tested before any input, so zero seconds returns without a frame.
        if (seconds && Now() - start >= *seconds - ROUNDING) return;
        if (Now() - lastMoved > STALL_LIMIT) throw DriveError("no run is under way ({})", WhatIsOpen());

        const GameplayController* level = CurrentLevel();
        if (level && level->Playing() && Input::GetPointer()) {
            const float z = level->GetRailway().Owner().Position().z;
            if (z != std::exchange(lastZ, z)) lastMoved = Now();
            _autopilot.Steer(*level, offset);
        } else if (level) {
            TakeUpRun(*level);
        }
        RunFrame();
    }
    Release();
}

/// Puts the pointer down where that starts the run, or lets it go on.
void Driver::TakeUpRun(const GameplayController& level) {
    // The resting place serves when the level is already playing or the guide is listed. Otherwise
    // the press must land on the start button; while that cannot be tapped nothing is pressed, and
    // Autoplay tries again after its next frame.
    std::optional<Vec2> point = Screen::FromWindowFraction(THUMB_REST);
    if (!level.Playing() && !IsListed("GameplayGuideUI")) {
        Component* hud = FindScreen("GameplayUI");
        point = hud ? ui_query::TapPoint(FindTarget(*hud, "_startButton")) : std::nullopt;
    }
    if (!point) return;
    Release();
    // Posted rather than sent, because Autoplay runs the frame that takes it.
    Input::Post(input::PointerPress{*point});
}

void Driver::CloseAds() {
    while (const Ref<HouseAdCard> card = HouseAds::Get().TopCard()) {
        // The card can go away by itself during the wait, so it is tested before anything is asked
        // of it.
        const auto isOver = [&] { return !card || HouseAds::Get().TopCard() != card; };
        const auto isClosable = [&] {
            return card->HasRunToEnd() && ui_query::TapPoint(card->CloseButton());
        };
        if (!RunUntil([&] { return isOver() || isClosable(); }, LONGEST_AD))
            throw DriveError("the ad does not end");
        // The ad left without a tap; the loop looks at once for another.
        if (isOver()) continue;

        TapObject(card->CloseButton(), "the ad's close button");
        if (!isOver()) throw DriveError("the ad does not close");
        Wait(AFTER_AD);
    }
}

void Driver::Monkey(double seconds) {
    // The time is checked only between gestures, so the last one may run past the end. The dice
    // carry on from call to call, so a second call does not repeat the first.
    for (const double end = Now() + seconds; Now() < end;) MakeRandomGesture(*this, _monkeyDice);
}

}  // namespace drive
