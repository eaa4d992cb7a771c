#include "engine/animation/animation.h"

#include "engine/animation/puppet.h"

namespace engine {

REGISTER_COMPONENT(Animation);

void Animation::Describe(Fields& fields) {
    ClipPlayer::Describe(fields);
    fields("playAutomatically", _playsAutomatically);
}

bool Animation::Play() {
    return !Clips().empty() && Play(Clips().front().name);
}

bool Animation::Play(std::string_view clip) {
    const AnimationClip* found = ExpectClip(clip);
    if (!found) return false;
    _clip = found;
    _time = 0;
    RequestAdvance();
    return true;
}

void Animation::OnEnable() {
    if (IsPlaying()) {
        RequestAdvance();
    } else if (_playsAutomatically) {
        Play();
    }
}

bool Animation::Advance(float seconds) {
    if (!_clip) return false;
    const AnimationClip& clip = *_clip;
    const double from = _time;
    const double to = _time += seconds * clip.speed;
    // A clip of no length ends only once time has passed: a pose applied at once, or a game that stands
    // still, would otherwise end it before it raised its events.
    if (!clip.loop && to >= clip.length && to > from) Stop();

    Puppet& puppet = GetPuppet();
    puppet.Sample(clip, clip.TimeAt(to, clip.loop));
    puppet.Commit();
    puppet.Release();
    clip.ForEachEvent(from, to, clip.loop, onEvent);
    return IsPlaying();
}

}  // namespace engine
