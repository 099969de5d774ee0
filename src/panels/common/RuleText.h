#pragma once

#include "app/Engine.h"

/// Shows a text in the list of a rules popup, in place of what it showed, scrolled to the top.
/// `footerHeight` is left free below it.
void showRuleText(ScrollView* list, const std::string& text, Color color = {255, 251, 183}, float footerHeight = 0);
