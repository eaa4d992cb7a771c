#include "engine/services/analytics_journal.h"

#include <fstream>

#include "engine/core/log.h"
#include "engine/host/application.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

bool EndsInsideALine(const std::filesystem::path& file) {
    std::ifstream text(file, std::ios::binary | std::ios::ate);
    if (!text || text.tellg() <= 0) return false;
    text.seekg(-1, std::ios::end);
    return text.get() != '\n';
}

}  // namespace

AnalyticsJournal& AnalyticsJournal::Named(const std::string& name) {
    // Asked for first, a temporary data folder outlives the journals.
    const std::filesystem::path file = Application::DataFolder() / "analytics" / (name + ".jsonl");
    return World::Get<std::map<std::string, AnalyticsJournal>>().try_emplace(name, file).first->second;
}

AnalyticsJournal::AnalyticsJournal(std::filesystem::path file, size_t sizeLimit)
    : _file(std::move(file)), _sizeLimit(sizeLimit), _thread(&AnalyticsJournal::Work, this) {}

AnalyticsJournal::~AnalyticsJournal() {
    {
        const std::scoped_lock lock(_mutex);
        _isClosing = true;
    }
    _changed.notify_all();
    _thread.join();
}

std::string_view AnalyticsJournal::Add(std::string_view type, std::string_view name, const Value& properties,
                                       const Value::Map& further) {
    return Add(
        type, name, [&](std::string& json) { properties.AppendJson(json); }, further);
}

void AnalyticsJournal::Begin(std::string_view type, std::string_view name) {
    _line.assign(R"({"type":)");
    Value::AppendJsonText(type, _line);
    if (!name.empty()) {
        _line += R"(,"name":)";
        Value::AppendJsonText(name, _line);
    }
    _line += R"(,"properties":)";
}

std::string_view AnalyticsJournal::Finish(const Value::Map& further) {
    for (const auto& [key, value] : further) {
        _line += ',';
        Value::AppendJsonText(key, _line);
        _line += ':';
        value.AppendJson(_line);
    }
    _line += '}';

    const std::scoped_lock lock(_mutex);
    // The limit also holds for the memory that a stalled disk can cost.
    if (_waiting.size() + _line.size() < _sizeLimit) _waiting.append(_line).push_back('\n');
    _changed.notify_all();
    return _line;
}

void AnalyticsJournal::Wait() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _waiting.empty() && !_isWriting; });
}

void AnalyticsJournal::Work() {
    // Room from the start for a burst of lines that the disk has yet to take, such as those of many ad units
    // retrying in one step, so that neither buffer has to grow in the middle of play.
    constexpr size_t BURST_SIZE = 16 << 10;
    bool hasFailed = false;
    std::string lines;
    lines.reserve(BURST_SIZE);
    std::unique_lock lock(_mutex);
    _waiting.reserve(BURST_SIZE);
    while (true) {
        _changed.wait(lock, [this] { return !_waiting.empty() || _isClosing; });
        if (_waiting.empty()) return;
        lines.clear();
        lines.swap(_waiting);
        _isWriting = true;
        lock.unlock();
        try {
            Append(lines);
            hasFailed = false;
        } catch (const std::exception& error) {
            if (!std::exchange(hasFailed, true))
                Log::Error("cannot write {}: {}", _file.string(), error.what());
        }
        lock.lock();
        _isWriting = false;
        _changed.notify_all();
    }
}

void AnalyticsJournal::Append(const std::string& lines) const {
    create_directories(_file.parent_path());
    // A write that a full disk or a crash cut short leaves part of a line, which would swallow the next one.
    const bool isThere = exists(_file);
    bool isCutShort = isThere && EndsInsideALine(_file);
    if (isThere && file_size(_file) + isCutShort + lines.size() > _sizeLimit) {
        std::filesystem::rename(_file, _file.string() + ".old");
        isCutShort = false;
    }

    std::ofstream file(_file, std::ios::app | std::ios::binary);
    if (isCutShort) file << '\n';
    if (!(file << lines << std::flush)) throw std::system_error(errno, std::generic_category());
}

}  // namespace engine
