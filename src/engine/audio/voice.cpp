/*
 * Moves a fractional cursor through a clip and adds the interpolated samples to the block. The
 * main thread's settings go into `_wanted` under the lock; Mix copies them to `_controls`, renders
 * or merely counts, and publishes `_progress` for PositionAt. Both exchanges are tried and not
 * waited for, so either side may see values a block or more old. Blocks have to come in order,
 * since cursor, window and envelope carry over from one to the next.
 */
#include "engine/audio/voice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mix_time.h"

namespace engine {

namespace {

constexpr double LONGEST_EFFECT_SECONDS = 2;
constexpr float FADE_STEP = 1.0f / FADE_TICKS;

/// The Catmull-Rom curve through four samples, a fraction `t` of the way from `b` to `c`.
float Cubic(float a, float b, float c, float d, float t) {
    return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

// Limits the change to one step a sample, so a jump from 0 to 1 is spread over FADE_TICKS samples
// and does not click.
void Glide(float& value, float target) {
    value += std::clamp(target - value, -FADE_STEP, FADE_STEP);
}

}  // namespace

Voice::Voice(std::shared_ptr<const AudioClip> clip, int64_t startTick, double position, Controls controls,
             bool isHeard)
    : _clip(std::move(clip)),
      _startTick(startTick),
      _wanted(controls),
      _controls(controls),
      _samplesRead(std::llround(position * _clip->Frequency())),
      _cursor(static_cast<double>(_samplesRead)),
      _endOfRound(_clip->Samples()),
      _pitch(controls.pitch),
      _gain(controls.gain) {
    if (!isHeard) return;
    _reader = _clip->OpenReader();
    if (_samplesRead > 0) _reader->Seek(_samplesRead);
}

void Voice::SetGain(StereoSample gain) {
    const std::scoped_lock lock(_mutex);
    _wanted.gain = gain;
}

bool Voice::SetPitch(float pitch, int64_t tick) {
    const std::scoped_lock lock(_mutex);
    // Mix clears the flag once the earlier change has been mixed; until then a new one would
    // overwrite it.
    if (_isPitchDue) return false;
    _wanted.pitch = pitch;
    _wanted.pitchTick = tick;
    _isPitchDue = true;
    return true;
}

void Voice::Stop(int64_t tick) {
    const std::scoped_lock lock(_mutex);
    _wanted.stopTick = tick;
}

std::optional<double> Voice::PositionAt(double time) const {
    const std::scoped_lock lock(_mutex);
    if (!_progress) return std::nullopt;
    // Extends the last mixed block in a straight line: at position 3 when the clock read 10, with
    // pitch 2, the answer for 10.5 is 4.
    const double position = _progress->position + (time - ToSeconds(_progress->tick)) * _progress->pitch;
    return _wanted.loop ? std::fmod(position, _clip->Length()) : position;
}

bool Voice::Mix(std::span<StereoSample> block, int64_t tick) {
    // While the main thread has the lock, the controls of the last block will do.
    if (const std::unique_lock lock(_mutex, std::try_to_lock); lock) _controls = _wanted;

    const int64_t endTick = tick + std::ssize(block);
    if (endTick <= _startTick) return true;
    if (!_hasBegun) {
        // Stopped before it was due to start, so it ends without a sound.
        if (_controls.stopTick <= _startTick) return false;
        Begin(tick);
    }

    const int64_t firstTick = std::max(tick, _startTick);
    _reader ? Render(block.subspan(firstTick - tick), firstTick) : KeepCount(firstTick, endTick);

    if (const std::unique_lock lock(_mutex, std::try_to_lock); lock) {
        _progress = {endTick, _cursor / _clip->Frequency(), _pitch};
        // The ticks differ when SetPitch came after the copy at the top of Mix. Clearing the flag
        // then would let another change replace one that was never mixed.
        if (_controls.pitchTick == _wanted.pitchTick && _controls.pitchTick < endTick) _isPitchDue = false;
    }

    // The envelope is also 0 in a voice that only keeps count, so the stop tick must have passed
    // as well.
    const bool hasFadedOut = endTick > _controls.stopTick && _envelope == 0;
    const bool hasRunOut = !_controls.loop && _cursor >= static_cast<double>(_endOfRound);
    return !hasFadedOut && !hasRunOut;
}

void Voice::Begin(int64_t tick) {
    _hasBegun = true;
    // After a hitch the start may lie in what is mixed already. Music catches up, so as to stay in time; an
    // effect is better late than without its attack.
    const bool isEffect = _cursor == 0 && !_controls.loop && _clip->Length() < LONGEST_EFFECT_SECONDS;
    // Starting 480 ticks late with a stride of 1 puts the cursor 480 samples further on.
    if (tick > _startTick && !isEffect) _cursor += static_cast<double>(tick - _startTick) * Stride();
    // From the very first sample the clip plays at full level, which keeps its attack; from
    // anywhere else it fades in.
    _envelope = _cursor == 0 ? 1 : 0;
}

void Voice::Render(std::span<StereoSample> block, int64_t tick) {
    for (StereoSample& out : block) {
        if (tick >= _controls.pitchTick) _pitch = _controls.pitch;
        Glide(_envelope, tick < _controls.stopTick ? 1 : 0);
        Glide(_gain.left, _controls.gain.left);
        Glide(_gain.right, _controls.gain.right);

        const StereoSample sample = Interpolate();
        out.left += sample.left * _gain.left * _envelope;
        out.right += sample.right * _gain.right * _envelope;
        _cursor += Stride();
        ++tick;
    }
}

void Voice::KeepCount(int64_t tick, int64_t endTick) {
    // Splits the span where the pitch changes: the old pitch counts before it, the new one after.
    // A change already past gives an empty first part, one still to come an empty second part.
    const int64_t change = std::clamp(_controls.pitchTick, tick, endTick);
    _cursor += static_cast<double>(change - tick) * Stride();
    if (change < endTick) _pitch = _controls.pitch;
    _cursor += static_cast<double>(endTick - change) * Stride();
    while (_controls.loop && _cursor >= static_cast<double>(_endOfRound)) _endOfRound += _clip->Samples();
    _envelope = 0;
}

StereoSample Voice::Interpolate() {
    // Interpolation needs one sample before the cursor and two after it. At 10.25, 13 samples have
    // been read, the window holds numbers 9 to 12, and `t` is 0.25 between 10 and 11.
    const auto whole = static_cast<int64_t>(_cursor);
    while (_samplesRead < whole + 3) ReadNext();
    const auto t = static_cast<float>(_cursor - static_cast<double>(whole));
    const auto& [a, b, c, d] = _window;
    return {Cubic(a.left, b.left, c.left, d.left, t), Cubic(a.right, b.right, c.right, d.right, t)};
}

void Voice::ReadNext() {
    // Reading runs ahead of the cursor, so the window already holds the start of the next round
    // and the seam is interpolated like any other place. For a clip of 1000 samples the end moves
    // from 1000 to 2000, while the count goes on.
    if (_samplesRead >= _endOfRound && _controls.loop) {
        _reader->Seek(0);
        _endOfRound = _samplesRead + _clip->Samples();
    }
    ++_samplesRead;
    _window = {_window[1], _window[2], _window[3], _reader->Next()};
}

// Clip samples to advance for each mixed sample: a clip at half the mix rate, played at pitch 2,
// has a stride of 1.
double Voice::Stride() const {
    return static_cast<double>(_pitch) * _clip->Frequency() / MIX_RATE;
}

}  // namespace engine
