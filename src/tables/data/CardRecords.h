#pragma once

#include "card/CardStat.h"

#include <span>
#include <string>
#include <vector>

namespace cardType {
constexpr int Enhance = 0;
constexpr int Skill = 1;
constexpr int Spell = 2;
} // namespace cardType

/// The class of unit that a card can be played on.
namespace cardJob {
constexpr int Any = 0;
constexpr int Fighter = 1;
constexpr int Archer = 2;
constexpr int Mage = 3;
constexpr int Priest = 4;
constexpr int Rogue = 5;
} // namespace cardJob

namespace cardQuality {
constexpr int Normal = 0;
constexpr int Rare = 1;
} // namespace cardQuality

/// Whether a card is played on everyone or aimed.
namespace cardUse {
constexpr int All = 0;
constexpr int One = 1;
} // namespace cardUse

/// One number of a card, at both its levels.
struct QDValue {
    CardStat stat;
    int atLevel1, atLevel2;
};

/// A row of the card table.
struct CardDefinition {
    std::string pictureKey;
    int cardType = 0;
    int cardJob = 0;
    int cardQuality = 0;
    int cardUseType = 0;
    int maxLevel = 0;
    std::vector<QDValue> levelValues;
    bool eventOnly = false; ///< the dungeon's own draws pass it over
};

/// Every card, in the order of their indexes.
std::span<const CardDefinition> cardRecords();

/// What raising a card of a quality to its next level costs in gold, and in lost pages.
int cardUpgradeGold(int quality);
int cardUpgradePages(int quality);
