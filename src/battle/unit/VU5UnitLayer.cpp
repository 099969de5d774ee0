/*
 * Builds a unit from its type's definition and answers the basic questions about its levels, side
 * and battle. Both create functions end in initWithType, which copies the definition, puts on the
 * equipment, fills hit points, adds the hidden child nodes and enters the unit with its side. What
 * a unit learns of the fight passes through battle(), which is null for display units, so the
 * helpers built on it fall back to null, an empty list, false or a speed of 1. Timers are started
 * separately with logicThreadStart.
 */
#include "battle/CurrentBattle.h"
#include "battle/unit/UnitWorld.h"
#include "framework/widgets/VU5ProgressTime.h"
#include "model/roster/VU5TowerInfo.h"

namespace {

constexpr Size NodeSize{100, 100};
constexpr int BarOrder = 100;
constexpr float EnergyBarThickness = 0.6f;

/// A whole number from lowest to highest, both included.
float drawBetween(int lowest, int highest) {
    // The + 1 brings the highest value within reach: 1300 to 1700 asks for a number below 401.
    return lowest + VU5Dice::below(highest - lowest + 1);
}

// Nodes made here become children of the unit but stay invisible until other code shows them.
template <typename T>
T* addHidden(VU5UnitLayer& unit, T* node, Point position, int zOrder) {
    node->setPosition(position);
    node->setVisible(false);
    unit.addChild(node, zOrder);
    return node;
}

void addShadow(VU5UnitLayer& unit) {
    // Must run before addOffensiveMark, which places its mark at shadowPosition.
    unit.initShadowPosition();
    unit.shadow = addHidden(unit, make<Sprite>("shadow.png"), {NodeSize.width / 2, 14}, -2);
    unit.shadow->setOpacity(160);
}

void addBars(VU5UnitLayer& unit) {
    const Point barPlace = unit.getProgressPosition();
    const auto colour = unit.side ? VU5ProgressTime::Green : VU5ProgressTime::Red;
    unit.hpBar = addHidden(unit, VU5ProgressTime::createProgress(colour, false), barPlace, BarOrder);

    auto* back = make<Sprite>("progressBg.png");
    // The energy bar hangs below the health bar by the height of its own background; the armour
    // bar sits 30 above.
    const Point energyPlace = barPlace - Point{0, back->getContentSize().height};
    unit.energyBarBack = addHidden(unit, back, energyPlace, BarOrder);
    unit.energyBar = addHidden(unit, make<ProgressNode>("progressOrange.png"), energyPlace, BarOrder);
    unit.energyBar->setType(ProgressNode::Type::Bar);
    // Midpoint 0 with a change rate of {1, 0} makes the bar grow from its left end, in width only.
    unit.energyBar->setMidpoint({0, 0});
    unit.energyBar->setBarChangeRate({1, 0});
    unit.energyIcon = addHidden(unit, make<Sprite>("energy_1.png"), energyPlace, BarOrder + 1);
    for (Node* part : std::initializer_list<Node*>{unit.energyBarBack, unit.energyBar, unit.energyIcon})
        part->setScaleY(EnergyBarThickness);

    unit.armourBar = addHidden(unit, VU5ProgressTime::createProgress(VU5ProgressTime::Blue, false),
                               barPlace + Point{0, 30}, BarOrder);
}

void addOffensiveMark(VU5UnitLayer& unit) {
    auto* ring = make<Sprite>("offensiveEffect1.png");
    auto* glow = make<Sprite>("offensiveEffect2.png");
    auto* mark = make<Node>();
    mark->setContentSize(ring->getContentSize());
    mark->setAnchorPoint(CentreAnchor);
    // Flattens the mark so that it seems to lie on the ground: a ring of 100 by 100 shows as 50 by
    // 20.
    mark->setScale(0.5f, 0.2f);
    for (Sprite* part : {ring, glow})
        part->setPosition(mark->getContentSize().centre());
    mark->addChild(ring);
    mark->addChild(glow, -1);
    unit.offensiveMark = addHidden(unit, mark, unit.shadowPosition, -1);
}

/// The mark only turns while it shows, which spares every other unit four endless actions.
void animateOffensiveMark(Node& mark) {
    const std::vector<Node*> parts = mark.getChildren();
    for (Node* part : parts)
        part->runAction(act::repeatForever(act::rotateBy(2, 360)));
    // front() and back() count on the ring and the glow that addOffensiveMark put in; a mark
    // without children would break here.
    parts.front()->runAction(act::repeatForever(act::sequence(act::fadeOut(1), act::fadeIn(1))));
    parts.back()->runAction(
        act::repeatForever(act::sequence(act::tintTo(1, Color::Red), act::tintTo(1, Color::White))));
}

void addLabels(VU5UnitLayer& unit) {
    unit.demageLabel = addHidden(unit, make<Label>("0", "font.ttf", 28), NodeSize.centre(), 20);
    unit.infoLabel =
        addHidden(unit, make<Label>("", "font.ttf", 22), {NodeSize.width / 2, unit.getUnitHeight() / 2}, 800);
}

/// Enters a new unit into the totals and the lists by kind of its side.
void registerWithSide(VU5UnitLayer& unit, VU5BattleData& side) {
    // Adds the hit points the unit has at this moment, so hp must be filled before the unit is
    // registered.
    side.addUnitHpCount(unit.hp);
    if (unit.isUndead())
        ++side.undeadCount;
    switch (unit.getType()) {
    case unit::SoulMage: side.hasSoulMage = true; break;
    case unit::BloodWolf: side.bloodWolves.addOnce(&unit); break;
    case unit::TreeDruid: side.treeDruids.addOnce(&unit); break;
    case unit::TreePriest: side.treePriests.addOnce(&unit); break;
    case unit::DreadLord: side.dreadLords.addOnce(&unit); break;
    case unit::Siren: side.sirens.addOnce(&unit); break;
    case unit::Ghoul: side.ghouls.addOnce(&unit); break;
    case unit::LifeStealer: side.lifeStealers.addOnce(&unit); break;
    }
}

// The shared empty list lets callers get a reference even without a side. Otherwise they hold the
// side's live list and see units join or leave it.
const UnitList& unitsOf(const VU5BattleData* side) {
    static const UnitList nobody;
    return side ? side->units : nobody;
}

} // namespace

