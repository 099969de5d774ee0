#pragma once

#include "app/Engine.h"

/// The panel over a dungeon battle on which the player picks roles, cards and the answers to events.
class VU5OperationLayer : public Layout {
public:
    enum class ChooseMode { Roles = 0, WaveCard = 2, Event = 3, Closed = 4 };

    VU5OperationLayer();
    void updateChooseRoles();
    void updateChooseCards();
    void updateEvents();

    ChooseMode chooseMode = ChooseMode::Roles;
};
