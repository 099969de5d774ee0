// The fixed objects on cells, and the timers of temples, furnaces and light stones.

#include "battle/stage/VU5Tree.h"
#include "battle/waves/WaveWorld.h"
#include "model/player/VU5PlayerInfo.h"
#include "tables/data/Lookup.h"

using namespace waves;

namespace {

constexpr int GoldenChestSecret = 10;
constexpr int LightStoneSecret = 27;
constexpr int TemplePicture = 8;
// Counted by recoverThread, which runs ten times a second and adds the battle speed: about 18
// seconds at speed 1 and 9 at speed 2.
constexpr int RecoveryTicks = 180;
constexpr int LightsNeeded = 3;

// A kind without a row here gets no picture from addItem and does not change whether the cell can
// be built on. Rows that end in false leave the cell buildable.
constexpr struct ItemLook {
    int kind;
    const char* picture;
    /// Of its foot below the cell's centre, and behind what stands there.
    float drop;
    int behind;
    bool blocks = true;
} looks[] = {
    {cellItem::Temple, "recoverTemple.png", 40, 25},
    {cellItem::WoodChest, "woodChest1.png", 40, 15},
    {cellItem::GoldenChest, "goldenChest1.png", 40, 15},
    {cellItem::Jail, "jail1.png", 48, 15},
    {cellItem::StoneMatrix, "stoneMatrix2.png", 18, 0, false},
    {cellItem::WindAltar, "windAltar.png", 20, 1},
    {cellItem::MarsStatue, "marsStatue.png", 50, 1},
    {cellItem::WatcherCamp, "watcherCamp.png", 40, 30, false},
};

// A stage may have several rows: chapter 0, stage 4 gets two temples.
constexpr struct {
    int chapter, stage;
    GridPos place;
} temples[] = {{0, 4, {1, 3}}, {0, 4, {9, 3}}, {0, 5, {2, 2}}, {0, 9, {6, 3}}, {1, 3, {4, 3}}, {1, 9, {5, 3}}};

/// One without a price in keys opens at a touch.
constexpr struct {
    GridPos place;
    int price, gold, keys;
} woodChests[] = {
    {{14, 1}, 5, 700, 0}, {{13, 1}, 3, 500, 0}, {{15, 2}, 0, 200, 0}, {{14, 2}, 5, 0, 0}, {{13, 2}, 0, 0, 5}};

// Clears the handle as well, so a second call on the same one does nothing.
void takeOff(Weak<Sprite>& sprite) {
    if (sprite)
        sprite->removeFromParent();
    sprite = nullptr;
}

// Runs after addItem has placed the altar's sprite, since position and order are read from it.
void dressAltar(VU5BattleLayer& battle, VU5Field& cell) {
    const Point foot = cell.itemSprite->getPosition();
    const int order = cell.itemSprite->getLocalZOrder();
    // Kept in itemImage so that cleanItem takes the shadow off with the altar.
    cell.itemImage = battle.addMapSprite("shadow.png", foot + Point{0, 10});
    cell.itemImage->setScale(0.7f);
    // Must follow setScale, which sets both axes; the shadow ends up 1.2 wide and 0.7 high.
    cell.itemImage->setScaleX(1.2f);
    battle.addMapSprite("storm1.png", foot + Point{0, 20}, order + 1, FootAnchor)
        ->runAction(act::repeatForever(frames("storm", 1, 5, 0.5f)));
    // The side also sets the direction, so the left stone rises 7 while the right one sinks 7, and
    // both are back in place after four seconds.
    for (const auto& [picture, side] : {std::pair{"windAltarStone1.png", -1.f}, {"windAltarStone2.png", 1.f}})
        battle.addMapSprite(picture, foot + Point{40 * side, 92}, order)
            ->runAction(
                act::repeatForever(act::sequence(act::moveBy(2, {0, -7 * side}), act::moveBy(2, {0, 7 * side}))));
}

// The eyes are a child of the statue and go when it goes; they stay hidden until showMarsEyes.
void giveEyes(VU5Field& cell) {
    cell.hasMarsStatue = true;
    cell.marsEyes = make<Sprite>("marsStatueEye.png");
    cell.marsEyes->setPosition({38, 110});
    cell.marsEyes->setScale(0.5f);
    cell.marsEyes->setVisible(false);
    cell.itemSprite->addChild(cell.marsEyes);
}

// Gives the first match in the enemy list, or null. An enemy still walking toward the cell counts
// as on it, while one already marked as removed does not.
template <class Test>
VU5UnitLayer* enemyOn(const VU5Field& cell, Test test) {
    return currentBattle()->enemySide->units.findIf([&](VU5UnitLayer* enemy) {
        return !enemy->removed && test(*enemy) && (cell.isInField(enemy) || enemy->moveTargetField == &cell);
    });
}

void captureInTemple(VU5Field& temple) {
    VU5UnitLayer* caught = enemyOn(
        temple, [](const VU5UnitLayer& enemy) { return enemy.isHumanShape() && !enemy.isType(unit::SkeletonKing); });
    if (!caught)
        return;
    temple.closeDoor();
    temple.showTempleLight();
    // Keeps eventThread from catching another enemy while the door is shut.
    temple.isRecovering = true;
    caught->hideEffectAnimate();
    caught->setVisible(false);
    // The enemy leaves the battle without a death effect, and clearing its rebirths below keeps it
    // from using one.
    caught->removed = caught->noDeathEffect = true;
    caught->kingRebirths = 0;
    // Saved on the cell because the new unit is made much later, when the caught one may no longer
    // exist.
    temple.recoverUnitType = caught->getType();
    temple.schedule(&VU5Field::recoverThread, 0.1f);
    if (VU5BattleLayer& battle = *currentBattle();
        battle.isTeachBattle && battle.isStage(chapters::Bandits, 4, difficulties::Normal) && caught->spawnWave == 3)
        battle.holdForLesson(lesson::TipPicture, TemplePicture, 0.5f);
}

void feedFurnace(VU5Field& cell, VU5UnitLayer& furnace) {
    // Bosses are passed over, and so is whoever this furnace has already taken in, so it does not
    // burn the same enemy twice.
    VU5UnitLayer* fuel = enemyOn(
        cell, [&](const VU5UnitLayer& enemy) { return !enemy.isBoss && !furnace.furnaceVictims.contains(&enemy); });
    if (!fuel)
        return;
    cell.isBurning = true;
    furnace.closeFurnaceDoor();
    // An enemy already below zero health is simply removed. The burn still runs its course, but
    // without a victim to hurt at the end.
    if (fuel->hp < 0) {
        fuel->removed = true;
    } else {
        fuel->gotoFurnace();
        fuel->setPosition(furnace.getPosition());
        furnace.furnaceVictim = fuel;
        furnace.furnaceVictims.add(fuel);
    }
    // Lowered by the battle speed ten times a second, so a duration of 30 lasts about three
    // seconds at speed 1.
    cell.burnTicks = static_cast<int>(furnace.furnaceBurnDuration);
    cell.schedule(&VU5Field::burnThread, 0.1f);
    // Only a gifted smith's furnace glows on after a burn and rests before the next.
    if (furnace.craftsman && furnace.craftsman->hasGift(unit::DwarfCreater, 1)) {
        furnace.furnaceBurnTime = furnace.furnaceBurnDuration;
        furnace.furnaceCooldown = furnace.furnaceInterval;
    }
}

} // namespace