// Each unit draws its own waits, so units of one kind that are created together need not act in
// step.
VU5UnitLayer::VU5UnitLayer() {
    flyGearCountdown = drawBetween(1300, 1700);
    grenadeCountdown = drawBetween(1000, 1400);
    frostRingLimit = drawBetween(700, 1200);
    snowBallLimit = drawBetween(800, 1200);
    iceSealCount = drawBetween(4500, 5500);
    iceStormLimit = drawBetween(1600, 2000);
    callSoldierLimit = drawBetween(3500, 3999);
    hotWarLimit = drawBetween(3000, 3500);
    burningEarthLimit = drawBetween(4000, 4500);
}

VU5UnitLayer* VU5UnitLayer::create(int type, int level, int power, bool side, bool isMonster,
                                   const ItemRecords& equips) {
    auto* unit = make<VU5UnitLayer>();
    return unit->initWithType(type, level, power, equips, side, isMonster) ? unit : nullptr;
}

VU5UnitLayer* VU5UnitLayer::createForDisplay(int type, int level, int power, const ItemRecords& equips) {
    auto* unit = make<VU5UnitLayer>();
    // Has to be set before initWithType: battle() checks it, and without it the figure would be
    // registered with a side of a running battle.
    unit->isDisplay = true;
    return unit->initWithType(type, level, power, equips, OwnSide, false) ? unit : nullptr;
}

bool VU5UnitLayer::initWithType(int type, int newLevel, int newPower, const ItemRecords& equips, bool ofSide,
                                bool monster) {
    const VU5UnitModel* definition = global().getModel(type);
    if (!definition)
        return false;
    setContentSize(NodeSize);
    setAnchorPoint({0.5f, 0});
    side = originalSide = ofSide;
    level = newLevel;
    power = newPower;
    isMonster = monster;
    // The model comes first, since getType and getGiftLevel read it. The equipment follows before
    // the maximum hit points are asked for.
    model.copyFromModel(*definition);
    if (!equips.empty())
        equipManager.setEquips(equips, type, getGiftLevel());

    hp = static_cast<int>(getHpMax());
    if (!isDisplay) {
        armour = static_cast<int>(getApMax());
        // The action counter starts half full: with an interval of 200 it begins at 100.
        actionCount = static_cast<int>(getActionMaxBasic() * 0.5f);
    }
    maxGrade = VU5TowerInfo::getTowerMaxGrade(type);
    if (isBetween(type, unit::ChimeraDragon, unit::ChimeraLion))
        headRestTime = type == unit::ChimeraGoat ? drawBetween(2500, 3000) : drawBetween(2000, 2500);

    initImage();
    initEffect();
    initUpInfo();
    initTechProper();
    initBuff();
    addShadow(*this);
    addBars(*this);
    addOffensiveMark(*this);
    addLabels(*this);
    initProper();

    // Display units have no side record and are left out. For the others, hit points and type are
    // settled by now.
    if (VU5BattleData* data = ownData())
        registerWithSide(*this, *data);
    // These four kinds remember the type they began with. For the rest originType is left alone,
    // and getOriginType falls back to the current type at -1.
    if (isType(unit::CateranArmour, unit::GangArmour, unit::SkeletonHelmeted, unit::SkeletonShielded))
        originType = type;
    return true;
}

void VU5UnitLayer::reset() {
    hp = static_cast<int>(getHpMax());
    armour = static_cast<int>(getApMax());
}

