/*
 * Heals one unit, draws the link that leads to it and lets the battle fire the next link, until
 * the hops run out or no target is in range. Each link is a node of its own that removes itself
 * after four steps.
 */
#include "battle/effects/VU5Chain.h"

#include "battle/unit/UnitWorld.h"

namespace {

constexpr Size LinkSize{200, 30};

ProgressNode* addBar(Node& link, Point fixedEnd, float percentage, int zOrder) {
    auto* bar = make<ProgressNode>("chain.png");
    bar->setType(ProgressNode::Type::Bar);
    bar->setBarChangeRate({1, 0});
    bar->setMidpoint(fixedEnd);
    bar->setPercentage(percentage);
    bar->setPosition(LinkSize.centre());
    link.addChild(bar, zOrder);
    return bar;
}

} // namespace

VU5Chain::VU5Chain() {
    setContentSize(LinkSize);
    setAnchorPoint({0, 0.5f});
    growingBar = addBar(*this, {0, 1}, 0, 0);
    // Fixed at the far end, so the link empties from its start, the way the healing went.
    fadingBar = addBar(*this, {1, 1}, 100, 2);
    fadingBar->setVisible(false);
}

void VU5Chain::start(VU5UnitLayer* target, int heal, int crit, int hopsLeft) {
    VU5BattleLayer* battle = currentBattle();
    VU5BattleData* side = battle->getBattleData(target->side);
    const float step = battle->scaled(0.2f);
    target->chainHealed(step, heal, crit);
    side->statistics.chainHealing += heal;

    // Rounded down at each hop: with the talent 100 becomes 75, then 56; without it, 60.
    const int carried = static_cast<int>(heal * (side->gift29L2 ? 0.75 : 0.6));
    // Copies what it needs, so hopRange must be set before start. The target is held weakly, as it
    // may die within the step.
    const auto hop = [=, range = hopRange, from = target->getUnitCenter(), isOwn = target->side,
                      healed = Weak<VU5UnitLayer>{target}] {
        if (hopsLeft <= 0)
            return;
        if (VU5UnitLayer* next = battle->getNextTargetToHealChain(from, range, isOwn, healed))
            battle->fireHealChainOnce(from, next, carried, crit, hopsLeft - 1, range);
    };
    const auto fade = [this, step] {
        fadingBar->setVisible(true);
        fadingBar->runAction(act::progressTo(step, 0));
    };
    growingBar->runAction(act::sequence(act::progressTo(step, 100), hop, act::delay(step), fade, act::hide()));
    runAction(act::sequence(act::delay(4 * step), act::removeSelf()));
}
