/*
 * Draws a trap cell, works out its strength and shows chains to units. turnTo sets the kind that
 * the tag, the strength and the animation depend on. trapEventAnimate ends by reporting to the
 * cell, which must be set by then. The chains share one tick and one stop timer.
 */
#include "battle/stage/VU5Trap.h"

#include "battle/effects/Effect.h"
#include "battle/stage/Stage.h"

namespace {

struct TrapModel {
    const char* tag;
    int basicHp;
};

/// By trapKind.
constexpr TrapModel trapModels[] = {
    {"trapTag_stone", 1500}, {"trapTag_chain", 200}, {"trapTag_spine", 300},
    {"trapTag_cave", 2000},  {"trapTag_fire", 500},  {"trapTag_tar", 150},
};

const char* basePicture() {
    constexpr int SunkenTrapsMap = 74;
    return currentBattle()->mapId == SunkenTrapsMap ? "downTrap.png" : "upTrap.png";
}

} // namespace

VU5Trap::VU5Trap() {
    setContentSize({CellSize, CellSize});
    setAnchorPoint(CentreAnchor);
    baseSprite = attachSprite(*this, basePicture(), {}, 0, {});
    baseSprite->setScale(0.98f);
    tagSprite = attachSprite(*this, "trapTag_spine.png", {50, 30}, 0, BottomAnchor);
    tagSprite->setVisible(false);
}

void VU5Trap::turnTo(int newKind) {
    constexpr float DropTime = 0.1f;
    kind = newKind;
    // A tag still waiting to appear from an earlier call must not show up after this change.
    tagSprite->stopAllActions();
    tagSprite->setVisible(false);
    if (kind == trapKind::None)
        return;
    VU5BattleLayer& battle = *currentBattle();
    const std::string tag = trapModels[kind].tag;
    tagSprite->setTexture(tag + ".png");
    tagSprite->runAction(act::sequence(act::delay(battle.scaled(DropTime)), act::show()));
    // The effect falls from 110 to 30 above the trap in the time that the tag is delayed, so the
    // tag appears as it lands.
    Effect{battle, tag}.play(getPosition() + Point{0, 110}, act::moveBy(battle.scaled(DropTime), {0, -80}));
}

int VU5Trap::getTrapHpBasic() const {
    return kind == trapKind::None ? 0 : trapModels[kind].basicHp;
}

float VU5Trap::getTrapHpMax() const {
    return getTrapHpBasic() * currentBattle()->getCurrentWavePower();
}

void VU5Trap::trapEventAnimate(float seconds, float holdSeconds, float speed) {
    if (!isOneOf(kind, trapKind::Cave, trapKind::Tar))
        return;
    tagSprite->setVisible(false);
    Action* opening =
        kind == trapKind::Cave ? playFrames("trapCave", 6, seconds / speed) : playFrames("trapTar", 8, seconds / speed);
    baseSprite->runAction(act::sequence(opening, act::delay(holdSeconds / speed), [this] {
        baseSprite->setTexture(basePicture());
        // Reads the kind again, since turnTo may have changed it during the animation.
        tagSprite->setVisible(kind != trapKind::None);
        cell->trapLauchEnd();
    }));
}

void VU5Trap::chain(VU5UnitLayer* unit, float seconds) {
    chains.push_back({currentBattle()->addMapSprite("trapChainEffect.png", getPosition(), 0, {0, 0.5f}), unit});
    chainsThread();
    schedule(&VU5Trap::chainsThread, 0.01f);
    // Restarting the timer makes all chains end together: one of 3 s, joined after 2 s by another
    // of 3 s, lasts until 5 s.
    unschedule(&VU5Trap::stopChainAfterTime);
    scheduleOnce(&VU5Trap::stopChainAfterTime, seconds);
}

void VU5Trap::chainsThread() {
    for (const auto& [picture, unit] : chains) {
        // If only the unit is gone, its chain stays as last drawn until the timer ends.
        if (!picture || !unit)
            continue;
        picture->setLocalZOrder(unit->getLocalZOrder() - 1);
        // The content size ignores the scale, so a unit 300 away and a picture 150 wide give 2 on
        // every tick.
        picture->setScaleX(getPosition().distance(unit->getUnitCenter()) / picture->getContentSize().width);
        pointAt(*picture, unit->getUnitCenter());
    }
}

void VU5Trap::stopChainAfterTime() {
    unschedule(&VU5Trap::chainsThread);
    cleanChains();
}

void VU5Trap::cleanChains() {
    for (Chain& chain : chains)
        discard(chain.picture);
    chains.clear();
}
