/*
 * Formats log messages, writes them to standard error and collects the distinct defects until
 * `takeDefects` fetches them. The logger is made on first use, and a mutex guards the set of
 * defects.
 */
#include "engine/core/Log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>
#include <set>

namespace engine {
namespace {

std::mutex defectsMutex;
std::set<std::string> defects;

spdlog::logger& logger() {
    static const auto instance = [] {
        spdlog::cfg::load_env_levels();
        auto created = spdlog::stderr_logger_mt("vastmach");
        created->set_pattern("%T %l: %v");
        return created;
    }();
    return *instance;
}

spdlog::level::level_enum severity(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Error: return spdlog::level::err;
    default: return spdlog::level::warn;
    }
}

bool isNewDefect(const std::string& message) {
    const std::lock_guard lock{defectsMutex};
    return defects.insert(message).second;
}

} // namespace

void detail::log(LogLevel level, fmt::string_view format, fmt::format_args args) {
    // Saves the formatting of debug text that would not be shown.
    if (level == LogLevel::Debug && !logger().should_log(spdlog::level::debug))
        return;
    const std::string message = fmt::vformat(format, args);
    // A defect enters the set even when the logger's level hides warnings.
    if (level != LogLevel::Defect || isNewDefect(message))
        logger().log(severity(level), message);
}

std::vector<std::string> takeDefects() {
    const std::lock_guard lock{defectsMutex};
    // Emptying the set means that a defect which occurs again is logged and returned again. The
    // result is in sorted order, not in order of occurrence.
    const auto taken = std::exchange(defects, {});
    return {taken.begin(), taken.end()};
}

} // namespace engine
