/*
 * Plays tweens by seeking: a step adds the elapsed time to a run's own and shows what belongs at
 * that moment, so playing, completing and looping share one path. A sequence hands the time on to
 * its parts, less their start, while the scheduler advances only runs that are not parts. A
 * callback may kill, restart or complete the run that calls it, so a seek checks after its
 * callbacks whether it was overtaken, and then gives up. Dead runs leave the list at the end of
 * the step.
 */
#include "engine/animation/tween_run.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

namespace {

/// Thirty steps of a sixtieth are half a second, whichever way their sum is rounded.
constexpr double TIME_TOLERANCE = 1e-6;
constexpr double THE_END = std::numeric_limits<double>::infinity();

// Taking the pointer by value keeps the callback alive until it returns, even if it replaces
// itself in the settings.
void Call(TweenRun::Callback callback) {
    if (callback) (*callback)();
}

bool IsGone(const std::optional<Ref<const Object>>& object) {
    return object && !object->Get();
}

}  // namespace

bool TweenRun::IsAlive() const {
    return !_isKilled && !IsGone(settings.subject) && !IsGone(settings.target) &&
           std::ranges::all_of(_parts, [](const Part& part) { return part.run->IsAlive(); });
}

bool TweenRun::HasTarget(const Object* target) const {
    return !_isPart && settings.target && settings.target->Get() == target && IsAlive();
}

void TweenRun::Advance(double seconds) {
    if (!settings.isPaused && !IsDone()) PlayTo(_time + seconds);
}

void TweenRun::Restart() {
    settings.isPaused = false;
    LogExceptions([&] { Rewind(); });
}

void TweenRun::Complete() {
    if (!IsEndless()) PlayTo(THE_END);
}

// Only marks the runs and leaves the scheduler's list as it is, so a callback may kill while the
// list is being walked.
void TweenRun::Kill() {
    _isKilled = true;
    for (const Part& part : _parts) part.run->Kill();
}

// Appending tweens of 1 s and 2 s starts them at 0 and 1; a Join after that also starts at 1.
void TweenRun::Append(const std::shared_ptr<TweenRun>& part) {
    _lastAppendedAt = settings.duration;
    Join(part);
}

void TweenRun::Insert(double time, const std::shared_ptr<TweenRun>& part) {
    if (!part) return;
    if (_hasBegun) throw std::logic_error("a sequence cannot change once it has started");
    if (part->_isPart || part.get() == this) throw std::logic_error("a tween can be in only one sequence");

    part->_isPart = true;
    // An endless part would leave the sequence without a length, so its -1 becomes 1.
    part->settings.loops = part->LapCount();
    time = std::max(time, 0.0);
    // The upper bound puts a part behind those with the same start, so that equals play in the
    // order in which they were added.
    _parts.insert(std::ranges::upper_bound(_parts, time, {}, &Part::start), {time, part});
    settings.duration = std::max(settings.duration, time + part->TotalTime());
}

void TweenRun::PlayTo(double time) {
    try {
        Seek(time);
    } catch (const std::exception& exception) {
        Kill();
        Log::Exception(exception);
    }
    // A sequence moves its parts through Seek, not through here, so a part that completes stays
    // alive for the next loop.
    if (_hasEnded && settings.autoKill) Kill();
}

void TweenRun::Seek(double time) {
    const bool ends = !IsEndless() && time + TIME_TOLERANCE >= TotalTime();
    // A run that has ended ignores further seeks past its end, so OnComplete does not run again
    // until something rewinds it.
    if ((ends && _hasEnded) || !IsAlive()) return;
    // This also catches a part whose turn has not come: with a start of 2 and the sequence at 1.5,
    // it is sought to -0.5. If the sequence went backwards over it, it returns to its start
    // values.
    if (time + TIME_TOLERANCE < settings.delay) {
        Rewind();
        _time = time;
        return;
    }

    const unsigned seek = ++_seekCount;
    _time = time;
    if (!_hasBegun) Begin();
    if (WasInterrupted(seek)) return;
    _hasEnded = ends;
    _isShown = true;

    // With a delay of 1, a duration of 2 and three loops, time 6 gives 2.5: lap 2, half way. At
    // the end it is 3 laps but lap 2, so the last lap is shown in full and not the start of a
    // fourth. A run of no length has ended once its delay is over, so it does not reach the
    // division.
    const double laps = ends ? LapCount() : std::max(time - settings.delay, 0.0) / settings.duration;
    const int lap = ends ? LapCount() - 1 : static_cast<int>(laps);
    // A sequence plays out each lap that it leaves, so that none of its callbacks is skipped. A lap that
    // ran backwards has come back to the start, where those at its very beginning must be due again.
    while (!_parts.empty() && _lap < lap) {
        ShowLap(_lap, 1);
        if (WasInterrupted(seek)) return;
        if (settings.loopType == LoopType::Restart || _lap % 2 == 1) RewindParts();
        ++_lap;
    }
    _lap = lap;
    ShowLap(lap, laps - lap);
    if (!WasInterrupted(seek)) Call(settings.onUpdate);
    if (ends && !WasInterrupted(seek)) Call(settings.onComplete);
}

