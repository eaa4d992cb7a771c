#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace zelkan::routine {

/// One step of a PresentationSequence, such as a reward pop-up.
class PresentationAbstract {
public:
    virtual ~PresentationAbstract() = default;

    bool IsDone() const { return _isDone; }

    /// Runs the step to its end; ends at once when it is playing already.
    engine::Routine Play();

protected:
    virtual engine::Routine DoPresentation() = 0;

private:
    bool _isPlaying = false;
    bool _isDone = false;
};

/// Plays steps one after another, each as a routine on a host component.
class PresentationSequence {
public:
    PresentationSequence(engine::Component& host, size_t capacity);

    /// Adds a step at the end.
    void Enqueue(std::shared_ptr<PresentationAbstract> step);
    /// Adds a step that plays next.
    void Insert(std::shared_ptr<PresentationAbstract> step);

    /// Nothing waits and nothing plays.
    bool IsDone() const { return !_currentPresentation && _presentations.empty(); }

    /// The owner calls this every step. Starts the next step once the current one is done.
    void Update();

private:
    engine::Ref<engine::Component> _host;
    std::vector<std::shared_ptr<PresentationAbstract>> _presentations;
    std::shared_ptr<PresentationAbstract> _currentPresentation;
    engine::RoutineHandle _currentRoutine;
};

}  // namespace zelkan::routine
