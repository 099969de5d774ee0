#pragma once

#include "app/ids/PanelName.h"

/// Stands where a panel is to be opened that is not written yet, and tells the player so.
void openUnbuiltPanel(PanelName panel);
/// Stands for the developers' scene in which formations are tried out.
void showUnbuiltFormationTest();
