/*
 * Passes PanelName::Dungeons to the base panel first, then calls unbuilt().
 */
#include "panels/dungeon/VU5DungeonsPanel.h"
#include "unbuilt/Unbuilt.h"

VU5DungeonsPanel::VU5DungeonsPanel() : BasePanel(PanelName::Dungeons) {
    unbuilt();
}
