#include "zelkan/routine/presentation.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/game_object.h"

namespace zelkan::routine {

using namespace engine;

namespace {

/// Shares the step with its routine, which may outlive the sequence.
Routine PlayShared(std::shared_ptr<PresentationAbstract> step) {
    co_await step->Play();
}

}  // namespace

Routine PresentationAbstract::Play() {
    if (_isPlaying) co_return;
    _isPlaying = true;
    _isDone = false;
    // A routine that is stopped part-way goes with its frame and never comes back here.
    struct Release {
        ~Release() { *isPlaying = false; }
        bool* isPlaying;
    } release{&_isPlaying};
    co_await DoPresentation();
    _isDone = true;
}

PresentationSequence::PresentationSequence(Component& host, size_t capacity) : _host(host) {
    _presentations.reserve(capacity);
}

void PresentationSequence::Enqueue(std::shared_ptr<PresentationAbstract> step) {
    if (!step) throw std::invalid_argument("step is null");
    _presentations.push_back(std::move(step));
}

void PresentationSequence::Insert(std::shared_ptr<PresentationAbstract> step) {
    Enqueue(std::move(step));
    std::ranges::rotate(_presentations, _presentations.end() - 1);
}

void PresentationSequence::Update() {
    // A step whose routine was stopped, as its host's object was switched off, will never be done.
    if (_currentPresentation && !_currentPresentation->IsDone() && !_currentRoutine.IsDone()) return;
    _currentPresentation = nullptr;
    // Routines cannot start while the host is switched off: the steps wait for it.
    if (_presentations.empty() || !_host->Owner().IsActiveInHierarchy()) return;

    _currentPresentation = std::move(_presentations.front());
    _presentations.erase(_presentations.begin());
    _currentRoutine = _host->StartRoutine(PlayShared(_currentPresentation));
}

}  // namespace zelkan::routine
