/*
 * Keeps one slot for the newest bytes and one thread that lives only while there is work. The
 * mutex guards both the slot and the working flag, so a write either reaches the running thread
 * before it stops or starts a new one.
 */
#include "engine/host/background_writer.h"

#include <utility>

#include "engine/core/file.h"

namespace engine {

void BackgroundWriter::Write(std::string bytes) {
    {
        const std::scoped_lock lock(_mutex);
        _waiting = std::move(bytes);
        if (std::exchange(_isWorking, true)) return;
    }
    Wait();  // The last thread has run out of work, and is about to end if it has not.
    _thread = std::thread(&BackgroundWriter::Work, this);
}

void BackgroundWriter::Wait() {
    if (_thread.joinable()) _thread.join();
}

bool BackgroundWriter::HasFailed() const {
    const std::scoped_lock lock(_mutex);
    return _hasFailed;
}

void BackgroundWriter::Work() {
    std::unique_lock lock(_mutex);
    while (const auto bytes = std::exchange(_waiting, std::nullopt)) {
        // The disk is written unlocked, so that `Write` can replace the waiting bytes meanwhile.
        lock.unlock();
        bool isWritten = false;
        try {
            WriteFileAtomically(_file, *bytes);
            isWritten = true;
        } catch (const std::exception& error) {
            _onFailure(error);
        }
        lock.lock();
        _hasFailed = !isWritten;
    }
    _isWorking = false;
}

}  // namespace engine