int VU5UnitLayer::getGiftLevel() const {
    // One less than the level, or the level itself with the bonus. With a maximum level of 5,
    // level 3 gives 2, or 3 with the bonus, while level 5 gives 4 either way.
    return std::clamp(giftBonus() ? level : level - 1, 0, VU5UnitModel::getMaxLevel(getType()) - 1);
}

int VU5UnitLayer::getLevelFromData(int type) const {
    if (isMonster)
        return 0;
    const VU5BattleData* data = ownData();
    // In a battle the side's own record answers, which may differ from the player's; towerInfo()
    // serves where there is no battle.
    return data ? data->getGiftLevel(type) : towerInfo().getGiftLevel(type);
}

int VU5UnitLayer::getCost(int type) {
    const VU5UnitModel* definition = global().getModel(type);
    return definition ? definition->getCost() : 0;
}

int VU5UnitLayer::getBonfireType() const {
    // Each 30 points of heat are one step: 75 gives 2, and from 90 upwards it stays at 3.
    return std::clamp(fireHeat / 30, 0, 3);
}

// A link takes precedence over a guard. If the link leads to a chimera and the chosen monster is
// one of its heads, that head is returned instead of the body. A guard counts only while alive;
// otherwise the unit stands for itself.
VU5UnitLayer* VU5UnitLayer::getRealUnit() {
    if (linkedUnit) {
        VU5UnitLayer* picked = battle() ? battle()->chosenMonster.get() : nullptr;
        const bool headIsPicked = linkedUnit->isType(unit::Chimera) && picked && picked->chimeraHead;
        return headIsPicked ? picked : linkedUnit.get();
    }
    VU5UnitLayer* guard = getGuarder();
    return guard && !guard->isDead() ? guard : this;
}

void VU5UnitLayer::setOffensive(bool shown) {
    // The mark's visibility is the only record of this state. Returning early keeps a repeated
    // call from restarting the animation.
    if (shown == isOffensive())
        return;
    offensiveMark->setVisible(shown);
    for (Node* part : offensiveMark->getChildren())
        part->stopAllActions();
    if (shown)
        animateOffensiveMark(*offensiveMark);
}

bool VU5UnitLayer::isOffensive() const {
    return offensiveMark->isVisible();
}

VU5BattleLayer* VU5UnitLayer::battle() const {
    return isDisplay ? nullptr : currentBattle();
}

VU5BattleData* VU5UnitLayer::ownData() const {
    const VU5BattleLayer* layer = battle();
    return layer ? layer->getBattleData(side) : nullptr;
}

VU5BattleData* VU5UnitLayer::enemyData() const {
    const VU5BattleLayer* layer = battle();
    return layer ? layer->getBattleData(!side) : nullptr;
}

const UnitList& VU5UnitLayer::friends() const {
    return unitsOf(ownData());
}

const UnitList& VU5UnitLayer::enemies() const {
    return unitsOf(enemyData());
}

float VU5UnitLayer::gameSpeed() const {
    const VU5BattleLayer* layer = battle();
    return layer ? layer->getShift() : 1;
}

bool VU5UnitLayer::inPvp() const {
    const VU5BattleLayer* layer = battle();
    return layer && layer->isPvp();
}

bool VU5UnitLayer::inDungeon() const {
    const VU5BattleLayer* layer = battle();
    return layer && layer->mode == battleMode::Dungeon;
}

bool VU5UnitLayer::isFlipped() const {
    return image && image->isFlippedX();
}

void VU5UnitLayer::stopActionsAndAnimation() {
    stopAllActions();
    stopAnimate();
}

void VU5UnitLayer::logicThreadStart() {
    schedule(&VU5UnitLayer::logicThread, 1);
    schedule(&VU5UnitLayer::logicThreadTen, 0.1f);
    schedule(&VU5UnitLayer::logicThreadTenForDungeon, 0.1f);
    schedule(&VU5UnitLayer::logicThreadHundred, 0.01f);
}

void VU5UnitLayer::logicThreadStop() {
    // This list must match the timers of logicThreadStart, or one that is missing here would go on
    // ticking.
    for (auto timer : {&VU5UnitLayer::logicThread, &VU5UnitLayer::logicThreadTen,
                       &VU5UnitLayer::logicThreadTenForDungeon, &VU5UnitLayer::logicThreadHundred})
        unschedule(timer);
}

// The four logic timers are not among these, so halting a unit entirely takes logicThreadStop as
// well.
void VU5UnitLayer::stopAllThread() {
    for (auto timer : {&VU5UnitLayer::bucketThread, &VU5UnitLayer::repairThread, &VU5UnitLayer::bombTimeThread,
                       &VU5UnitLayer::throwBombThread, &VU5UnitLayer::rebornThread, &VU5UnitLayer::movingThread})
        unschedule(timer);
}
