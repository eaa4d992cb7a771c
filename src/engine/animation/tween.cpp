/*
 * Carries out what is asked of Tween and Sequence handles on runs that are started through the
 * World's TweenScheduler. A handle is a weak pointer, so the setters and controls lock it first
 * and do nothing once the run is no longer alive. Setters go through Set and return a handle for
 * chaining, while Restart, Complete and Kill go through Controllable, which also turns away parts
 * of a sequence. A run is handed to the scheduler as soon as it is made, and chained settings are
 * changed on it afterwards.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_run.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

using Run = std::weak_ptr<TweenRun>;
using Settings = TweenRun::Settings;

// Null if the handle is empty, if its run is gone, or if the run still exists but is no longer
// alive.
std::shared_ptr<TweenRun> Living(const Run& handle) {
    auto run = handle.lock();
    return run && run->IsAlive() ? run : nullptr;
}

/// Null for the part of a sequence too, which is not for its handle to play or stop.
std::shared_ptr<TweenRun> Controllable(const Run& handle) {
    auto run = Living(handle);
    return run && !run->IsPart() ? run : nullptr;
}

// T is deduced from the setting alone; the identity wrapper lets the value convert to it, as
// nullopt does for the curve.
template <class T>
Tween Set(const Run& handle, T Settings::*setting, std::type_identity_t<T> value) {
    if (const auto run = Living(handle)) run->settings.*setting = std::move(value);
    return Tween(handle);
}

// Keeps "no object was given" apart from "the object is gone": the first is an empty optional, the
// second a Ref that has lost its object.
std::optional<Ref<const Object>> Watch(const Object* object) {
    return object ? std::optional<Ref<const Object>>(object) : std::nullopt;
}

// An empty action still gives a pointer that is not null, so the pointer alone does not tell
// whether there is anything to call.
TweenRun::Callback Share(Action<> callback) {
    return std::make_shared<const Action<>>(std::move(callback));
}

// The caller gets a weak pointer, so holding a Tween does not keep its run in existence.
Run Start(Settings settings) {
    return World::Get<TweenScheduler>().Add(std::move(settings));
}

/// Without a target: a sequence goes on although the owner of one of its callbacks is gone.
Tween Pending(float seconds, Action<> callback) {
    return Tween(Start({.duration = std::max(seconds, 0.0f), .onComplete = Share(std::move(callback))}));
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    // Removes a curve set earlier. The overload that takes a curve leaves the ease in place, so a
    // run can hold both.
    Set(_run, &Settings::curve, std::nullopt);
    return Set(_run, &Settings::ease, ease);
}

Tween Tween::SetEase(AnimationCurve curve) const {
    return Set(_run, &Settings::curve, std::move(curve));
}

Tween Tween::SetDelay(float seconds) const {
    return Set(_run, &Settings::delay, std::max(seconds, 0.0f));
}

Tween Tween::SetLoops(int count, LoopType type) const {
    Set(_run, &Settings::loopType, type);
    return Set(_run, &Settings::loops, count);
}

Tween Tween::SetTarget(const Object* target) const {
    return Set(_run, &Settings::target, Watch(target));
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return Set(_run, &Settings::isUnscaled, unscaled);
}

Tween Tween::SetAutoKill(bool autoKill) const {
    return Set(_run, &Settings::autoKill, autoKill);
}

// Replaces the callback set before, as do OnUpdate and OnComplete; a run has room for one of each.
Tween Tween::OnStart(Action<> callback) const {
    return Set(_run, &Settings::onStart, Share(std::move(callback)));
}

Tween Tween::OnUpdate(Action<> callback) const {
    return Set(_run, &Settings::onUpdate, Share(std::move(callback)));
}

// A DelayedCall keeps its own callback in this slot, so setting another here replaces the call
// itself.
Tween Tween::OnComplete(Action<> callback) const {
    return Set(_run, &Settings::onComplete, Share(std::move(callback)));
}

Tween Tween::Pause() const {
    return Set(_run, &Settings::isPaused, true);
}

Tween Tween::Play() const {
    return Set(_run, &Settings::isPaused, false);
}

void Tween::Restart() const {
    if (const auto run = Controllable(_run)) run->Restart();
}

void Tween::Complete() const {
    if (const auto run = Controllable(_run)) run->Complete();
}

void Tween::Kill() const {
    if (const auto run = Controllable(_run)) run->Kill();
}

bool Tween::IsActive() const {
    return Living(_run) != nullptr;
}

bool Tween::IsPlaying() const {
    const auto run = _run.lock();
    return run && !run->IsDone() && !run->settings.isPaused;
}

WaitForDone Tween::operator co_await() const {
    // Passes the run on as it is, null if it is gone, without asking whether it is alive.
    return WaitForDone(_run.lock());
}

Sequence Sequence::Create(const Object* target) {
    return Sequence(Start({.ease = Ease::Linear, .target = Watch(target)}));
}

// When the sequence is not alive, the tween is not touched and stays a run of its own. A tween
// that is not alive reaches the sequence as null.
Sequence Sequence::Append(const Tween& tween) const {
    if (const auto run = Living(_run)) run->Append(Living(tween._run));
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (const auto run = Living(_run)) run->Join(Living(tween._run));
    return *this;
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    if (const auto run = Living(_run)) run->Insert(time, Living(tween._run));
    return *this;
}

// The pause is a run with a length and an empty callback. It needs no IsActive test, because left
// on its own it has nothing to call.
Sequence Sequence::AppendInterval(float seconds) const {
    return Append(Pending(seconds, nullptr));
}

Sequence Sequence::AppendCallback(Action<> callback) const {
    // Pending starts its run at once, so the test has to come first: without a living sequence to
    // take it in, the callback would go off by itself.
    return IsActive() ? Append(Pending(0, std::move(callback))) : *this;
}

Sequence Sequence::InsertCallback(float time, Action<> callback) const {
    return IsActive() ? Insert(time, Pending(0, std::move(callback))) : *this;
}

Tween DelayedCall(float seconds, Action<> callback) {
    // Has to be read before the next line moves the callback away. Without an owner, Watch leaves
    // the target unset.
    const Object* owner = callback.Owner();
    return Pending(seconds, std::move(callback)).SetTarget(owner);
}

void KillTweens(const Object* target) {
    // Does nothing when there is no World, so it can still be called after the World is gone.
    if (World::Exists()) World::Get<TweenScheduler>().KillAll(target);
}

bool IsTweening(const Object* target) {
    return World::Get<TweenScheduler>().HasAny(target);
}

// The subject starts out as the target too, but SetTarget changes only the target. A negative
// length is raised to 0.
Tween TweenProgress(const Object* subject, float seconds, std::function<void(float)> apply,
                    std::function<void()> begin) {
    return Tween(Start({.duration = std::max(seconds, 0.0f),
                        .subject = Watch(subject),
                        .target = Watch(subject),
                        .begin = std::move(begin),
                        .apply = std::move(apply)}));
}

}  // namespace engine
