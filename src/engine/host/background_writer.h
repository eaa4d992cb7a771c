#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/log.h"

namespace engine {

/// Replaces one file atomically on a thread of its own, so that a slow disk stalls no frame. When writes come
/// faster than the disk takes them, only the newest is made.
class BackgroundWriter {
public:
    using OnFailure = std::function<void(const std::exception&)>;

    /// `onFailure` runs on the writing thread.
    explicit BackgroundWriter(std::filesystem::path file, OnFailure onFailure = Log::Exception)
        : _file(std::move(file)), _onFailure(std::move(onFailure)) {}
    ~BackgroundWriter() { Wait(); }

    void Write(std::string bytes);
    /// Until everything handed over is written, or has failed.
    void Wait();
    /// Whether the last write that ended was a failure.
    bool HasFailed() const;

private:
    void Work();

    const std::filesystem::path _file;
    const OnFailure _onFailure;
    mutable std::mutex _mutex;
    std::optional<std::string> _waiting;
    bool _isWorking = false;
    bool _hasFailed = false;
    std::thread _thread;
};

}  // namespace engine
