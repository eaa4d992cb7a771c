/*
 * Runs the clock, the date and the sound from one count of virtual seconds, which `WaitForFrame`
 * alone moves on without really waiting. A hitch replaces the length of just the next frame.
 */
#include "engine/host/deterministic_host.h"

#include <utility>

#include "engine/audio/sound_mixer.h"
#include "engine/host/screen.h"
#include "engine/host/window.h"

namespace engine {

DeterministicHost::DeterministicHost(uint64_t seed)
    : _seed(seed), _startDate(Application::VIRTUAL_START_DATE), _mixer(std::make_shared<SoundMixer>()) {}

DeterministicHost::~DeterministicHost() = default;

void DeterministicHost::SetUtcNow(Application::UtcTime time) {
    // Set back by the time already run, so that `UtcNow` gives `time` at once and goes on from
    // there.
    _startDate = After(time, -_now);
}

void DeterministicHost::RecordSound() {
    _mixer->SetHeard(true);
}

Application::UtcTime DeterministicHost::UtcNow() const {
    return After(_startDate, _now);
}

double DeterministicHost::WaitForFrame(int) {
    const double seconds = std::exchange(_hitch, std::nullopt).value_or(FRAME_SECONDS);
    // Taken between two totals, so that rounding does not pile up from frame to frame.
    const int64_t ticks = ToTicks(_now + seconds) - ToTicks(_now);
    _now += seconds;

    if (_mixer->IsHeard()) {
        _recording.resize(_recording.size() + ticks);
        _mixer->Render(std::span(_recording).last(ticks));
    } else {
        _mixer->Discard(ticks);
    }
    return seconds;
}

void DeterministicHost::BeginDrawing() {
    if (!_window) _window = std::make_unique<Window>(Window::Kind::Offscreen, Screen::WindowSize());
    if (_window->PixelSize() != Screen::WindowSize()) _window->Recreate(Screen::WindowSize());
}

double DeterministicHost::AudioClock() {
    return _mixer->Clock();
}

}  // namespace engine
