/*
 * Runs the game on a real window, with sound, sensors and rumble, mostly through SDL. Each pump of
 * events first takes over the window's size and then sorts the queue: quit and window events
 * become notices to the application, joystick changes renew the choice of rumbler, and what is
 * left is translated to input and posted, unless the game is paused. Frames are paced by the wall
 * clock. The hints and the hang-up handler are set before the host is built, since its members
 * open the window and the devices as they are constructed.
 */
#include "engine/host/real_host.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <csignal>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/host/audio_device.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/screen.h"
#include "engine/host/sdl_input.h"
#include "engine/host/wall_clock.h"
#include "engine/host/window.h"

namespace engine {

namespace {

// A `unique_ptr` does not call its deleter for a null pointer, so an empty handle needs no special
// care.
template <class T>
using SdlHandle = std::unique_ptr<T, void (*)(T*)>;

// The terminal that started the game has closed. SDL leaves this signal alone, and by default it ends the
// process where it stands, without the quit that saves.
volatile std::sig_atomic_t isHungUp = 0;

// Little is allowed inside a signal handler, so this only leaves a note; `PumpEvents` reads it and
// quits from there.
extern "C" void NoteHangUp(int) {
    isHungUp = 1;
}

// `std::signal` tells the former handler only while setting a new one, so ours goes in first and
// is taken out again if the signal was being ignored.
void QuitOnHangUp() {
    // A launcher that chose to ignore it, as nohup does, is obeyed.
    if (std::signal(SIGHUP, NoteHangUp) == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

// SDL sends updates only for a sensor that is open, so holding this handle is what makes the
// acceleration events arrive. It is null when there is no accelerometer.
SdlHandle<SDL_Sensor> OpenAccelerometer() {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) return {SDL_SensorOpen(i), SDL_SensorClose};
    }
    return {nullptr, SDL_SensorClose};
}

ScreenOrientation TranslateOrientation(int orientation) {
    switch (orientation) {
        case SDL_ORIENTATION_PORTRAIT_FLIPPED: return ScreenOrientation::PortraitUpsideDown;
        case SDL_ORIENTATION_LANDSCAPE: return ScreenOrientation::LandscapeLeft;
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return ScreenOrientation::LandscapeRight;
        default: return ScreenOrientation::Portrait;
    }
}

class RealHost : public Host {
public:
    explicit RealHost(std::optional<Vec2Int> windowSize) : _window(Window::Kind::OnScreen, windowSize) {}

    DeviceInfo Device() const override {
        DeviceInfo device;
        // The list is in order of preference, so the first entry counts. Its country may be null,
        // which leaves the default in place. One `SDL_free` releases the whole list.
        if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
            if (locales->language) device.language = locales->language;
            if (locales->country) device.country = locales->country;
            SDL_free(locales);
        }
        if (utsname system; uname(&system) == 0) {
            device.model = fmt::format("{} {}", SDL_GetPlatform(), system.machine);
            device.systemVersion = fmt::format("{} {}", system.sysname, system.release);
        }
        return device;
    }

    uint64_t RandomSeed() const override { return Random::FreshSeed(); }
    Application::UtcTime UtcNow() const override { return std::chrono::system_clock::now(); }

    // Sleeps for the longer of the time left until the frame is due and the hitch. With 0.01 s
    // left and a hitch of 0.25 s it sleeps 0.25 s, and the exchange leaves no hitch for the next
    // frame. The clock is read again after the sleep, so the frame begins at the time it really
    // woke.
    double WaitForFrame(int targetFrameRate) override {
        _pacer.SetRates(targetFrameRate, _window.VsyncRate());
        SleepFor(std::max(_pacer.DueTime() - WallTime(), std::exchange(_hitch, 0)));
        return _pacer.BeginFrame(WallTime());
    }

    // Kept until the next `WaitForFrame`; a second call before that replaces the first.
    void Hitch(double seconds) override { _hitch = seconds; }

    void PumpEvents() override {
        // Pumping comes before the size is read, and the size is set before the events are
        // handled, because pointer positions are converted with the size that `Screen` holds.
        SDL_PumpEvents();
        Screen::SetWindowSize(_window.PixelSize());
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        if (isHungUp) Application::Quit();
    }