void TweenRun::Begin() {
    // Set before the calls, so that a callback that completes the run does not begin it twice.
    // Rewind leaves it set, which is why a restart keeps the first start values.
    _hasBegun = true;
    if (settings.begin) settings.begin();
    Call(settings.onStart);
}

void TweenRun::Rewind() {
    // Makes any seek that is still under way further up the stack stop at its next check.
    ++_seekCount;
    _time = 0;
    _lap = 0;
    _hasEnded = false;
    // If nothing has been shown, the start values may not have been read yet, and applying them
    // would move the object.
    if (!std::exchange(_isShown, false)) return;
    RewindParts();
    if (settings.apply) settings.apply(Eased(0));
}

void TweenRun::ShowLap(int lap, double fraction) {
    // On the way back, a quarter of the lap shows what three quarters showed on the way out.
    if (settings.loopType == LoopType::Yoyo && lap % 2 == 1) fraction = 1 - fraction;
    const float progress = Eased(static_cast<float>(fraction));
    if (settings.apply) settings.apply(progress);
    // Infinity ends the parts whatever their start does to the rounding.
    SeekParts(progress >= 1 ? THE_END : progress * settings.duration);
}

void TweenRun::SeekParts(double time) {
    // Of two parts that move the same thing, the one nearer to `time` must have the last word.
    const bool isBackwards = time < std::exchange(_partsTime, time);
    const unsigned seek = _seekCount;
    // Stops as soon as a callback of a part has rewound this sequence or sought it elsewhere.
    for (size_t i = 0; i < _parts.size() && seek == _seekCount; ++i) {
        const Part& part = _parts[isBackwards ? _parts.size() - 1 - i : i];
        part.run->Seek(time - part.start);
    }
}

// Latest start first, so that where several parts move one thing, the earliest puts back the value
// from before them all.
void TweenRun::RewindParts() {
    _partsTime = 0;
    for (auto part = _parts.rbegin(); part != _parts.rend(); ++part) part->run->Rewind();
}

float TweenRun::Eased(float fraction) const {
    if (!settings.curve || settings.curve->Keys().empty()) return Evaluate(settings.ease, fraction);
    // A curve whose last key is at 2 is read at 1 when half of the lap is over.
    return settings.curve->Evaluate(fraction * settings.curve->Keys().back().time);
}

// The list is emptied before its runs are destroyed, and again for as long as their destruction
// adds new ones.
TweenScheduler::~TweenScheduler() {
    while (!_runs.empty()) std::exchange(_runs, {});
}

std::shared_ptr<TweenRun> TweenScheduler::Add(TweenRun::Settings settings) {
    return _runs.emplace_back(std::make_shared<TweenRun>(std::move(settings)));
}

void TweenScheduler::KillAll(const Object* target) {
    for (const auto& run : _runs) {
        if (run->HasTarget(target)) run->Kill();
    }
}

bool TweenScheduler::HasAny(const Object* target) const {
    return std::ranges::any_of(_runs, [&](const auto& run) { return run->HasTarget(target); });
}

void TweenScheduler::Step(Phase phase) {
    if (phase != Phase::Tweens) return;

    // A tween that a callback makes waits for the next step.
    for (size_t i = 0, count = _runs.size(); i < count; ++i) {
        // Found by index, because a callback may add runs and so move the list's storage; the runs
        // themselves stay where they are.
        TweenRun& run = *_runs[i];
        if (!run.IsPart())
            run.Advance(run.settings.isUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }

    for (size_t i = 0; i < _runs.size(); ++i) {
        // Parts leave as well: their sequence holds them from now on.
        if (!_runs[i]->IsPart() && _runs[i]->IsAlive()) continue;
        // Let go of only once the list is in order: what a callback owns may use tweens as it is destroyed.
        const std::shared_ptr<TweenRun> leaving = std::move(_runs[i]);
        // Steps back, since the next run has moved into this place. At 0 the index wraps round,
        // and the loop's increment brings it to 0 again.
        _runs.erase(_runs.begin() + static_cast<ptrdiff_t>(i--));
    }
}

}  // namespace engine
