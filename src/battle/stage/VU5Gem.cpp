/*
 * Puts a gem on the map and lets monsters that touch it take its effect until its time runs out.
 * addGem occupies the cell, if there is one, and starts logicThread, which counts remainTime down,
 * then frees the cell through cleanGem and fades the node away. Meanwhile the cell's canBuild is
 * kept in its gemValue.
 */
#include "battle/stage/VU5Gem.h"

#include "battle/stage/Stage.h"

namespace {

/// By gemType.
constexpr const char* gemNames[] = {"redGem", "greenGem", "yellowGem", "blueGem"};

bool takesGems(const VU5UnitLayer& monster) {
    return !monster.isType(unit::Shell, unit::CrabRed, unit::CrabBlue, unit::CrabGreen, unit::CrabYellow);
}

} // namespace

VU5Gem::VU5Gem() {
    constexpr Point Foot{45, 0};
    setContentSize({90, 60});
    setAnchorPoint(BottomAnchor);
    setCascadeOpacityEnabled(true);
    gemBase = attachSprite(*this, "blackStone.png", Foot, 5, BottomAnchor);
    gemTop = attachSprite(*this, "blackStone.png", Foot, 5, BottomAnchor);
    Sprite* shadow = attachSprite(*this, "shadow.png", Foot, 0);
    shadow->setContentSize({gemTop->getContentSize().width, shadow->getContentSize().height * 0.8f});
}

void VU5Gem::addGem(int kind, Point place, VU5Field* cell) {
    gemType = kind;
    gemCell = cell;
    if (cell) {
        // Only the first gem saves canBuild; one that replaces another would find it already false
        // and save that.
        if (!cell->gem)
            cell->gemValue = cell->canBuild;
        cell->gem = this;
        cell->canBuild = false;
    }
    // With a kind outside the table the black stones from the constructor stay.
    if (kind >= 0 && kind < std::ssize(gemNames)) {
        gemTop->setTexture(fmt::format("{}1.png", gemNames[kind]));
        gemBase->setTexture(fmt::format("{}2.png", gemNames[kind]));
    }
    setPosition(place);
    currentBattle()->mapNode->addChild(this, VU5BattleLayer::calZorder(place));
    schedule(&VU5Gem::logicThread, CellTick);
}

void VU5Gem::cleanGem() {
    // A later gem may have taken the cell over.
    if (!gemCell || gemCell->gem.get() != this)
        return;
    gemCell->gem = nullptr;
    gemCell->canBuild = gemCell->gemValue;
}

// Covers the middle half of the width and the upper half of the height: at (200, 100) and scale 1,
// x 177.5 to 222.5 and y 130 to 160.
Rect VU5Gem::getRect() const {
    const Size half = getContentSize() * (0.5f * getScale());
    return {getPosition() + Point{-half.width / 2, half.height}, half};
}

void VU5Gem::imgAnimate() {
    if (std::exchange(isBlinking, true))
        return;
    const VU5BattleLayer& battle = *currentBattle();
    gemTop->runAction(act::sequence(act::fadeOut(battle.scaled(0.3f)), act::delay(battle.scaled(0.5f)),
                                    act::fadeIn(battle.scaled(0.3f)), [this] { isBlinking = false; }));
}

void VU5Gem::logicThread() {
    const VU5BattleLayer* battle = currentBattle();
    if (!battle)
        return;
    if (remainTime > 0) {
        remainTime -= battle->getShift();
    } else {
        unschedule(&VU5Gem::logicThread);
        // Frees the cell at once, so that it need not wait for the fade.
        cleanGem();
        runAction(act::sequence(act::fadeOut(battle->scaled(1)), act::removeSelf()));
    }
    for (VU5UnitLayer* monster : battle->enemySide->units) {
        if (!takesGems(*monster) || !monster->getRect().intersects(getRect()) || takers.contains(monster))
            continue;
        takers.add(monster);
        monster->processMonsterGem(gemType);
        imgAnimate();
    }
}