    bool ShowsFrames() const override { return true; }
    void SetIcon(const Bitmap& icon) override { _window.SetIcon(icon); }
    void BeginDrawing() override {}
    void Present() override { _window.Swap(); }

    std::shared_ptr<SoundMixer> Mixer() const override { return _audio.Mixer(); }
    double AudioClock() override { return _audio.Clock(); }

    void OpenUrl(const std::string& url) override {
        // SDL hands the address to xdg-open as one argument; no shell reads it.
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("{} cannot be opened ({})", url, SDL_GetError());
    }

    void Play(Rumble rumble) override {
        // A strength of 0.5 becomes 32767 of 65535, for both motors alike. The clamp keeps the
        // cast within 16 bits.
        const auto strength = static_cast<Uint16>(Clamp01(rumble.strength) * SDL_MAX_UINT16);
        const auto milliseconds = static_cast<Uint32>(rumble.seconds * 1000);
        if (_rumbler) SDL_JoystickRumble(_rumbler.get(), strength, strength, milliseconds);
    }

private:
    void Handle(const SDL_Event& event) {
        switch (event.type) {
            // Closing the window, SIGINT and SIGTERM all arrive as this.
            case SDL_QUIT: return Application::Quit();
            case SDL_WINDOWEVENT: return Handle(event.window);
            // SDL also reports the joysticks already present at the start as added, so the first
            // search needs no call of its own.
            case SDL_JOYDEVICEADDED:
            case SDL_JOYDEVICEREMOVED: return FindRumbler();
            case SDL_DISPLAYEVENT:
                if (event.display.event == SDL_DISPLAYEVENT_ORIENTATION)
                    Screen::SetOrientation(TranslateOrientation(event.display.data1));
                return;
        }
        // Input made while no steps run would all be acted on at the restore.
        if (Application::IsPaused()) return;
        // Mouse events count in window points, which differ from pixels on a dense display, hence
        // `PointSize` here and `PixelSize` for the screen.
        if (auto input = TranslateInput(event, _window.PointSize())) Input::Post(std::move(*input));
    }

    static void Handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::NotifyFocus(true);
            case SDL_WINDOWEVENT_FOCUS_LOST: return Application::NotifyFocus(false);
            case SDL_WINDOWEVENT_MINIMIZED: return Application::NotifyPause(true);
            // A minimized window can come back by more than one of these, so each ends the pause.
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: return Application::NotifyPause(false);
        }
    }

    // Drops the old joystick, then keeps the first that opens and can rumble; one that cannot is
    // closed at once and the loop goes on.
    void FindRumbler() {
        _rumbler.reset();
        for (int i = 0; i < SDL_NumJoysticks() && !_rumbler; ++i) {
            _rumbler.reset(SDL_JoystickOpen(i));
            if (_rumbler && !SDL_JoystickHasRumble(_rumbler.get())) _rumbler.reset();
        }
        Haptics::SetSupported(_rumbler != nullptr);
    }

    Window _window;
    AudioDevice _audio;
    // Members are built in this order and destroyed in reverse, so the subsystems must stand
    // before the handles: the sensors are up when `OpenAccelerometer` runs, and both handles close
    // before their subsystems go.
    SdlSubsystem _joysticks{SDL_INIT_JOYSTICK};
    SdlSubsystem _sensors{SDL_INIT_SENSOR};
    SdlHandle<SDL_Joystick> _rumbler{nullptr, SDL_JoystickClose};
    SdlHandle<SDL_Sensor> _accelerometer = OpenAccelerometer();
    FramePacer _pacer;
    double _hitch = 0;
};

}  // namespace

std::unique_ptr<Host> OpenRealHost(std::optional<Vec2Int> windowSize) {
    SDL_SetHint(SDL_HINT_APP_NAME, Application::NAME.data());
    // Without this SDL would also make mouse events out of touches, and `TranslateInput` would
    // report one touch twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    QuitOnHangUp();
    return std::make_unique<RealHost>(windowSize);
}

}  // namespace engine
