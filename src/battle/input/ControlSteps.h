#pragma once

// What the files that carry out the player's commands work with, and the steps they share.

#include "app/ids/ItemIds.h"
#include "app/ids/Sounds.h"
#include "app/ids/SpareSkillIds.h"
#include "battle/unit/UnitWorld.h"
#include "model/skill/VU5Skill.h"
#include "model/skill/VU5SkillModel.h"
#include "util/CsvTools.h"
#include "util/VU5Sound.h"

/// "You get", before the name of a find.
constexpr int FindText = 274;
constexpr int NotEnoughGoldText = 103;
constexpr int SkeletonHoldsCellText = 285;
constexpr int PirateAtTopText = 298;
constexpr int TooFewPiratesText = 299;
/// The mode of VU5UnitLayer::isInRange in which towers reach their friends.
constexpr int SupportRange = 3;
/// The drawing order of an item that is being picked up.
constexpr int PickUpOrder = 3100;

/// Takes gold from the player and shows what is left.
void payGold(VU5BattleLayer& battle, int price);
void earnGold(VU5BattleLayer& battle, int amount);
/// Pays a price that a pending free purchase has already brought down to nothing, and ends that.
void payPurchase(VU5BattleLayer& battle, int price);
/// Pays a price unless a free purchase is pending, which it ends.
void payUnlessFree(VU5BattleLayer& battle, int price);

/// How much wider than it is laid out the battle is shown.
float horizontalStretch();
/// The base towers that this battle allows, as entries of a kind.
std::vector<RingEntry> baseTowerOffers(const VU5BattleLayer& battle, int kind = ringKind::Build);
/// Closes the ring, the range, the grids and the detail popup.
void closeRing(VU5BattleLayer& battle);
/// The same, and takes the preview of a tower off its cell.
void dropSelection(VU5BattleLayer& battle);
/// Drops the selection when the tower of the open ring has died or moved away, and tells whether it did.
bool closeRingOfLostTower(VU5BattleLayer& battle);
/// Marks a monster for the towers, or takes the mark off it.
void toggleChoice(VU5BattleLayer& battle, VU5UnitLayer& monster);
/// Opens the chest that holds the battle items; the lesson on them follows.
void openToolChest(VU5BattleLayer& battle, Sprite& chest);
/// The sparkle over a tower that has been improved.
void showUpgrade(VU5BattleLayer& battle, const VU5UnitLayer& tower);
/// Gives a soul mage levels at once.
void raiseSoulLevel(VU5BattleLayer& battle, VU5UnitLayer& mage, int levels);
/// Takes a ghost off the cell where a tower is to stand, and returns the damage that the tower inherits from it.
float displaceGhost(VU5BattleLayer& battle, VU5Field& cell);
/// Opens the chest on a cell and hands out its gold and keys.
void emptyChest(VU5BattleLayer& battle, VU5Field& cell);

/// Tells the player what has been found, and records the secret for the result.
void announceSecret(VU5BattleLayer& battle, int secret, const std::string& title, int textRow = FindText);
/// The same for a secret that leaves an item at a point.
void awardSecret(VU5BattleLayer& battle, int secret, int itemId, Point point, int textRow = FindText);

/// Stops timers, monsters and their release for a lesson, and lets them go on.
void holdFight(VU5BattleLayer& battle);
void resumeRelease(VU5BattleLayer& battle);
void resumeFight(VU5BattleLayer& battle);

// Where skills may put things.
bool isInReach(const VU5UnitLayer& unit, const VU5Field& cell);
bool canPlantOn(const VU5UnitLayer& planter, const VU5Field& cell);
bool takesFlag(const VU5Field& cell);
bool takesSpring(const VU5UnitLayer& unit);

/// Whether pirates may put the paths of this battle under water.
bool canFloodPaths(const VU5BattleLayer& battle);
/// Floods a cell and shows its water.
void flood(VU5BattleLayer& battle, VU5Field* cell);
/// Loads the frames of a unit's present look and shows them.
void reloadLook(VU5UnitLayer& unit);

/// Whether a pirate may merge with others anywhere on the map, and not only with its neighbours.
bool mergesFromAfar(const VU5UnitLayer& pirate);
/// The cells of the pirates that it could merge with now.
FieldList findMergePartners(VU5UnitLayer& pirate);
constexpr int PartnersPerMerge = 2;

// What is for sale on the field.
struct KeyOffer {
    int keys;
    int price;
};
constexpr KeyOffer KeyBundle{3, 150};
constexpr KeyOffer LargeKeyBundle{30, 1500};
constexpr int SmallStormPrice = 100;
constexpr int BigStormPrice = 1000;
