/*
 * Gives healing and shields, and a few area effects that go with them. A heal chain starts in
 * fireHealChain, which settles the amount and the starting point, and goes on as a link that is
 * told how many hops it has; getNextTargetToHealChain finds the neediest ally in reach. Shields
 * are all made by giveShield, which keeps one per holder, and the callers then mark whose shield
 * it is. The remaining methods act on every unit of a side within a radius.
 */
#include "battle/casters/Casting.h"
#include "battle/effects/VU5Chain.h"
#include "battle/records/VU5Shield.h"

using namespace casting;

namespace {

constexpr float ChainLinkLength = 200;

// The old shield is dismissed before the new one is set, so a holder never has two. Points are cut
// to a whole number, 149.8 to 149, and start at their maximum.
VU5Shield* giveShield(VU5UnitLayer* holder, float points) {
    if (holder->shield)
        holder->dismissShield();
    auto* shield = make<VU5Shield>();
    shield->holder = holder;
    shield->points = shield->maxPoints = static_cast<int>(points);
    holder->shield = shield;
    VU5Sound::playOtherEffect(sound::HolyShield);
    return shield;
}

// The gifts add up as the level rises: level 6 has the crit guard, the burst and, in PvP, the
// refund. The burst copies the shield's points, so giveShield must have filled them in before.
void addSeerGifts(VU5Shield& shield, int giftLevel, bool pvp, bool ultra) {
    shield.critGuard = giftLevel > 2;
    shield.refundEnergy = giftLevel > 4 && pvp;
    if (giftLevel > 5) {
        shield.breakBurst = true;
        shield.burstDamage = shield.points;
        shield.burstRadius = 120;
    }
    if (giftLevel > 6 && ultra) {
        shield.healAmount = 300;
        shield.healInterval = 3;
        shield.healTime = 60;
    }
    if (giftLevel > 9)
        shield.actionBonus += 20;
}

} // namespace

void VU5BattleLayer::fireHealChain(VU5UnitLayer* healer, VU5UnitLayer* target) {
    VU5Sound::playOtherEffect(sound::HealChain);
    healer->addEnergy(healer->getEnergyHeal());
    Point from = healer->getUnitCenter();
    float heal = healer->getCurePoint();
    // Only healers other than the Shaman turn and swing. A Shaman with a totem heals with the
    // totem's amount and starts the chain there; one without a totem uses its own amount and its
    // own centre.
    if (!healer->isType(unit::Shaman)) {
        healer->attackAnimate(getShift());
        healer->face(target->getUnitCenter());
    } else if (healer->hasCureTotem) {
        heal = healer->cureTotemHeal;
        healer->cureTotemsAttackAnimate();
        if (const Node* totem = healer->partSprite ? healer->partSprite->getParent() : nullptr)
            from = totem->getPosition() + Point{2, 25};
    }
    fireHealChainOnce(from, target, static_cast<int>(heal), static_cast<int>(healer->getHealCrit()), 2,
                      static_cast<int>(healer->getAttackRange()));
    healer->actionCount = 0;
}

void VU5BattleLayer::fireHealChainOnce(Point from, VU5UnitLayer* target, int heal, int crit, int hops, int range) {
    auto* link = make<VU5Chain>();
    link->setPosition(from);
    link->hopRange = range;
    mapNode->addChild(link, mapOrder::Effect);
    // Started only after the link has its range and its place on the map.
    link->start(target, heal, crit, hops);
    link->setRotation(heading(from, target->getUnitCenter()));
    // Stretches the link to span the gap: at a distance of 300 the scale is 300 / 200 = 1.5.
    link->setScaleX(from.distance(target->getUnitCenter()) / ChainLinkLength);
}

