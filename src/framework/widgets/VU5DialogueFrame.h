#pragma once

#include "scenes/dialogue/contentData.h"

/// One line of a story dialogue, cut into ever longer beginnings for the typewriter effect.
class VU5DialogueFrame {
public:
    explicit VU5DialogueFrame(contentData line = {}) : line(std::move(line)) {}

    /// The number of characters.
    int getContentLength() const;
    /// The first characters of the text.
    std::string getContentByLength(int characters) const;

    contentData line;
};
