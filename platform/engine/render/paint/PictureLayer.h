#pragma once

#include "engine/core/Geometry.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The values that "$name" stands for within a layer.
using Variables = std::map<std::string, std::string>;

/// One step of painting a picture, as the catalogue gives it: `kind argument... option=value...`.
struct PictureLayer {
    /// A shape, "glyph", "text", "picture", "cells" or the name of a style.
    std::string kind;
    std::vector<std::string> arguments;
    Variables options;

    static PictureLayer parse(const std::vector<std::string>& words);
    /// The layer with its variables filled in and its "{a,b,c}[n]" choices made.
    PictureLayer resolved(const Variables& variables) const;

    std::string argument(size_t index) const { return index < arguments.size() ? arguments[index] : ""; }
    /// Empty if it is not given.
    std::string option(const std::string& name) const;
    bool has(const std::string& name) const { return !option(name).empty(); }
    float number(const std::string& name, float fallback) const;
};

/// A named, reusable list of layers with parameters.
struct PictureStyle {
    /// The size of a picture that starts with this style and names none.
    std::optional<Size> size;
    /// Names and defaults, in the order in which arguments fill them.
    std::vector<std::pair<std::string, std::string>> parameters;
    std::vector<PictureLayer> layers;
};

/// The number at the start of the text, or the fallback.
float leadingNumber(std::string_view text, float fallback = 0);
/// Cuts at every separator, keeping empty pieces.
std::vector<std::string_view> splitKeepingEmpty(std::string_view text, char separator);

} // namespace engine
