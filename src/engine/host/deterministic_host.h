#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/host/host.h"

namespace engine {

class Window;

/// A machine on which the same script always plays out the same way, as fast as it can be worked out. Its
/// clock moves 1/60 s a frame. It opens an offscreen graphics context for the first screenshot, and decodes
/// no sound unless asked to record. Script it with `Input::Post` and `Application::Notify...`.
class DeterministicHost : public Host {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    explicit DeterministicHost(uint64_t seed = 1);
    ~DeterministicHost() override;

    /// Virtual seconds since it was made.
    double Now() const { return _now; }
    /// The date starts at noon on 1 January 2025.
    void SetUtcNow(Application::UtcTime time);

    /// Keeps what the mixer puts out, of the sounds that start from now on.
    void RecordSound();
    const std::vector<StereoSample>& RecordedSound() const { return _recording; }
    /// What would have gone to the browser.
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

    DeviceInfo Device() const override { return {}; }
    uint64_t RandomSeed() const override { return _seed; }
    Application::UtcTime UtcNow() const override;

    double WaitForFrame(int targetFrameRate) override;
    void Hitch(double seconds) override { _hitch = seconds; }
    void PumpEvents() override {}

    bool ShowsFrames() const override { return false; }
    void SetIcon(const Bitmap&) override {}
    void BeginDrawing() override;
    void Present() override {}

    std::shared_ptr<SoundMixer> Mixer() const override { return _mixer; }
    double AudioClock() override;

    void OpenUrl(const std::string& url) override { _openedUrls.push_back(url); }
    void Play(Rumble) override {}

private:
    uint64_t _seed;
    double _now = 0;
    std::optional<double> _hitch;
    Application::UtcTime _startDate;
    std::shared_ptr<SoundMixer> _mixer;
    std::vector<StereoSample> _recording;
    std::vector<std::string> _openedUrls;
    std::unique_ptr<Window> _window;
};

}  // namespace engine
