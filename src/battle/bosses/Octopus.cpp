/*
 * Runs the octopus fight on the ship, from the broken deck to the closing flash. ocopusBegin opens
 * the hole, brings out the hands and then the body, whose entrance ends by creating the boss and
 * starting the tentacle and crew timers. Slams break planks and wear down the ship's hp, and the
 * broken planks in turn decide where and how often tentacles strike. ocopusEnd clears
 * ocopusSprite, which the animation methods test before they act.
 */
#include "battle/waves/WaveWorld.h"
#include "framework/widgets/VU5DefineProgress.h"

using namespace waves;

namespace {

constexpr int HandFrames = 4;
constexpr float HandTime = 0.4f;

/// The middle of the deck, through which the octopus breaks.
GridPath bodyCells() {
    // Four columns by three rows give 12 cells, used both for the hole and later for the boss's
    // hit boxes.
    GridPath cells;
    for (int col = 4; col <= 7; ++col) {
        for (int row = 3; row <= 5; ++row)
            cells.push_back({col, row});
    }
    return cells;
}

Point holeOf(const VU5BattleLayer& battle) {
    return battle.getMapCentre() + Point{0, 100};
}

// Towers and items are cleared from the middle before building there is forbidden. In return, row
// 3 is opened for building on both sides of the hole, in columns 0 to 3 and 8 to 11.
void breakDeckOpen(VU5BattleLayer& battle) {
    for (VU5Field* cell : battle.getFields(bodyCells())) {
        evictTower(battle, cell);
        cell->cleanItem();
        cell->canBuild = false;
    }
    for (VU5Field* cell : battle.getFields({{0, 3}, {1, 3}, {2, 3}, {3, 3}, {8, 3}, {9, 3}, {10, 3}, {11, 3}}))
        cell->canBuild = true;
    battle.shipBomb(holeOf(battle), 0, 1);
    battle.mapNode->removeChildByTag(mapTag::WaitingCaptain);
    battle.addMapSprite("pool.png", holeOf(battle), 1);
}

void breakPlanks(VU5BattleLayer& battle) {
    // A reference, so each loss is kept in octopusShakeX between slams.
    int& shipHp = battle.octopusShakeX;
    // Five buildable cells are drawn, and only those still whole cost the ship a point. With 2
    // points left and five whole cells, the first breaks and leaves 1, the second brings 0 and
    // loses the ship at once, and the remaining cells are not touched.
    for (VU5Field* cell : drawSome(battle.fields.filter([](const VU5Field* cell) { return cell->canBuild; }), 5)) {
        if (!cell->isShipBreak) {
            battle.greenBar->setGreenBarPercentage(--shipHp, battle.octopusShakeY);
            if (shipHp <= 0)
                return battle.shipLose();
        }
        cell->shipBreakShow();
    }
}

} // namespace

void VU5BattleLayer::ocopusBegin() {
    // Marks each row as having no carpenter yet; the array must have the map's row count before
    // goFixer looks through it.
    fixRows.assign(map->rowCount, false);
    dropSelection(*this);
    showAllGhosts();
    breakDeckOpen(*this);
    // The hands must exist before createOcopus runs, since it adds them to the boss's body parts.
    after(1, [this] { createOcopusHands(); });
    after(2, [this] { ocopusAppear(); });
}

void VU5BattleLayer::createOcopusHands() {
    constexpr struct {
        const char* picture;
        Point position;
    } hands[] = {{"handBehind", {422, 590}}, {"handMiddle", {360, 480}}, {"handFront", {400, 320}},
                 {"handBehind", {800, 580}}, {"handMiddle", {830, 480}}, {"handFront", {795, 315}}};

    for (const auto& [picture, position] : hands) {
        Sprite* hand = addMapSprite(picture + std::string{"4.png"}, position, calZorder(position));
        // The name doubles as the prefix of the animation frames, which showOcopusHands and
        // hideOcopusHands read back.
        hand->setName(picture);
        // Mirrors the three hands on the right, at x 795 to 830; those on the left stand at 360 to
        // 422.
        hand->setFlippedX(position.x > 600);
        ocopusHands.add(hand);
    }
    showOcopusHands();
}

void VU5BattleLayer::showOcopusHands() {
    for (Sprite* hand : ocopusHands)
        hand->runAction(act::sequence(act::show(), frames(hand->getName(), 1, HandFrames, scaled(HandTime))));
}

