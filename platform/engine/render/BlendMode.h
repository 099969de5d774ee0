#pragma once

namespace engine {

/// How what is drawn mixes with what lies below.
enum class BlendMode { Normal, Additive, Multiply };

} // namespace engine
