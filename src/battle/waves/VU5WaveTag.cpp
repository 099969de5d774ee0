/*
 * Draws the button for the next wave, runs its countdown and warns of a tower the player lacks.
 * describe reads the wave once and stores what it demands in three marks, which copyMarksFrom can
 * hand to another tag. After start, loop advances the ring and compares the marks with the
 * player's towers again and again, so the warning goes away once the right tower stands. The tag
 * does not call the wave itself: its owner has to ask isStop.
 */
#include "battle/waves/VU5WaveTag.h"

#include "battle/waves/WaveWorld.h"

namespace {

bool isStealthy(int type) {
    const VU5UnitModel* model = global().getModel(type);
    return model && model->isSneak();
}

// A mixed wave is judged by its model number alone, other waves by their main and interval kinds.
bool bringsStealth(const VU5Wave& wave) {
    if (wave.mixed)
        return isBetween(wave.modelType, 1, 6) || isOneOf(wave.modelType, 12, 13);
    return isStealthy(wave.monsterType) || (wave.hasInterval && isStealthy(wave.intervalType));
}

/// Whether the first, the middle or the last monster is of a kind.
bool features(const VU5Wave& wave, int type) {
    return (wave.hasFirst && wave.firstType == type) || (wave.hasMiddle && wave.middleType == type) ||
           (wave.hasLast && wave.lastType == type);
}

bool bringsChargers(const VU5Wave& wave) {
    return std::ranges::any_of(std::array{unit::SkeletonPrisoner, unit::SkeletonKnight}, [&](int type) {
        return features(wave, type) || (wave.hasInterval && wave.intervalType == type);
    });
}

bool bringsArmour(const VU5Wave& wave) {
    const std::array types{wave.monsterType, wave.firstType, wave.lastType, wave.middleType, wave.intervalType};
    return std::ranges::any_of(types, [](int type) {
        return isOneOf(type, unit::CateranArmour, unit::GangArmour, unit::SkeletonHelmeted, unit::SkeletonShielded,
                       unit::Exploder, unit::TreePurple, unit::BlueSailor);
    });
}

/// The picture of the tower that the player lacks, or null.
const char* missingAnswer(const VU5WaveTag& tag, const VU5BattleLayer& battle) {
    // In these lessons the marks are not consulted: stage 0 gives no warning, and stage 1 gives
    // one in wave 3.
    if (battle.isTeachBattle && battle.chapter == chapters::Bandits && battle.stage <= 1)
        return battle.stage == 1 && battle.getWave() == 3 ? "waveLack4.png" : nullptr;
    const VU5BattleData& side = *battle.ownSide;
    // One sign has room for one warning, so the order of these tests is their priority: charge,
    // then stealth, then armour.
    if (tag.lackCharge && side.guardKindCount < 1)
        return "waveLack1.png";
    if (tag.lackStealth && side.seerKindCount < 1)
        return "waveLack2.png";
    if (tag.lackArmour && side.breakerKindCount < 1)
        return "waveLack3.png";
    return nullptr;
}

} // namespace

VU5WaveTag::VU5WaveTag() {
    setContentSize({100, 100});
    setAnchorPoint(CentreAnchor);
    setScale(0.8f);
    // Centres a part, shifted sideways by the offset. The tag holds the parts as its children,
    // while the fields keep weak links to them.
    const auto addPart = [this]<class Part>(Part* part, int zOrder, float offset = 0) {
        part->setPosition(getContentSize().centre() + Point{offset, 0});
        addChild(part, zOrder);
        return part;
    };
    typeIcon = addPart(make<Sprite>("waveType0.png"), 4);
    addPart(make<Sprite>("waveTagBg2.png"), 0);
    addPart(make<Sprite>("waveTagBg1.png"), 2);
    // The ring lies between the two backgrounds, at 0 and 2.
    ring = addPart(make<ProgressNode>("waveTagRed.png"), 1);
    lackSign = addPart(make<Sprite>("waveLack1.png"), 2, 80);
    lackSign->setVisible(false);
}

void VU5WaveTag::describe(const VU5Wave& wave, bool marksBoss) {
    lackStealth = bringsStealth(wave);
    lackCharge = bringsChargers(wave);
    lackArmour = bringsArmour(wave);
    // The icon shows one trait, with the boss before the joker and the joker before stealth, while
    // the marks above are noted in any case. A wave with none of these leaves the picture as it
    // was.
    if (wave.finalBoss && marksBoss)
        showBossIcon();
    else if (features(wave, unit::Joker))
        typeIcon->setTexture("waveType3.png");
    else if (lackStealth)
        showStealthIcon();
}

// The icon and the countdown are not copied.
void VU5WaveTag::copyMarksFrom(const VU5WaveTag& other) {
    opening = other.opening;
    lackStealth = other.lackStealth;
    lackCharge = other.lackCharge;
    lackArmour = other.lackArmour;
}

void VU5WaveTag::start() {
    schedule(&VU5WaveTag::loop, 0.1f);
    runAction(act::repeatForever(act::sequence(act::scaleTo(0.5f, 0.9f), act::scaleTo(0.5f, 0.7f))));
}

// Halts the countdown and the warnings; the pulse is an action of its own and goes on.
void VU5WaveTag::stop() {
    unschedule(&VU5WaveTag::loop);
}

void VU5WaveTag::loop() {
    const VU5BattleLayer* battle = currentBattle();
    if (battle && !opening) {
        countdownTick += battle->speed;
        // The ring fills as time passes: at tick 75 of 300 the rate is 0.75 and the ring stands at
        // 25 percent.
        ring->setPercentage((1 - getRate()) * 100);
    }
    showLack();
}

bool VU5WaveTag::isStop() const {
    // A speed above 1 can step over the exact end, hence the comparison with at least tickMax.
    return countdownTick >= tickMax;
}

float VU5WaveTag::getRate() const {
    // The cast comes before the division, which would otherwise drop the fraction. A countdown of
    // length 0 counts as run out.
    return tickMax > 0 ? static_cast<float>(tickMax - countdownTick) / tickMax : 0;
}

void VU5WaveTag::showLack() {
    const VU5BattleLayer* battle = currentBattle();
    if (!battle || battle->mode == battleMode::Dungeon)
        return;
    const char* picture = missingAnswer(*this, *battle);
    // A null picture hides the sign.
    lackSign->setVisible(picture);
    if (picture)
        lackSign->setTexture(picture);
}