void VU5BattleLayer::hideOcopusHands() {
    // Plays the rising frames from last to first and hides the hand only afterwards, so it sinks
    // before it vanishes.
    for (Sprite* hand : ocopusHands)
        hand->runAction(act::sequence(framesBackwards(hand->getName(), HandFrames, 1, scaled(HandTime)), act::hide()));
}

void VU5BattleLayer::ocopusAppear() {
    VU5Sound::playOtherEffect(sound::FromWater);
    const Point position = getMapCentre() + Point{0, 150};
    ocopusSprite = addMapSprite("ocopus_appear1.png", position, calZorder(position) - 40);
    // The fight proper starts here, so neither tentacles nor crew appear during the entrance.
    const auto fight = [this] {
        createOcopus(octopusValue);
        ocopusIdle();
        schedule(&VU5BattleLayer::tentaclThread, 0.1f);
        schedule(&VU5BattleLayer::pirateThread, 0.1f);
    };
    // The two-second delay matches the length of ocopusEat, 0.5 + 0.5 + 1. A shorter one would let
    // ocopusIdle stop the meal halfway.
    ocopusSprite->runAction(act::sequence(
        frames("ocopus_appear", 1, 10, 0.95f), [this] { ocopusEat(); }, act::delay(2), fight));
}

void VU5BattleLayer::ocopusEat() {
    ocopusSprite->runAction(
        act::sequence(frames("ocopus_eat", 1, 4, 0.5f), act::delay(0.5f), frames("ocopus_eat", 5, 12, 1)));
}

void VU5BattleLayer::createOcopus(int power) {
    constexpr int OctopusName = 2144;
    constexpr int ShipText = 330;
    VU5UnitLayer* octopus = makeUnseenBoss(*this, power, {map->mapWidth / 2, 400}, 1000);
    octopus->originType = unit::Octopus;
    octopus->octopusActive = true;
    octopus->bodyParts.addAll(ocopusHands);
    for (GridPos place : bodyCells())
        addHitBox(*this, octopus, centreOf(place));

    giveBossBar(*this, octopus, tableText(textTable::Monster, OctopusName));
    // The green bar shows the ship's hp, which breakPlanks lowers, and not that of the boss.
    greenBar->nameLabel->setString(allText(ShipText));
    greenBar->setVisible(true);
    if (stageEndless)
        showDamageOnBossBar(*this);
}

void VU5BattleLayer::ocopusIdle() {
    if (!ocopusSprite)
        return;
    // Without this the endless idle loop would run alongside an earlier animation, both changing
    // the same picture.
    ocopusSprite->stopAllActions();
    ocopusSprite->runAction(act::repeatForever(frames("ocopus_idle", 1, 4, 0.55f)));
}

void VU5BattleLayer::ocopusAttack() {
    if (!ocopusSprite)
        return;
    // The blow lands 0.7 scaled seconds after the attack starts, once the wind-up and a short
    // pause are over, and the sprite returns to idle 0.5 later.
    const auto slam = [this] {
        ocopusSprite->setTexture("ocopus_attack5.png");
        ocopusShake();
    };
    ocopusSprite->stopAllActions();
    ocopusSprite->runAction(act::sequence(frames("ocopus_attack", 1, 4, scaled(0.4f)), act::delay(scaled(0.3f)), slam,
                                          act::delay(scaled(0.5f)), [this] { ocopusIdle(); }));
}

void VU5BattleLayer::ocopusShake() {
    VU5Sound::playOtherEffect(sound::ShipBreak);
    addMapSprite("ocopusShake1.png", holeOf(*this), mapOrder::Effect)
        ->runAction(act::sequence(frames("ocopusShake", 1, 4, scaled(0.2f)), act::removeSelf()));
    breakPlanks(*this);
    // Towers at zero hp or below are passed over; the others all take octopusValue2, wherever they
    // stand.
    for (VU5UnitLayer* tower : ownSide->units) {
        if (tower->hp <= 0)
            continue;
        tower->demage(octopusValue2);
        beat(tower->getUnitCenter());
    }
}

void VU5BattleLayer::ocopusRoar() {
    if (!ocopusSprite)
        return;
    ocopusSprite->stopAllActions();
    ocopusSprite->setTexture("ocopus_roar.png");
    ocopusSprite->after(scaled(1), [this] { ocopusIdle(); });
}

