#include "engine/host/audio_device.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/host/wall_clock.h"

namespace engine {

namespace {

constexpr int BLOCK_SAMPLES = MIX_RATE / 100;
constexpr double BLOCK_SECONDS = static_cast<double>(BLOCK_SAMPLES) / MIX_RATE;
/// How late a request may come without the device running dry.
constexpr double GRACE_SECONDS = 0.007;
/// Time for a step to run, between reading the clock and handing over its sounds.
constexpr double LEAD_SECONDS = 0.003;
/// A device that has asked for nothing for this long is taken to have stopped.
constexpr double PATIENCE_SECONDS = 0.2;

void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// On a machine with no sound card ALSA would print a page of complaints before our one warning.
SdlSubsystem StartAudioQuietly() {
    using Handler = decltype(&IgnoreComplaint);
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(Handler)>(setHandler)(IgnoreComplaint);
    return SdlSubsystem(SDL_INIT_AUDIO);
}

}  // namespace

AudioDevice::AudioDevice() : _audio(StartAudioQuietly()), _reading{0, WallTime(), WallTime()} {
    const SDL_AudioSpec format{.freq = MIX_RATE,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = BLOCK_SAMPLES,
                               .callback = OnRequest,
                               .userdata = this};
    if (_audio.IsStarted()) _device = SDL_OpenAudioDevice(nullptr, false, &format, nullptr, 0);
    if (!_device) {
        Log::Warning("there is no audio device, so the game is silent ({})", SDL_GetError());
        return;
    }
    _mixer->SetHeard(true);
    SDL_PauseAudioDevice(_device, false);
}

AudioDevice::~AudioDevice() {
    if (_device) SDL_CloseAudioDevice(_device);
}

double AudioDevice::Clock() {
    Reading reading = LastReading();
    if (!_device || WallTime() - reading.lastRequest > PATIENCE_SECONDS) {
        MixUnheard();
        reading = LastReading();
    }
    // Once its supply is played the device has run dry, and the game must wait with the music.
    return reading.mixed + std::min(WallTime() - reading.wallTime, reading.supply + GRACE_SECONDS) +
           LEAD_SECONDS;
}

void AudioDevice::OnRequest(void* self, uint8_t* bytes, int size) {
    auto& device = *static_cast<AudioDevice*>(self);
    const double now = WallTime();
    const std::scoped_lock mixing(device._mixing);
    device._mixer->Render({reinterpret_cast<StereoSample*>(bytes), size / sizeof(StereoSample)});
    const std::scoped_lock lock(device._readingMutex);
    Reading& reading = device._reading;
    const bool isBurst = now - reading.lastRequest < BLOCK_SECONDS / 2;
    reading = {device._mixer->Clock(), now, now, BLOCK_SECONDS + (isBurst ? reading.supply : 0)};
}

AudioDevice::Reading AudioDevice::LastReading() {
    const std::scoped_lock lock(_readingMutex);
    return _reading;
}

void AudioDevice::MixUnheard() {
    const std::scoped_lock lock(_mixing, _readingMutex);
    const double now = WallTime();
    if (_reading.supply > 0) {
        // A device that has stopped ran dry once it had played its supply, and the game has waited with the
        // music since. The mixer runs on from there, or the clock would leap by all that waiting at once.
        _reading.wallTime = std::max(_reading.wallTime, now - (_reading.supply + GRACE_SECONDS));
        _reading.supply = 0;
    }
    const int64_t ticks = ToTicks(now - _reading.wallTime);
    _mixer->Discard(ticks);
    _reading.mixed = _mixer->Clock();
    _reading.wallTime += ToSeconds(ticks);
}

}  // namespace engine
