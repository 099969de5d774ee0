#pragma once

/// What kind of battle is fought.
namespace battleMode {
constexpr int Story = 0;
constexpr int Pvp = 1;
constexpr int Endless = 3; ///< also the endless challenge of a story stage
constexpr int Dungeon = 4;
constexpr int WorldBoss = 5;
} // namespace battleMode

namespace difficulties {
constexpr int Normal = 0;
constexpr int Elite = 1;
constexpr int Hell = 2;
constexpr int King = 3;
constexpr int Challenge = 4; ///< a story stage played endlessly
} // namespace difficulties

namespace pvpKinds {
constexpr int Arena = 0;
constexpr int Group = 1;
constexpr int CrossServer = 2;
} // namespace pvpKinds

namespace worldBoss {
constexpr int Chimera = 1;
constexpr int Fenrir = 2;
constexpr int Leviathan = 3;
} // namespace worldBoss

/// The story chapters, counted from 0 and named after what lives there.
namespace chapters {
constexpr int Bandits = 0;
constexpr int Goblins = 1;
constexpr int Forest = 2;
constexpr int Fog = 3;
constexpr int Pirates = 4;
constexpr int Sea = 5;
constexpr int Wolves = 6;
constexpr int Spiders = 7;
constexpr int Frost = 8;
constexpr int Demons = 9;
constexpr int Ghosts = 10;

constexpr int Count = 11;
constexpr int StagesEach = 12;
constexpr int LastStage = StagesEach - 1;

/// The number of a stage in the whole story.
constexpr int stageKey(int chapter, int stage) {
    return chapter * StagesEach + stage;
}
} // namespace chapters

/// Maps outside the story; the story maps are 0 to 118.
namespace mapIds {
constexpr int Dungeon = 200;
constexpr int Pvp = 1000;
constexpr int EndlessGarden = 10000;
constexpr int EndlessDefault = 10001;
constexpr int Chimera = 10002;
constexpr int Fenrir = 10003;
} // namespace mapIds

/// What stands on a cell besides a tower.
namespace cellItem {
constexpr int None = 0;
constexpr int Obstacle = 2; ///< a stele or a pillar
constexpr int PushedUnit = 4;
constexpr int Temple = 6;
constexpr int WoodChest = 7;
constexpr int GoldenChest = 8;
constexpr int BridgeSwitch = 9;
constexpr int Jail = 10;
constexpr int StoneMatrix = 11;
constexpr int WindAltar = 12;
constexpr int MarsStatue = 16;
constexpr int WatcherCamp = 17;
} // namespace cellItem

/// Trees and the other scenery that is planted on a cell.
namespace treeKind {
constexpr int Druid = 0;
constexpr int Red = 1;
constexpr int Green = 2;
constexpr int Pine = 3;
constexpr int Coco = 4;
constexpr int Stake = 5;
constexpr int Coral = 6;
constexpr int Blue = 7;
constexpr int FireAltar = 8;
constexpr int Pink = 9;
constexpr int Stone = 10;
constexpr int PoisonTank = 11;
constexpr int Snow = 12;
constexpr int Withered = 13;
constexpr int Grave = 14;
} // namespace treeKind

namespace fogKind {
constexpr int Light = -1; ///< also an empty slot
constexpr int Green = 0;
constexpr int Black = 1;
constexpr int Red = 2;
constexpr int Miasma = 3;
} // namespace fogKind

/// The battle items, by their place in the tool bar.
namespace tool {
constexpr int Gold = 0;
constexpr int Reveal = 1;
constexpr int Freeze = 2;
constexpr int Bloodthirst = 3;
constexpr int Nuke = 4;
constexpr int Heal = 5;
constexpr int Revive = 6;
constexpr int Count = 7;
} // namespace tool

/// Tags by which pictures and units on the map node are found again.
namespace mapTag {
constexpr int Rock = 1994;
constexpr int RotatingBridge = 2005;
constexpr int LeftSmallDoor = 2006;
constexpr int RightSmallDoor = 2007;
constexpr int SecretRoad = 2014;
constexpr int SmallStorm = 2016;
constexpr int Crystal = 2026;
constexpr int WaitingCaptain = 1071;
} // namespace mapTag

/// Drawing orders on the map node. What stands on the ground takes VU5BattleLayer::calZorder instead.
namespace mapOrder {
constexpr int Background = -2;
constexpr int UpperScenery = 2200;
constexpr int Ball = 2500;
constexpr int Effect = 2900;
constexpr int Fog = 3000;
constexpr int Cell = 4990;
constexpr int Ring = 5000;
} // namespace mapOrder
