/*
 * Calls a hero's dragons, moves them and carries out their row attacks; it also covers a hero's
 * rise into the sky and landing, and the magics a crystal dragon learns. A row attack first picks
 * the row with the most enemies, then the side to start from, and leaves the strike to the battle.
 * Landing and blinking read a point stored on the unit, which must be set beforehand.
 */
#include "app/ids/ItemIds.h"
#include "battle/unit/kinds/Kinds.h"
#include "util/CsvTools.h"

using namespace kinds;

namespace {

constexpr float LaneEnd = 1136;
constexpr int LearnedText = 311;
constexpr int FirstMagicNameText = 1460;
constexpr int AllMagicsLearnedText = 1465;

constexpr struct {
    int contract;
    int dragon;
} Contracts[] = {
    {item::WhiteContract, unit::WhiteDragon},   {item::FrostContract, unit::FrostDragon},
    {item::ShadowContract, unit::ShadowDragon}, {item::FireContract, unit::FireDragon},
    {item::MagicContract, unit::MagicDragon},
};

/// Whether a dragon sweeps a row from the left.
bool sweepsRightward(const VU5UnitLayer& dragon) {
    // In PvP the side decides the direction. Elsewhere a dragon in the left half of the layer, or
    // exactly in the middle, sweeps to the right.
    return dragon.inPvp() ? dragon.side : dragon.getPositionX() <= dragon.battle()->getContentSize().width / 2;
}

/// The lowest of the rows with the most enemies, or -1 when there is none.
template <typename IsInRow>
int busiestRow(const VU5UnitLayer& dragon, IsInRow isInRow) {
    const VU5Field* lastCell = dragon.battle()->fields.back();
    int busiest = -1;
    int most = 0;
    // Rows are counted from 0 up to, but not including, the last cell's row; without a last cell
    // the result stays -1.
    for (int row = 0; lastCell && row < lastCell->row; ++row) {
        const int count = dragon.enemies().countIf(
            [&](VU5UnitLayer* enemy) { return !enemy->isDisregard() && isInRow(*enemy, row); });
        // The strict comparison keeps the lower row on a tie: counts of 2, 3 and 3 choose row 1.
        if (count > most) {
            most = count;
            busiest = row;
        }
    }
    return busiest;
}

// Adds one fire area at the landing point, credited to the hero's side. It reads dragonPoint when
// it is called, so the point must stay unchanged until the last delayed call.
void shakeLandingPlace(VU5UnitLayer* hero) {
    VU5Aoe* area = hero->createAoe(5);
    area->centre = hero->dragonPoint;
    area->carriedBall->isOwn = hero->side;
    area->carriedBall->hitSoundKind = hitSounds::Fire;
    hero->battle()->aoes.add(area);
}

} // namespace

void VU5UnitLayer::callDragons() {
    std::vector<int> called;
    // A dragon comes when its contract is equipped and its level is above zero. The list is
    // completed before any dragon is created, because the spacing depends on the total.
    for (const auto& [contract, dragon] : Contracts) {
        if (equipManager.isEquipOn(contract) && ownData()->getDragonLevel(dragon) > 0)
            called.push_back(dragon);
    }
    int place = 0;
    for (int dragon : called)
        battle()->createDragon(this, dragon, getDragonOriginPosition(std::ssize(called), ++place, getPosition()));
}

Point VU5UnitLayer::getDragonOriginPosition(int count, int index, Point centre) {
    // Spreads the dragons evenly on a circle of radius 100, with index starting at 1. Of four
    // dragons the first stands at 90 degrees and the last at 360. The lower bound of 1 avoids
    // dividing by zero.
    const float angle = toRadians(360.0f / std::max(count, 1) * index);
    return centre + Point{std::cos(angle), std::sin(angle)} * 100;
}

VU5UnitLayer* VU5UnitLayer::getDragon(int type) const {
    return pets.findIf([type](VU5UnitLayer* dragon) { return dragon->isType(type); });
}

// Turns the unit first, even if it is no dragon or cannot move; the move itself needs a dragon
// with positive speed, which also keeps the division valid.
void VU5UnitLayer::dragonMoveTo(Point point) {
    face(point);
    if (!isDragon() || getSpeed() <= 0)
        return;
    // A distance of 300 at speed 100 and game speed 2 takes 1.5 seconds.
    const float seconds = getPosition().distance(point) / (getSpeed() * gameSpeed());
    // The dragon counts as stunned during the flight, and actionAfterTime is scheduled for the
    // moment it arrives.
    stunned = true;
    runAction(act::moveTo(seconds, point));
    scheduleOnce(&VU5UnitLayer::actionAfterTime, seconds);
}

void VU5UnitLayer::dragonBreathAnimate(float speed) {
    image->runAction(loopFrames(getImageName() + "_breath", 6, 0.5f / speed)->setTag(unitTag::Pose));
}

void VU5UnitLayer::dragonCharge() {
    // Each row is a band of 96 units out of 100, both ends included: y 250 falls in row 2, while y
    // 297 falls in none.
    const int row = busiestRow(*this, [](const VU5UnitLayer& enemy, int band) {
        return enemy.getPositionY() >= 100 * band && enemy.getPositionY() <= 100 * band + 95;
    });
    if (row < 0)
        return;
    const bool rightward = sweepsRightward(*this);
    battle()->fireRedDragonCharge(this, {rightward ? 0 : LaneEnd, 100 * row}, rightward);
}

