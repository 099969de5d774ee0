#pragma once

#include <string>

/// One line of a story dialogue.
struct contentData {
    /// Who speaks.
    std::string name;
    bool forward = false;
    std::string text;
};
