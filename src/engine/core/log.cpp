/*
 * Sends log lines to standard error and to the subscribers of OnMessage. Format renders its
 * arguments and hands the text to Write, which counts errors, prints and then raises the event, so
 * a subscriber already sees the new count.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <iterator>

namespace engine {

namespace {

std::atomic<bool> isEnabled = true;
std::atomic<int> errorCount = 0;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        case LogLevel::Exception: return "exception: ";
        default: return "";
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (level >= LogLevel::Error) ++errorCount;
    // A string_view need not end in a null, so the precision tells fprintf where to stop.
    if (isEnabled) std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(message.size()), message.data());
    OnMessage()(level, message);
}

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
    fmt::memory_buffer line;
    fmt::vformat_to(std::back_inserter(line), format, args);
    Write(level, {line.data(), line.size()});
}

void Log::SetEnabled(bool enabled) {
    isEnabled = enabled;
}

bool Log::IsEnabled() {
    return isEnabled;
}

int Log::ErrorCount() {
    return errorCount;
}

Event<LogLevel, std::string_view>& Log::OnMessage() {
    static Event<LogLevel, std::string_view> onMessage;
    return onMessage;
}

}  // namespace engine
