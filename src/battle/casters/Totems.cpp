/*
 * Puts up a tower's totems, takes them down again and lets thunder totems strike back at a unit.
 * createTotems builds a node from a pole and a pulsing wave, tags it with its skill id and lists
 * it in the tower's totems. hideTotems depends on those tags to find the matching look and pole.
 * thunderTotemsAttack fires from the towers that checkThunderTotems picks out.
 */
#include "battle/casters/Casting.h"
#include "framework/GrayTool.h"

using namespace casting;

namespace {

struct TotemLook {
    int skillId;
    const char* appearing;
    const char* wave;
    Point place; ///< from the tower
    Point waveOffset;
};

constexpr TotemLook TotemLooks[] = {
    {skill::ChainLightning, "thunderTotemsAppear", "thunderTotemsWave.png", {0, -25}, {0, 13}},
    {skill::HealTotem, "cureTotemsAppear", "cureTotemsWave.png", {37, -16}, {1, 14}},
    {skill::FireTotem, "fireTotemsAppear", "fireTotemsWave.png", {-40, -13}, {0, 12}},
};
constexpr int AppearFrames = 6;
constexpr float AppearSeconds = 0.3f;
/// The pole's tag is its totem's plus this.
constexpr int PoleTagOffset = 100;

// Gives null for a skill that has no totem.
const TotemLook* lookOf(int skillId) {
    const auto* look = std::ranges::find(TotemLooks, skillId, &TotemLook::skillId);
    return look != std::end(TotemLooks) ? look : nullptr;
}

Sprite* makePulse(const VU5BattleLayer& battle, const char* picture) {
    const float spreading = battle.scaled(0.5f);
    const float moment = battle.scaled(0.1f);
    auto* wave = make<Sprite>(picture);
    wave->setVisible(false);
    // One round spreads and fades the wave, then hides it while it shrinks back and regains its
    // opacity, so the return is not seen. It takes 0.5 + 0.1 + 0.1 = 0.7 before scaling.
    wave->runAction(act::repeatForever(
        act::sequence(act::spawn(act::scaleTo(spreading, 1.2f), act::fadeOut(spreading)), act::hide(),
                      act::delay(moment), act::spawn(act::scaleTo(moment, 0.1f), act::fadeIn(moment)), act::show())));
    return wave;
}

} // namespace

void VU5BattleLayer::createTotems(VU5UnitLayer* tower, int skillId) {
    const TotemLook* look = lookOf(skillId);
    // A tower holds at most as many totems as there are looks, which is three.
    if (!look || tower->totems.size() >= std::ssize(TotemLooks))
        return;
    tower->attackAnimate(getShift());

    auto* pole = make<Sprite>(fmt::format("{}1.png", look->appearing));
    const Point foot{pole->getContentSize().width / 2, 0};
    pole->setAnchorPoint({0.5f, 0});
    pole->setPosition(foot);
    if (tower->isAvatar)
        tower->side == OwnSide ? GrayTool::setBlue(pole, true) : GrayTool::setRed(pole, true);
    if (skillId == skill::HealTotem)
        tower->partSprite = pole;
    Sprite* wave = makePulse(*this, look->wave);
    wave->setPosition(foot + look->waveOffset);
    // The wave is first shown once the pole has finished appearing.
    pole->runAction(act::sequence(frames(look->appearing, 1, AppearFrames, scaled(AppearSeconds)),
                                  act::targeted(wave, act::show())));

    auto* totem = make<Node>();
    totem->setContentSize(pole->getContentSize());
    totem->setAnchorPoint({0.5f, 0});
    // The position now refers to the node's lower left corner and not to its anchor, and the
    // places in TotemLooks are measured to that corner.
    totem->setIgnoreAnchorPointForPosition(true);
    totem->setPosition(tower->getPosition() + look->place);
    totem->addChild(pole, 10, skillId + PoleTagOffset);
    totem->addChild(wave, 5);
    mapNode->addChild(totem, calZorder(totem->getPosition()) - 10, skillId);
    tower->totems.add(totem);
}

void VU5BattleLayer::hideTotems(VU5UnitLayer* tower) {
    const float seconds = scaled(AppearSeconds);
    for (Node* totem : tower->totems) {
        // The look is not tested for null because createTotems lists only totems tagged with a
        // skill that has one.
        const char* name = lookOf(totem->getTag())->appearing;
        totem->getChildByTag(totem->getTag() + PoleTagOffset)
            ->runAction(
                act::sequence(VU5Animate::opAnimateWithSprite(name, AppearFrames, 1, seconds, false), act::hide()));
        totem->runAction(act::sequence(act::delay(seconds), act::removeSelf()));
    }
    // The list is emptied at once, while the nodes stay on the map until their actions end.
    tower->totems.clear();
}

UnitList VU5BattleLayer::checkThunderTotems(VU5UnitLayer* unit) {
    return getEnemyArray(unit->side).filter([unit](const VU5UnitLayer* tower) {
        // The range is asked of the tower, so its reach counts and not the unit's. A tower that is
        // dead, moving to a cell or in need of light it lacks does not answer.
        return tower->isType(unit::WitchDoctor, unit::Shaman) && !tower->isDead() && !tower->movingToCell &&
               (!tower->visibleOnlyWhenLit || tower->litUp) && tower->isInRange(unit, actionMode::Ranged);
    });
}

// The unit given is the one being struck, and each tower found acts as the attacker.
void VU5BattleLayer::thunderTotemsAttack(VU5UnitLayer* unit) {
    for (VU5UnitLayer* tower : checkThunderTotems(unit))
        fireLightingChain(tower, unit);
}