void VU5BattleLayer::ocopusInk(Point from, VU5Field* cell) {
    if (!cell)
        return;
    // The ink flies 200 units per second, so a cell 500 units away is reached in 2.5 seconds
    // before scaling.
    const float flight = scaled(from.distance(cell->getCenter()) / 200);
    // The tower is chosen at the throw, not on landing: one built while the ink is in the air is
    // not inked. The extra 0.2 puts the effect just after the splash.
    if (cell->tower)
        cell->tower->inkAfterTime(flight + 0.2f);
    addMapSprite("blackInk1.png", from, mapOrder::Effect)
        ->runAction(act::sequence(
            act::moveTo(flight, cell->getCenter()), [] { VU5Sound::playOtherEffect(sound::Babble); },
            frames("blackInk", 1, 5, 0.2f), act::removeSelf()));
}

void VU5BattleLayer::tentaclThread() {
    constexpr int TicksPerStrike = 15;
    // The timer is advanced last in the condition, so it stands still while the battle is halted
    // or over.
    if (battleOver || isHalted() || (tentacleTimer += getShift()) < TicksPerStrike)
        return;
    tentacleTimer = 0;
    const FieldList holes = fields.filter([](const VU5Field* cell) { return cell->isShipBreak; });
    const FieldList manned = holes.filter([](const VU5Field* cell) { return cell->tower && cell->tower->hp > 0; });
    // One strike, plus one for each five broken cells: 12 holes give 3. With five living towers on
    // holes, three random draws are made among them. With two such towers, both are struck, and
    // then up to three draws follow among all holes.
    const int strikes = holes.size() / 5 + 1;
    if (strikes < manned.size())
        return ocopusTentacleRand(manned, strikes);
    ocopusTentacleTotal(manned);
    if (strikes > manned.size())
        ocopusTentacleRand(holes, strikes);
}

void VU5BattleLayer::ocopusTentacleRand(const FieldList& cells, int count) {
    // The count is an upper limit: drawing a cell that already has a tentacle, or getting no cell,
    // ends the loop.
    for (VU5Field* cell = cells.random(); count > 0 && cell && !cell->hasTentacle; cell = cells.random(), --count)
        ocopusTentacle(cell);
}

void VU5BattleLayer::ocopusTentacleTotal(const FieldList& cells) {
    for (VU5Field* cell : cells)
        ocopusTentacle(cell);
}

void VU5BattleLayer::ocopusTentacle(VU5Field* cell) {
    // Marks the cell as busy until the last step of the sequence; five frames of 0.08 make that
    // 0.4 scaled seconds.
    cell->hasTentacle = true;
    Animation thrust{.frames = {}, .delayPerFrame = scaled(0.08f)};
    for (int frame : {1, 2, 3, 2, 1})
        thrust.addFrame("tentacle" + std::to_string(frame) + ".png");
    addMapSprite("tentacle1.png", cell->getUnitPosition(), mapOrder::Effect, {0.5f, 0.05f})
        ->runAction(act::sequence(act::animate(thrust), act::removeSelf(), [cell] { cell->hasTentacle = false; }));
    // The damage area is created together with the picture, without waiting for the thrust to
    // reach its full height.
    addArea(*this, cell->getCenter(), 80, static_cast<float>(octopusValue2), EnemySide);
}

void VU5BattleLayer::ocopusEnd() {
    if (ocopusSprite) {
        // Also cancels a slam that is still pending, which would otherwise use ocopusSprite after
        // it is cleared below.
        ocopusSprite->stopAllActions();
        ocopusSprite->runAction(act::sequence(frames("ocopus_die", 1, 5, 0.7f), act::removeSelf()));
        // Only the pointer is dropped here; the sprite plays its death frames and then removes
        // itself.
        ocopusSprite = nullptr;
    }
    hideOcopusHands();
    shipMuchBomb();
    ocopusEndShow();
}

void VU5BattleLayer::ocopusEndShow() {
    auto* calmSea = make<Sprite>("map45_win.jpg");
    calmSea->setAnchorPoint({0, 0});
    calmSea->setVisible(false);
    rootWidget->addChild(calmSea, mapNode->getLocalZOrder() + 5);

    auto* flash = make<ColorLayer>(Color::White.withAlpha(0), getContentSize());
    rootWidget->addChild(flash, mapNode->getLocalZOrder() + 10);
    // The white layer lies above the calm sea, so the picture is swapped while the screen is fully
    // white. The fight is held after 2 seconds, the sea appears at 3.5, and the white has faded by
    // 4.7.
    flash->runAction(act::sequence(
        act::delay(2), [this] { holdFight(*this); }, act::fadeIn(1), act::delay(0.5f),
        act::targeted(calmSea, act::show()), act::fadeOut(1.2f), act::removeSelf(), [this] { ocopusEndWin(); }));
}