void VU5BattleLayer::initChest() {
    if (VU5Field* cell = getField(15, 1); cell && !stageEndless) {
        cell->addItem(cellItem::GoldenChest, this);
        cell->itemValue = 500;
        // Must come after addItem, which resets chestOpened to false.
        cell->chestOpened = playerInfo().getSecret(GoldenChestSecret);
        if (cell->chestOpened)
            cell->chestClose();
    }
    // Tried on each map; a chest whose cell the map lacks is skipped.
    for (const auto& [place, price, gold, keys] : woodChests) {
        if (VU5Field* cell = getField(place)) {
            cell->addItem(cellItem::WoodChest, this);
            std::tie(cell->itemValue, cell->itemGold, cell->itemKeys) = std::tie(price, gold, keys);
            cell->opensOnTouch = price == 0;
            // True for a chest with nothing listed inside, such as the one at {14, 2}, which still
            // costs 5.
            cell->showsOpenTip = gold == 0 && keys == 0;
        }
    }
}

void VU5BattleLayer::initTemple() {
    for (const auto& temple : temples)
        if (VU5Field* cell = getField(temple.place); cell && temple.chapter == chapter && temple.stage == stage)
            cell->addItem(cellItem::Temple, this);
}

// Puts an item on the cell. A kind with a look first clears what stood there, so pictures do not
// pile up; a kind without one changes the type and keeps the present sprite.
void VU5Field::addItem(int kind, VU5BattleLayer* battle) {
    chestOpened = false;
    if (const ItemLook* look = findRow(looks, &ItemLook::kind, kind)) {
        cleanItem();
        const Point foot = getCenter() + Point{0, -look->drop};
        itemSprite =
            battle->addMapSprite(look->picture, foot, VU5BattleLayer::calZorder(foot) - look->behind, FootAnchor);
        // Can take the right to build away but never gives it back: a cell that was closed before
        // stays closed.
        canBuild &= !look->blocks;
    }
    // Set after cleanItem, which resets the type to None.
    itemType = kind;
    switch (kind) {
    case cellItem::Temple:
        doorSprite = battle->addMapSprite("templeStone1.png", itemSprite->getPosition() + Point{0, 70},
                                          itemSprite->getLocalZOrder() + 1);
        // From here on the temple looks for enemies ten times a second.
        schedule(&VU5Field::eventThread, 0.1f);
        break;
    case cellItem::StoneMatrix: // lies flat
        // The foot point now marks the middle of the picture instead of its base, and the fixed
        // order below replaces the one worked out from the position.
        itemSprite->setAnchorPoint(CentreAnchor);
        itemSprite->setScaleY(0.8f);
        itemSprite->setLocalZOrder(2);
        break;
    case cellItem::WindAltar: dressAltar(*battle, *this); break;
    case cellItem::MarsStatue: giveEyes(*this); break;
    case cellItem::WatcherCamp: hasWatcherCamp = true; break;
    default: break;
    }
}

