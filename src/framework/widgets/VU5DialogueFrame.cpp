/*
 * Counts the line's text in UTF-8 characters rather than bytes, and cuts beginnings from it.
 */
#include "framework/widgets/VU5DialogueFrame.h"

#include "app/Engine.h"

int VU5DialogueFrame::getContentLength() const {
    return static_cast<int>(utf8Characters(line.text).size());
}

std::string VU5DialogueFrame::getContentByLength(int characters) const {
    return firstCharacters(line.text, characters);
}
