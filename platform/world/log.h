/// The log, on standard error.
#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace orvane {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, std::string_view text);

/// Sends the log to `sink` in place of standard error; an empty function puts it back.
void RedirectLog(std::function<void(LogLevel, std::string_view)> sink);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace orvane