void VU5Field::cleanItem() {
    itemType = cellItem::None;
    takeOff(itemSprite);
    takeOff(itemImage);
    // The strong handle keeps the tree alive while its parts are taken off, though the cell has
    // already let go of it.
    if (const Strong<VU5Tree> felled = std::exchange(tree, nullptr))
        for (Weak<Sprite>* part : {&felled->image, &felled->shadow, &felled->cover, &felled->hands, &felled->face})
            takeOff(*part);
}

// Needs the door sprite that addItem makes for a temple; closeDoor does too.
void VU5Field::openDoor() {
    doorSprite->setTexture("templeStone1.png");
}

void VU5Field::closeDoor() {
    doorSprite->setTexture("templeStone2.png");
}

void VU5Field::showTempleLight() {
    if (templeLight || !itemSprite)
        return;
    templeLight = currentBattle()->addMapSprite("templeLight1.png", itemSprite->getPosition() + Point{0, 30},
                                                itemSprite->getLocalZOrder() + 1);
    templeLight->runAction(act::repeatForever(frames("templeLight", 1, 7, 0.45f)));
}

void VU5Field::hideTempleLight() {
    takeOff(templeLight);
}

// Despite the name this shows the opened chest and plays the opening sound. It leaves chestOpened
// to the caller.
void VU5Field::chestClose() {
    VU5Sound::playOtherEffect(sound::KeyChestOpen);
    if (isOneOf(itemType, cellItem::GoldenChest, cellItem::WoodChest))
        itemSprite->setTexture(itemType == cellItem::GoldenChest ? "goldenChest2.png" : "woodChest2.png");
}