void VU5UnitLayer::dragonChargeAnimate(float length, bool facingRight, float speed) {
    dragonBreathAnimate(speed);
    VU5Ball* breath = createBallWithType(getDragonChargeBall());
    breath->setHost(this);
    breath->setLifetime(length * 100);
    breath->image->setFlippedX(!facingRight);
    // The breath is anchored by its top corner on the dragon's side, so it extends away from the
    // head in the direction of the sweep.
    breath->image->setAnchorPoint({facingRight ? 0 : 1, 1});
    casting::launch(*battle(), breath, getPosition() + getHeadPosition(!facingRight));
}

// Counts rows by the cell an enemy stands in, not by height bands as dragonCharge does. The dragon
// then flies to the edge of that row at twice its speed and fires on arrival.
void VU5UnitLayer::dragonLaser() {
    const int row = busiestRow(*this, [](const VU5UnitLayer& enemy, int wanted) {
        const VU5Field* cell = enemy.getCurrentField();
        return cell && cell->row == wanted;
    });
    if (row < 0 || getSpeed() <= 0)
        return;
    const bool rightward = sweepsRightward(*this);
    // The dragon is placed half its height below the middle of the row. With height 80 and row 2
    // this gives 50 - 40 + 200 = 210, half the height under 250.
    const Point post{rightward ? 0 : LaneEnd, 50 - getUnitHeight() / 2 + 100 * row};
    face(post);
    dragonLasering = true;
    // Clears a move still under way, which would otherwise pull against the flight to the post.
    stopAllActions();
    idleAnimate();
    runAction(act::sequence(act::moveTo(getPosition().distance(post) / (getSpeed() * 2) / gameSpeed(), post),
                            [this, rightward] {
                                face(horizon(rightward));
                                battle()->fireDragonLaser(this);
                            }));
}

void VU5UnitLayer::dragonUp() {
    battle()->ultraRed(getUnitCenter());
    stopAnimate();
    // Strikes still waiting are dropped, since the hero leaves the ground.
    pendingStrikes = 0;
    dragonSky = true;
    image->runAction(playFrames("dragonSword_raise", 6, 0.42f / gameSpeed()));
}

// Starts the descent at once and times the rest on the battle layer. After half a second the burst
// appears and the hero goes idle, and three fire areas follow at 0.5, 0.6 and 0.7 seconds.
void VU5UnitLayer::dragonDown() {
    VU5BattleLayer* layer = battle();
    stopAnimate();
    chopAnimate(gameSpeed(), false);
    face(dragonPoint);
    layer->dragonFromSky(dragonPoint - Point{0, 100}, layer->scaled(0.5f));
    later(layer, layer->scaled(0.5f), this, [layer](VU5UnitLayer* hero) {
        layer->dragonBurst(hero->dragonPoint + Point{0, 30});
        hero->idleAnimate();
    });
    for (float seconds : {0.5f, 0.6f, 0.7f})
        later(layer, layer->scaled(seconds), this, shakeLandingPlace);
}

bool VU5UnitLayer::isReadyToAirBomb() const {
    return isDue(*this, airBombCount, 650);
}

bool VU5UnitLayer::isReadyToFrostCoffin() const {
    return isDue(*this, frostCoffinCount, 1100);
}

bool VU5UnitLayer::isReadyToFireShadowFear() const {
    return isDue(*this, fireShadowFearCount, 1100);
}

bool VU5UnitLayer::isReadyToLavaRoad() const {
    return isDue(*this, lavaRoadCount, lavaRoadLimit);
}

bool VU5UnitLayer::isReadyToDragonBlood() const {
    return isDue(*this, dragonBloodCount, dragonBloodLimit);
}

// ---- The crystal dragon

bool VU5UnitLayer::isLearnMagic(int magic) const {
    // The range check comes first, so an index outside the table gives false instead of reading
    // past it.
    return magic >= 0 && magic < dragonMagic::Count && learnedMagics[magic];
}

bool VU5UnitLayer::isReadyToMagicRune() const {
    return isDue(*this, magicRuneCount, 350);
}

bool VU5UnitLayer::isReadyToMagicRiot() const {
    return isDue(*this, magicRiotCount, 700);
}

bool VU5UnitLayer::isReadyToMagicStorm() const {
    return isDue(*this, magicStormCount, 380);
}

bool VU5UnitLayer::isReadyToMagicBlink() const {
    return isDue(*this, magicBlinkCount, 250);
}

bool VU5UnitLayer::isReadyToTwisteNether() const {
    return isDue(*this, twistNetherCharge, 1400);
}

// Teaches one random magic that is still unknown. The stone is counted even when nothing is left
// to learn; then just a message appears.
void VU5UnitLayer::sorbDevilStone() {
    ++stonesAbsorbed;
    std::vector<int> unknown;
    for (int magic = 0; magic < dragonMagic::Count; ++magic) {
        if (!learnedMagics[magic])
            unknown.push_back(magic);
    }
    if (unknown.empty())
        return battle()->labelShowDefine(getUnitCenter(), allText(AllMagicsLearnedText));
    const int magic = unknown[VU5Dice::below(std::ssize(unknown))];
    learnedMagics[magic] = true;
    // The name texts lie in the order of the magics, so magic 2 uses text 1462.
    battle()->labelShowDefine(getUnitCenter(), formatText(LearnedText, allText(FirstMagicNameText + magic)));
}

void VU5UnitLayer::magicRiotBegin(float time) {
    magicRiotOn = true;
    magicRiotTime = time;
}

void VU5UnitLayer::magicRiotEnd() {
    magicRiotOn = false;
    magicRiotTime = 0;
    idleAnimate();
}

void VU5UnitLayer::magicBlinkThread() {
    stand();
    blinkTo(*this, blinkPoint);
    continueMarch();
}
