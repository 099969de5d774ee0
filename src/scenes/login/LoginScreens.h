#pragma once

#include "app/Engine.h"

// What the screens before the game have in common.

/// The stored consent to the privacy guide and the user agreement.
bool hasConsent();
void storeConsent(bool given);

/// Applies the stored switches for music, sound effects and picture effects.
void loadSoundSwitches();

/// Adds the title picture with the version in its corner, and returns the picture.
Widget* addLoginBackdrop(Node* parent);

/// Opens the saved-account login if an account is remembered, else the first-start screen.
void showLoginScene();
