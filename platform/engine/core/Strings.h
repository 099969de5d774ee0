#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Cuts the text at every byte that occurs in `separators`, and drops the empty pieces.
std::vector<std::string> split(std::string_view text, std::string_view separators);

/// Reads "{x,y}". Anything else gives the origin.
Point parsePoint(std::string_view text);

/// The characters of a UTF-8 text, each as its bytes. A damaged byte is a character of its own.
std::vector<std::string_view> utf8Characters(std::string_view text);

/// The first characters of a UTF-8 text; all of it if it has fewer.
std::string firstCharacters(std::string_view text, int count);

} // namespace engine
