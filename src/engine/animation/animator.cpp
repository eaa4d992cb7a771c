/*
 * Runs a state machine in which each clip is a state. Entering a state only records the clip and
 * its time and asks for an advance; the pose follows when `Advance` runs. That method moves the
 * time at the state's rate, passes on to the next state when one ends, poses the objects and then
 * raises the events passed. While no state has been entered, the first clip stands in.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/puppet.h"

namespace engine {

REGISTER_COMPONENT(Animator);

void Animator::Describe(Fields& fields) {
    ClipPlayer::Describe(fields);
    fields("speed", _speed);
}

void Animator::Play(std::string_view state) {
    const AnimationClip* current = State();
    // Only a loop or a state short of its end counts as playing; one that has run out starts
    // again.
    const bool isPlaying = current && current->name == state && (current->loop || _time < current->length);
    if (!isPlaying) Play(state, 0);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (const AnimationClip* clip = ExpectClip(state)) Enter(*clip, normalizedTime * clip->length);
}

void Animator::SetTrigger(std::string_view trigger) {
    const auto state = std::ranges::find(Clips(), trigger, &AnimationClip::trigger);
    if (state != Clips().end()) Enter(*state, 0);
}

void Animator::SetFloat(std::string_view parameter, float value) {
    std::erase_if(_floats, [&](const auto& entry) { return entry.first == parameter; });
    _floats.emplace_back(parameter, value);
    // A state that had come to rest may move again with a new rate or blend.
    RequestAdvance();
}

std::optional<float> Animator::FindFloat(std::string_view parameter) const {
    for (const auto& [name, value] : _floats) {
        if (name == parameter) return value;
    }
    return std::nullopt;
}

void Animator::SetSpeed(float speed) {
    if (std::exchange(_speed, speed) != speed) RequestAdvance();
}

std::string_view Animator::CurrentState() const {
    return State() ? std::string_view(State()->name) : std::string_view();
}

void Animator::OnEnable() {
    const AnimationClip* state = State();
    if (!state) return;
    const bool isBlank =
        state->length == 0 && state->tracks.empty() && state->variants.empty() && state->next.empty();
    // An empty first state needs no step, unless a puppet exists from earlier play, whose objects
    // may have to be put back.
    if (!isBlank || HasPuppet()) RequestAdvance();
}

void Animator::OnDisable() {
    // Tells deactivation from disabling: while the object is still active, the state and time are
    // kept for resuming.
    if (Owner().IsActiveInHierarchy()) return;
    _state = nullptr;
    _time = 0;
}

const AnimationClip* Animator::State() const {
    return _state || Clips().empty() ? _state : &Clips().front();
}

void Animator::Enter(const AnimationClip& state, double time) {
    if (!Owner().IsActiveInHierarchy()) return;
    _state = &state;
    _time = time;
    RequestAdvance();
}

float Animator::Rate(const AnimationClip& state) const {
    // The three factors multiply: a speed of 2, a clip at 0.5 and a parameter at 3 give a rate of
    // 3.
    return _speed * state.speed * FindFloat(state.speedParameter).value_or(1);
}

bool Animator::Advance(float seconds) {
    const AnimationClip* state = State();
    if (!state) return false;

    const float rate = Rate(*state);
    const double from = _time;
    const double to = from + seconds * rate;
    // A state of no length keeps its time running, or each later step would find its events still due.
    const double end = state->length > 0 ? state->length : std::max(to, 0.0);
    _time = state->loop ? to : std::clamp(to, 0.0, end);
    if (!state->next.empty() && to > from && to >= state->length) {
        const AnimationClip& next = *FindClip(state->next);
        // Carries over the time past the end. For a length of 1, a step from 0.9 to 1.5 at rate 2
        // leaves 0.25 s, which the next state plays at its own rate. As `to > from`, the rate is
        // above 0 here.
        const double secondsLeft = (to - std::max<double>(from, state->length)) / rate;
        // A state with events starts at 0, so that none of them is passed over.
        Enter(next, next.events.empty() ? secondsLeft * Rate(next) : 0);
    }
    // Played backwards, a state that does not loop is done at 0 instead of at its length.
    const bool hasTimeLeft = state->length > 0 && (state->loop || (rate > 0 ? to < state->length : to > 0));
    // A state of no length raises its events once time has passed, which it may not have in this step.
    const bool hasEventsDue = state->length == 0 && !state->events.empty() && from == 0 && to == 0;

    // Asks for the state again, as `Enter` may just have changed it; the events below still belong
    // to the one left.
    Pose(*State());
    state->ForEachEvent(from, to, state->loop, onEvent);
    return rate != 0 && (hasTimeLeft || hasEventsDue || !state->next.empty());
}

void Animator::Pose(const AnimationClip& state) {
    if (state.tracks.empty() && state.variants.empty() && !HasPuppet()) return;

    Puppet& puppet = GetPuppet();
    const float time = state.TimeAt(_time, state.loop);
    if (!state.variants.empty()) {
        // The variants keep in step with each other, each stretched to the length of the state.
        const float fraction = state.length > 0 ? time / state.length : 0;
        // With three variants and a value of 1.25, the second weighs 0.75 and the third 0.25. The
        // clamp keeps values out of range on the first or last.
        const float blend = std::clamp<float>(GetFloat(state.blendParameter), 0, state.variants.size() - 1);
        for (size_t i = 0; i < state.variants.size(); ++i)
            puppet.Sample(state.variants[i], fraction * state.variants[i].length, 1 - std::abs(blend - i));
    }
    puppet.Sample(state, time);
    puppet.Commit();
}

}  // namespace engine
