#pragma once

#include <concepts>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/value.h"

namespace engine {

/// A file of JSON lines that any thread can add to without waiting for the disk. A file that would grow past
/// its limit becomes "<file>.old", in place of the last one, and a new one is begun. Lines that cannot be
/// written are lost, with one error in the log.
class AnalyticsJournal {
public:
    static constexpr size_t DEFAULT_SIZE_LIMIT = 1 << 20;

    /// The journal "analytics/<name>.jsonl" in the data folder, which lasts as long as the world.
    static AnalyticsJournal& Named(const std::string& name);

    explicit AnalyticsJournal(std::filesystem::path file, size_t sizeLimit = DEFAULT_SIZE_LIMIT);
    /// Writes what is still waiting.
    ~AnalyticsJournal();

    const std::filesystem::path& File() const { return _file; }

    /// Adds `{"type": ..., "name": ..., "properties": ...}` and then the `further` members, and gives that
    /// line. It lasts until this thread adds another line to any journal.
    std::string_view Add(std::string_view type, std::string_view name, const Value& properties,
                         const Value::Map& further = {});
    /// The same, with `appendProperties(json)` adding the properties to the end of the line as a JSON map.
    template <std::invocable<std::string&> AppendProperties>
    std::string_view Add(std::string_view type, std::string_view name, AppendProperties&& appendProperties,
                         const Value::Map& further = {});
    /// Until every line so far is written, or lost.
    void Wait();

private:
    /// A line that is made again and again keeps the memory of the longest so far.
    static inline thread_local std::string _line;

    static void Begin(std::string_view type, std::string_view name);
    std::string_view Finish(const Value::Map& further);
    void Work();
    void Append(const std::string& lines) const;

    const std::filesystem::path _file;
    const size_t _sizeLimit;

    std::mutex _mutex;
    std::condition_variable _changed;
    std::string _waiting;  ///< Takes turns with the writer's buffer, so that neither gives back its memory.
    bool _isWriting = false;
    bool _isClosing = false;
    std::thread _thread;
};

template <std::invocable<std::string&> AppendProperties>
std::string_view AnalyticsJournal::Add(std::string_view type, std::string_view name,
                                       AppendProperties&& appendProperties, const Value::Map& further) {
    Begin(type, name);
    appendProperties(_line);
    return Finish(further);
}

}  // namespace engine
