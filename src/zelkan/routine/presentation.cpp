#include "zelkan/routine/presentation.h"

#include <algorithm>
#include <stdexcept>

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
    co_await DoPresentation();
    _isPlaying = false;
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
    if (_currentPresentation && !_currentPresentation->IsDone()) return;
    _currentPresentation = nullptr;
    if (_presentations.empty()) return;

    _currentPresentation = std::move(_presentations.front());
    _presentations.erase(_presentations.begin());
    _host->StartRoutine(PlayShared(_currentPresentation));
}

}  // namespace zelkan::routine
