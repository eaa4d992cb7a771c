#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/host/application.h"
#include "engine/host/haptics.h"

namespace engine {

class SoundMixer;
struct Bitmap;

/// The seam between the engine and the machine: clock, input, window and audio device. Only the frame loop
/// talks to it.
class Host {
public:
    virtual ~Host() = default;

    virtual DeviceInfo Device() const = 0;
    virtual uint64_t RandomSeed() const = 0;
    virtual Application::UtcTime UtcNow() const = 0;

    /// Waits until the next frame is due, and gives the seconds since the last one.
    virtual double WaitForFrame(int targetFrameRate) = 0;
    /// Makes the next frame last this long, as a hitch would.
    virtual void Hitch(double seconds) = 0;
    /// Passes on what has happened to Input, Screen, Haptics and Application.
    virtual void PumpEvents() = 0;

    /// Whether every frame is to be drawn, and not just the screenshots.
    virtual bool ShowsFrames() const = 0;
    virtual void SetIcon(const Bitmap& icon) = 0;
    /// Makes a graphics context of the window's size current. Raises std::runtime_error when there is none.
    virtual void BeginDrawing() = 0;
    virtual void Present() = 0;

    virtual std::shared_ptr<SoundMixer> Mixer() const = 0;
    /// The unscaled game time that goes with what the audio device is playing.
    virtual double AudioClock() = 0;

    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Play(Rumble rumble) = 0;
};

}  // namespace engine
