/*
 * Runs posted callbacks in batches on one worker thread: `Step` swaps the posted list into
 * `_running` and sets `_isBusy`, then `Work` makes the calls and clears the flag.
 */
#include "engine/services/ads/plugin_thread.h"

#include "engine/core/log.h"

namespace engine {

PluginThread::PluginThread() : _thread([this](const std::stop_token& stop) { Work(stop); }) {}

void PluginThread::Wait() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_isBusy; });
}

void PluginThread::Step(Phase phase) {
    if (phase == Phase::Routines && !_posted.empty()) {
        // The last batch must be over before the swap, because the worker reads `_running` without
        // the lock.
        Wait();
        {
            const std::scoped_lock lock(_mutex);
            _running.swap(_posted);
            _isBusy = true;
        }
        _changed.notify_all();
    } else if (phase == Phase::EndOfFrame) {
        Wait();
    }
}

void PluginThread::Work(const std::stop_token& stop) {
    for (;;) {
        {
            std::unique_lock lock(_mutex);
            // False only if a stop is requested while no batch is due, so a batch already handed
            // over is still run.
            if (!_changed.wait(lock, stop, [this] { return _isBusy; })) return;
        }
        for (const Action<>& callback : _running) LogExceptions(callback);
        _running.clear();
        {
            const std::scoped_lock lock(_mutex);
            _isBusy = false;
        }
        _changed.notify_all();
    }
}

}  // namespace engine
