#pragma once

#include <cmath>
#include <functional>
#include <memory>

#include "engine/animation/ease.h"
#include "engine/core/action.h"
#include "engine/core/curve.h"
#include "engine/scene/game_object.h"

namespace engine {

class TweenRun;

enum class LoopType { Restart, Yoyo };

/// A handle to a change that plays out over time. One made before the tween phase counts that whole step:
///
///     TweenScale(star, 1, 0.3f).SetEase(Ease::InQuad).SetTarget(this).OnComplete({this, &Screen::Burst});
///     co_await TweenLocalMoveY(tile, 0, 0.5f);
///
/// Dropping the handle lets the tween play on. A tween dies when it completes, when it is killed, and with
/// its target or what it moves; every call on the handle of a dead tween does nothing. Callbacks may kill or
/// restart any tween, their own too. An exception from one is logged and kills its tween.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenRun> run) : _run(std::move(run)) {}

    // Settings

    /// `Ease::OutQuad` unless set; a sequence is linear.
    Tween SetEase(Ease ease) const;
    /// The curve's whole length is stretched over the tween's.
    Tween SetEase(AnimationCurve curve) const;
    Tween SetDelay(float seconds) const;
    /// How often it plays in all, or `FOREVER`. Inside a sequence that counts as once.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// What `KillTweens` and `IsTweening` find it by: at first, the object that it moves.
    Tween SetTarget(const Object* target) const;
    /// Counts real time, whatever the time scale.
    Tween SetUnscaled(bool unscaled = true) const;
    /// With false it outlives its completion, ready for `Restart`.
    Tween SetAutoKill(bool autoKill) const;

    /// Once, after the delay and before the first change.
    Tween OnStart(Action<> callback) const;
    /// After each change.
    Tween OnUpdate(Action<> callback) const;
    Tween OnComplete(Action<> callback) const;

    // Control

    Tween Pause() const;
    Tween Play() const;
    /// Goes back to the start values that it first took, and plays.
    void Restart() const;
    /// Jumps to the end, with the callbacks on the way. A tween that loops for ever has no end.
    void Complete() const;
    /// Ends it where it stands; `OnComplete` does not run.
    void Kill() const;

    /// Not dead.
    bool IsActive() const;
    /// Active, and neither paused nor complete.
    bool IsPlaying() const;

    /// Until it has completed or died.
    WaitForDone operator co_await() const;

protected:
    std::weak_ptr<TweenRun> _run;

private:
    friend class Sequence;
};

/// Tweens and callbacks along one time line. The sequence takes over the tweens given to it: it alone plays,
/// pauses and kills them, and it dies with anything that they move. Build it before it starts.
class Sequence : public Tween {
public:
    static Sequence Create(const Object* target = nullptr);

    Sequence() = default;

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action<> callback) const;
    Sequence InsertCallback(float time, Action<> callback) const;

private:
    using Tween::Tween;
};

/// Runs `callback` after `seconds` of game time, or of real time with `SetUnscaled`. The callback's owner is
/// the target.
Tween DelayedCall(float seconds, Action<> callback);

/// Kills every tween of that target.
void KillTweens(const Object* target);
/// Whether an active tween has that target.
bool IsTweening(const Object* target);

/// The general tween: `begin` runs once when it starts to play, `apply` with each eased progress from 0 to 1.
/// It dies with `subject`, which may be null, and which is its first target.
Tween TweenProgress(const Object* subject, float seconds, std::function<void(float)> apply,
                    std::function<void()> begin = {});

namespace detail {

/// Lands exactly on `to`, which the arithmetic of `Lerp` need not.
template <class T>
T TweenMix(const T& from, const T& to, float progress) {
    if (progress == 1) return to;
    if constexpr (std::integral<T>) {
        return static_cast<T>(std::llround(Lerp<double>(from, to, progress)));
    } else {
        return Lerp(from, to, progress);
    }
}

}  // namespace detail

/// Hands `set` the values from `from` to `to`: numbers, vectors or colours. It dies with `subject`.
template <class T, std::invocable<T> Set>
Tween TweenValue(const Object* subject, T from, std::type_identity_t<T> to, float seconds, Set set) {
    return TweenProgress(subject, seconds, [=](float t) mutable { set(detail::TweenMix(from, to, t)); });
}

/// Takes a property of `subject` from the value that it has when the tween starts to play. `get` and `set`
/// are its methods, or functions that take it first:
///
///     TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.0f, 0.2f);
template <std::derived_from<Object> Subject, class Get, class Set, class T>
Tween TweenProperty(Subject& subject, Get get, Set set, T to, float seconds) {
    const auto from = std::make_shared<T>();
    return TweenProgress(
        &subject, seconds,
        [=, &subject](float t) { std::invoke(set, subject, detail::TweenMix(*from, to, t)); },
        [=, &subject] { *from = std::invoke(get, subject); });
}

// Shortcuts for an object's pose, relative to its parent.

Tween TweenLocalMove(GameObject& object, Vec3 to, float seconds);
Tween TweenLocalMoveX(GameObject& object, float to, float seconds);
Tween TweenLocalMoveY(GameObject& object, float to, float seconds);
Tween TweenLocalMoveZ(GameObject& object, float to, float seconds);
Tween TweenScale(GameObject& object, Vec3 to, float seconds);
Tween TweenScale(GameObject& object, float to, float seconds);

}  // namespace engine