// Picks the ally with the lowest share of health, the first one on a tie. The search starts at a
// share of 1 and asks for less, so allies at full health are passed over and the result is null if
// nobody in range is hurt.
VU5UnitLayer* VU5BattleLayer::getNextTargetToHealChain(Point point, int range, bool side, VU5UnitLayer* excluded) {
    VU5UnitLayer* weakest = nullptr;
    float lowestShare = 1;
    for (VU5UnitLayer* ally : getFriendArray(side)) {
        if (ally == excluded || !ally->canBeHealed() || ally->isGhostOrCopy() ||
            (ally->isMachine() && !ally->healableMachine()) || ally->getUnitCenter().distance(point) > range)
            continue;
        // The maximum loses its fraction first, so 150 out of 150.6 counts as full.
        if (const float share = ally->hp / std::trunc(ally->getHpMax()); share < lowestShare) {
            lowestShare = share;
            weakest = ally;
        }
    }
    return weakest;
}

void VU5BattleLayer::fireHolyShield(VU5UnitLayer* caster, VU5UnitLayer* target, bool extra) {
    // An ordinary shield replaces the one this caster gave before, whoever holds it. An extra
    // shield leaves that one alone and is not recorded in givenShield.
    if (!extra && caster->givenShield && caster->givenShield->holder)
        caster->givenShield->holder->dismissShield();
    VU5Shield* shield = giveShield(target, caster->getShieldPoint() + (extra ? caster->shieldBonus : 0));
    target->showHolyShieldEffect();
    if (!extra) {
        shield->caster = caster;
        shield->isCasterShield = true;
        shield->name = caster->model.name;
        caster->givenShield = shield;
    }
    if (caster->isType(unit::Seer))
        addSeerGifts(*shield, caster->getGiftLevel(), isPvp(), extra);
    // Counts the whole points that giveShield has stored.
    caster->statistics.shieldPoints += shield->points;
}

void VU5BattleLayer::fireGlowShield(VU5UnitLayer* caster, VU5UnitLayer* holder, float value, float rate) {
    VU5Shield* shield = giveShield(holder, value);
    shield->isGlowShield = shield->isCasterShield = true;
    shield->caster = caster;
    holder->showGlowShieldEffect();
    // The rate is kept on the holder and not on the shield.
    holder->resetDProper(dproper::GlowShieldDamage, rate);
}

void VU5BattleLayer::fireShield(VU5UnitLayer* caster) {
    const float seconds = scaled(0.25f);
    VU5Aoe* bash = makeRectangle(caster, caster->getUnitCenter(), {200, 200}, 2 * caster->getDemage());
    // The blow and the smoke below wait for the same time.
    keepDormant(bash->carriedBall, seconds);
    aoes.add(bash);
    caster->image->runAction(frames("guard_block", 3, 6, scaled(3 * 0.0625f)));
    later(this, seconds, caster, [this](VU5UnitLayer* guard) {
        shieldSmoke(guard->getPosition() + Point{10, 6}, guard->getLocalZOrder() - 1, false);
    });
}

void VU5BattleLayer::rumHeal(VU5UnitLayer* drinker) {
    const Point from = drinker->getUnitCenter();
    const Point ground = drinker->getPosition() - Point{0, 18};
    // Points and side are copied, so nothing is read from the drinker when the bottle lands. The
    // healing is centred on the drinker's middle at the time of the throw, not on the place where
    // the bottle breaks.
    const auto shatter = [this, from, ground, side = drinker->side] {
        redSmoke(ground, calZorder(ground));
        VU5Sound::playOtherEffect(sound::Potion);
        rumHealer(100, from, side);
    };
    Sprite* bottle = addMapSprite("rum.png", from, mapOrder::Effect);
    bottle->runAction(spin(0.7f));
    // The arc is bent towards a point halfway along in x and 200 above the start.
    bottle->runAction(act::sequence(act::bezierTo(scaled(0.4f), from, {(ground.x + from.x) / 2, from.y + 200}, ground),
                                    shatter, act::removeSelf()));
}

void VU5BattleLayer::rumHealer(float radius, Point point, bool side) {
    for (VU5UnitLayer* ally : getFriendArray(side)) {
        if (ally->getUnitCenter().distance(point) <= radius)
            ally->healThreadStart(15, 10, 0.03f);
    }
}

void VU5BattleLayer::cureless(bool side, Point point, float radius, float strength, float time) {
    for (VU5UnitLayer* foe : getEnemyArray(side)) {
        if (!foe->isDisregard() && foe->getUnitCenter().distance(point) <= radius)
            foe->curelessBy(strength, time);
    }
}
