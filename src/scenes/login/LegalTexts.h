#pragma once

#include "app/Engine.h"

/// A text that the player is asked to read before playing.
struct LegalText {
    const char* title;
    const char* body;
    /// Ends with a link to the list of outside SDKs.
    bool linksSdkList = false;
};

extern const LegalText privacyGuide;
extern const LegalText userAgreement;
extern const LegalText ageNotice;

/// Fills a scroll view, 800 wide, with a text in place of what it showed.
void showScrollingText(ScrollView* view, const std::string& body, Color color, bool linksSdkList = false);
