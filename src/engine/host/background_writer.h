#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

/// Replaces one file atomically on a thread of its own, so that a slow disk stalls no frame. When writes come
/// faster than the disk takes them, only the newest is made. A failure is logged.
class BackgroundWriter {
public:
    explicit BackgroundWriter(std::filesystem::path file) : _file(std::move(file)) {}
    ~BackgroundWriter() { Wait(); }

    void Write(std::string bytes);
    /// Until everything handed over is written, or has failed.
    void Wait();
    /// Whether the last write that ended was a failure.
    bool HasFailed() const;

private:
    void Work();

    const std::filesystem::path _file;
    mutable std::mutex _mutex;
    std::optional<std::string> _waiting;
    bool _isWorking = false;
    bool _hasFailed = false;
    std::thread _thread;
};

}  // namespace engine
