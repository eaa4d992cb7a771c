#pragma once

#include <fmt/format.h>

#include <exception>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// The engine log: lines on standard error. Any thread may write to it.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Error, format, fmt::make_format_args(args...));
    }
    static void Exception(const std::exception& exception) { Write(LogLevel::Exception, exception.what()); }
    static void Write(LogLevel level, std::string_view message);
    /// Writes the line as formatted into a buffer on the stack, so that a line of usual length costs no
    /// allocation.
    static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);

    /// A disabled log prints nothing; it still counts errors and raises `OnMessage`.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    /// Errors and exceptions logged so far.
    static int ErrorCount();

    /// Raised for every line, on the thread that wrote it.
    static Event<LogLevel, std::string_view>& OnMessage();
};

/// Runs `function`; an exception from it is logged and goes no further.
template <class Function>
void LogExceptions(Function&& function) {
    try {
        function();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
}

}  // namespace engine
