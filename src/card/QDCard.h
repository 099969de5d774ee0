#pragma once

#include "card/QDCardModel.h"

class QDCardLayer;

/// A card of the table at a level: in the hand, on offer, or in the handbook.
class QDCard : public Ref {
public:
    /// At the level to which the player has raised it. The index must be that of a card.
    explicit QDCard(int index);

    int getLevel() const { return level; }
    void setLevel(int value) { level = value; }
    int getMaxLevel() const { return model.maxLevel; }
    int getCardIndex() const { return model.cardIndex; }
    int getCardType() const { return model.cardType; }
    int getCardUseType() const { return model.cardUseType; }
    int getCardQuality() const { return model.cardQuality; }
    int getCardJob() const { return model.cardJob; }
    /// One of its numbers at its level; 0 for one that it does not carry.
    float getValue(CardStat stat) const;

    /// Gives it a new face, which the caller adds to its own nodes.
    QDCardLayer* createLayer();
    /// Burns its face away.
    void destroyCard();
    /// Removes its face at once.
    void removeLayer();

    const QDCardModel& model;
    Weak<QDCardLayer> layer;
    bool chosen = false; ///< raised out of the hand

private:
    int level;
};
