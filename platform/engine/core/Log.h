#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error, Defect };

namespace detail {
void log(LogLevel level, fmt::string_view format, fmt::format_args args);
}

/// The log goes to standard error, from any thread. Debug lines show only with SPDLOG_LEVEL=debug.
template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    detail::log(LogLevel::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    detail::log(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    detail::log(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    detail::log(LogLevel::Error, format, fmt::make_format_args(args...));
}

/// Reports a fault in our own content that the game survives: a missing layout, node, picture entry or text row, or a
/// format mismatch. Each is logged once. A strict run fails on any.
template <class... Args>
void reportDefect(fmt::format_string<Args...> format, Args&&... args) {
    detail::log(LogLevel::Defect, format, fmt::make_format_args(args...));
}

/// The distinct defects reported since the last call.
std::vector<std::string> takeDefects();

} // namespace engine