void VU5Field::showMarsEyes() {
    if (!marsEyes || marsEyes->isVisible())
        return;
    marsEyes->stopAllActions();
    marsEyes->setOpacity(0);
    marsEyes->setVisible(true);
    marsEyes->runAction(act::fadeIn(1));
}

void VU5Field::hideMarsEyes() {
    if (!marsEyes || !marsEyes->isVisible())
        return;
    marsEyes->stopAllActions();
    marsEyes->setOpacity(255);
    // Hiding at the very end lets visibility tell whether the eyes are lit, which is what both
    // methods test.
    marsEyes->runAction(act::sequence(act::fadeOut(1), act::hide()));
}

// Shared by temples and furnaces. A cell that is recovering or burning takes in nobody else until
// that has ended.
void VU5Field::eventThread() {
    if (!currentBattle() || isRecovering)
        return;
    if (itemType == cellItem::Temple)
        captureInTemple(*this);
    else if (tower && tower->isType(unit::Furnace) && !isBurning && tower->isFurnaceReadyToBurn())
        feedFurnace(*this, *tower);
}

void VU5Field::recoverThread() {
    recoverTicks += currentBattle()->speed;
    if (recoverTicks < RecoveryTicks)
        return;
    unschedule(&VU5Field::recoverThread);
    isRecovering = false;
    // Zeroed so that the next capture waits the full time again.
    recoverTicks = 0;
    openDoor();
    hideTempleLight();
    currentBattle()->createUnitFromSkeleton(recoverUnitType, this);
}

void VU5Field::burnThread() {
    // Without a tower the test stops at once and burnTicks keeps its value, so the burn waits
    // rather than runs out.
    if (!tower || (burnTicks -= currentBattle()->speed) > 0)
        return;
    unschedule(&VU5Field::burnThread);
    isBurning = false;
    // May be null, when the enemy was already below zero as the burn began; then just the door
    // opens.
    if (VU5UnitLayer* burnt = std::exchange(tower->furnaceVictim, nullptr)) {
        burnt->outFromFurnace();
        // The damage is a share of full health, whatever is left: 2000 at a rate of 0.25 loses
        // 500.
        burnt->demage(static_cast<int>(burnt->getHpMax() * tower->furnaceBurnRate));
    }
    tower->openFurnaceDoor();
}

// Rebuilds the list of lighting towers from nothing on each call. A Seer or Sage counts if alive,
// not tired and with the stone's cell inside its own attack range.
void VU5Field::lightThread() {
    VU5BattleLayer* battle = currentBattle();
    if (!battle)
        return;
    lightTowers.clear();
    for (VU5UnitLayer* unit : battle->ownSide->units)
        if (unit->isType(unit::Seer, unit::Sage) && !unit->isDead() && !unit->tired &&
            getCenter().distance(unit->getCenter()) <= unit->getAttackRange())
            lightTowers.add(unit);
    stoneLit = !lightTowers.empty();
    if (secretSpriteA)
        secretSpriteA->setVisible(stoneLit && !hasTower);
    if (!lightStone || lightTowers.size() > LightsNeeded)
        return;
    // The pictures run from 1 for no light to 4 for three. With more than three lights the method
    // has already returned and the last picture stays.
    lightStone->setTexture(fmt::format("battleStone{}.png", lightTowers.size() + 1));
    // Exactly three lights put the stone among the secret items, once, unless it is the secret in
    // hand already.
    if (lightTowers.size() == LightsNeeded && battle->currentSecretIndex != LightStoneSecret)
        battle->secretItems.addOnce(lightStone);
}
