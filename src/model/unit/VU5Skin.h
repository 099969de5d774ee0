#pragma once

#include <array>
#include <string>

/// The alternative looks of the heroes. Skin ids start at 1; 0 is the plain look, and it and unknown ids have empty
/// texts.
class VU5Skin {
public:
    /// The built-in title, description and image name.
    static std::array<std::string, 3> getDescribe(int skinId);
    /// The title and the description in the current language.
    static std::string getTitle(int skinId);
    static std::string getDescribe2(int skinId);
    /// The base name of the skin's frames.
    static std::string getImage(int skinId);
};
