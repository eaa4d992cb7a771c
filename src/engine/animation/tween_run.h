#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/system.h"

namespace engine {

/// What a Tween handle refers to. A sequence is a run with parts, and a callback in it a part of no length.
class TweenRun : public Awaitable {
public:
    /// Shared, so that a callback can be replaced while it runs.
    using Callback = std::shared_ptr<const Action<>>;

    struct Settings {
        double duration = 0;  ///< Of one loop.
        double delay = 0;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        Ease ease = Ease::OutQuad;
        std::optional<AnimationCurve> curve;
        bool isUnscaled = false;
        bool autoKill = true;
        bool isPaused = false;

        std::optional<Ref<const Object>> subject;
        std::optional<Ref<const Object>> target;
        std::function<void()> begin;
        std::function<void(float)> apply;
        Callback onStart, onUpdate, onComplete;
    };

    explicit TweenRun(Settings initial) : settings(std::move(initial)) {}

    /// Not killed, and nothing that it depends on is gone.
    bool IsAlive() const;
    bool IsDone() const override { return _hasEnded || !IsAlive(); }
    bool IsPart() const { return _isPart; }
    bool HasTarget(const Object* target) const;

    void Advance(double seconds);
    void Restart();
    void Complete();
    void Kill();

    void Append(const std::shared_ptr<TweenRun>& part);
    void Join(const std::shared_ptr<TweenRun>& part) { Insert(_lastAppendedAt, part); }
    void Insert(double time, const std::shared_ptr<TweenRun>& part);

    Settings settings;

private:
    struct Part {
        double start;
        std::shared_ptr<TweenRun> run;
    };

    bool IsEndless() const { return settings.loops < 0 && settings.duration > 0; }
    int LapCount() const { return std::max(settings.loops, 1); }
    /// With the delay, and an endless one once round.
    double TotalTime() const { return settings.delay + settings.duration * LapCount(); }

    /// Seeks, and dies of an exception or of completion.
    void PlayTo(double time);
    void Seek(double time);
    void Rewind();
    void Begin();
    void ShowLap(int lap, double fraction);
    void SeekParts(double time);
    void RewindParts();
    float Eased(float fraction) const;
    /// Whether a callback has killed or moved it since `_seekCount` was `seek`.
    bool WasInterrupted(unsigned seek) const { return seek != _seekCount || !IsAlive(); }

    std::vector<Part> _parts;  ///< By their start.
    double _lastAppendedAt = 0;
    double _partsTime = 0;

    double _time = 0;
    int _lap = 0;
    unsigned _seekCount = 0;
    bool _isPart = false;
    bool _hasBegun = false;
    bool _isShown = false;
    bool _hasEnded = false;
    bool _isKilled = false;
};

/// Owns the tweens and steps them, oldest first.
class TweenScheduler : public System {
public:
    ~TweenScheduler() override;

    std::shared_ptr<TweenRun> Add(TweenRun::Settings settings);
    void KillAll(const Object* target);
    bool HasAny(const Object* target) const;

    void Step(Phase phase) override;

private:
    std::vector<std::shared_ptr<TweenRun>> _runs;
};

}  // namespace engine
