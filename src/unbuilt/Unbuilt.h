#pragma once

#include "engine/core/Log.h"

#include <source_location>

/// The whole body of an operation that is called but not written yet.
inline void unbuilt(const std::source_location where = std::source_location::current()) {
    engine::reportDefect("unbuilt operation: {}", where.function_name());
}
