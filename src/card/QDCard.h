#pragma once

#include "app/Engine.h"

class QDCardLayer;

/// A dungeon card at a level, with its face.
class QDCard : public Node {
public:
    int getCardIndex() const;
    int getCardUseType() const;
    int getCardJob() const;
    void destroyCard();

    Weak<QDCardLayer> layer;
    bool chosen = false;
};
