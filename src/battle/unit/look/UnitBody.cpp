/*
 * Gives a unit its body: chooses the picture, places and scales it, and answers where the unit's
 * centre, head, face and bars lie. initImage is the starting point; it loads the sheets, creates
 * image and then applies the per-kind tables. Methods such as stopAnimate and scaleBigThread use
 * image unchecked, so initImage has to run before them. A dragon takes its picture prefix, height
 * and head from one row chosen by size, which keeps the three matched. Hit flashes and animation
 * resets both ask wearsTint before they touch the body's colour.
 */
#include "battle/unit/look/Frames.h"
#include "framework/GrayTool.h"
#include "tables/data/Lookup.h"
#include "util/VU5Sound.h"

namespace {

constexpr int UsualHeight = 80;
constexpr float ArmsLength = 80;
// Higher battery levels reuse the picture of level 5.
constexpr int LargestBattery = 5;

struct KindOffset {
    int type;
    Point offset;
};

constexpr KindOffset bodyOffsets[] = {
    {unit::WaterDragon, {0, -30}},    {unit::TreeBaby, {0, 10}},        {unit::SnowBall, {0, 40}},
    {unit::FrostGoddess, {-50, -10}}, {unit::DemonCircle, {0, -25}},    {unit::BillyTheLord, {0, -100}},
    {unit::CallGate, {0, -50}},       {unit::ConveyGate, {0, -50}},     {unit::Devil, {0, -600}},
    {unit::DevilLeftArm, {0, -180}},  {unit::DevilRightArm, {0, -360}},
};

// Here offset holds the horizontal and vertical scale factors, not a distance.
constexpr KindOffset bodyScales[] = {
    {unit::SpiderLittle, {0.5f, 0.5f}}, {unit::SpiderToxin, {0.9f, 0.9f}}, {unit::FrostGoddess, {0.55f, 0.55f}},
    {unit::DemonCircle, {0.4f, 0.25f}}, {unit::DemonLord, {1, 1}},
};

constexpr KindOffset shadowOffsets[] = {
    {unit::Berserker, {0, 6}},     {unit::Barbarian, {0, 6}},      {unit::Cavalry, {0, 5}},
    {unit::Knight, {0, 5}},        {unit::WoodMachine, {-10, 10}}, {unit::ShakeMachine, {0, 20}},
    {unit::IceMachine, {-10, 10}}, {unit::FireMachine, {-10, 10}}, {unit::Tramcar, {0, 30}},
    {unit::TreeBaby, {3, 14}},
};

// Offsets for an unmirrored unit; getHeadPosition negates x for a mirrored one.
constexpr KindOffset headOffsets[] = {
    {unit::WaterDragon, {-300, 100}}, {unit::Medusa, {-6, 80}},      {unit::ChimeraDragon, {64, 80}},
    {unit::ChimeraGoat, {-68, 54}},   {unit::ChimeraLion, {4, 165}},
};

// Extra height for the bars, added to the usual place in getProgressPosition.
constexpr IdValue barRaises[] = {{unit::SkeletonKnight, 20}, {unit::FishmanBig, 20}, {unit::Medusa, 50}};

// Pairs a kind with the kind whose model it takes over in changeModel.
constexpr IdValue armourLossKinds[] = {
    {unit::CateranArmour, unit::Cateran}, {unit::GangArmour, unit::Gang}, {unit::GangBoss, unit::GangBossBlack}};

struct DragonBuild {
    const char* imagePrefix;
    int height;
    Point head;
};

/// By size.
constexpr DragonBuild dragonBuilds[] = {
    {"", 155, {-30, 75}},    {"m_", 145, {-36, 72}},   {"l_", 180, {-37, 85}},
    {"xl_", 190, {-40, 90}}, {"xxl_", 130, {-62, 60}},
};
// Covers levels 0 to 2. A white dragon of level 3 or 4 falls back to the common table.
constexpr DragonBuild youngWhiteDragonBuilds[] = {{"", 150, {-26, 72}}, {"m_", 140, {-34, 67}}, {"l_", 125, {-45, 60}}};
// Differs from the common row of level 4 only in the head, which sits at 85 instead of 60.
constexpr DragonBuild largestShadowDragonBuild{"xxl_", 130, {-62, 85}};

constexpr const char* pirateImages[] = {"pirateGray", "pirateBrown", "pirateBlue", "pirateRed", "pirateBlack"};

Point offsetOf(std::span<const KindOffset> table, int type) {
    const KindOffset* row = findRow(table, &KindOffset::type, type);
    // A kind without a row gets a zero offset, so callers can add the result without a check.
    return row ? row->offset : Point{};
}

/// Null for anything but a dragon.
const DragonBuild* dragonBuildOf(const VU5UnitLayer& unit) {
    if (!unit.isDragon())
        return nullptr;
    // The special rows are tried before the common table, since that table has a row for the same
    // levels and would hide them.
    if (const DragonBuild* young = rowAt(youngWhiteDragonBuilds, unit.dragonLevel);
        young && unit.isType(unit::WhiteDragon))
        return young;
    if (unit.isType(unit::ShadowDragon) && unit.dragonLevel == 4)
        return &largestShadowDragonBuild;
    return rowAt(dragonBuilds, unit.dragonLevel);
}

std::string firstPicture(const VU5UnitLayer& unit) {
    const std::string name = unit.getImageName();
    switch (unit.getType()) {
    case unit::IceBlock: return "frozen.png";
    case unit::Seed: return "seed.png";
    case unit::Trident: return "trident.png";
    case unit::SpiderNet: return unit.netOnUnit ? name + "_idle1.png" : "spiderNetEffect1.png";
    case unit::TreeBaby: return name + std::to_string(unit.treeStage) + "_1.png";
    // A battery of level 7 is cut to 5 and shows the picture numbered 5.
    case unit::Battery: return name + std::to_string(std::min(unit.batteryLevel, LargestBattery)) + "_idle1.png";
    default: return name + "_idle1.png";
    }
}

// The parts are children of the trunk, not of the unit, so they follow whatever moves or scales
// the trunk.
void addAncientTreeParts(VU5UnitLayer& tree) {
    Sprite& trunk = *tree.image;
    const Point base = trunk.getBoundingBox().size.centre() - Point{5, 55};
    tree.treeHeart = attachSprite(trunk, "treeHeart_idle1.png", base + Point{1, 7}, 0);
    tree.treeHeartBranch = attachSprite(trunk, "treeHeartBranch.png", base, 0);
    tree.treeBranch = attachSprite(trunk, "treeBranch1.png", base + Point{3, 1}, 0);
    tree.treeEye = attachSprite(trunk, "treeFinalBoss_eye.png", base + Point{-5, 61}, 0);
}

/// Whether a state colours the body, so that neither a hit nor a new animation may change its colour.
bool wearsTint(const VU5UnitLayer& unit) {
    // A sneaking monster doesn't count as tinted, so it still flashes when hit.
    return (unit.sneaking && !unit.isMonster) || isFrenziedPet(unit) || unit.bloodthirsty;
}

void flashRed(Node* node) {
    if (!node)
        return;
    // Ending the previous flash by its tag keeps quick hits from running two tints at once, and
    // leaves the node's other actions alone.
    node->stopActionByTag(unitTag::HitFlash);
    node->runAction(
        act::sequence(act::tintTo(0.08f, Color::Red), act::tintTo(0.08f, Color::White))->setTag(unitTag::HitFlash));
}

} // namespace

// The special names are tried first, and each falls through when it doesn't apply: a pirate whose
// level has no coat, for example, ends with the plain model picture.
std::string VU5UnitLayer::getImageName() const {
    if (const auto* coat = rowAt(pirateImages, pirateLevel); coat && isType(unit::Pirate))
        return *coat;
    if (isType(unit::SkeletonMage) && isMonster)
        return "skeletonPriest";
    if (const DragonBuild* build = dragonBuildOf(*this))
        return build->imagePrefix + model.image;
    // ownData may be null, so it is tested before the flag is read.
    const bool secondForm = (isType(unit::Quinta) && ownData() && ownData()->quintaSecondForm) ||
                            (isType(unit::GhostSailor) && ghostMateChanged);
    return secondForm ? model.image + "2" : model.image;
}

// The sheets are loaded before the sprite is made, because firstPicture names a frame that may
// come from them.
void VU5UnitLayer::initImage() {
    if (isType(unit::ShadowSong))
        loadSheet("avengeSoul");
    if (isType(unit::ShadowSong, unit::WatcherCaptain))
        loadSheet(getImageName() + "2");
    if (model.isPlist())
        loadSheet(getImageName());

    image = attachSprite(*this, firstPicture(*this), onAxis(*this, 0), 0, BottomAnchor);
    image->setFlippedX(true);
    image->setTag(global().nextImageTag());
    if (isType(unit::Seed))
        image->setOpacity(200);
    if (isType(unit::TreeFinalBoss))
        addAncientTreeParts(*this);
    // Runs after setFlippedX(true) because it undoes the flip for TreeBaby.
    adjustImagePosition();
    adjustImageScale();
}

void VU5UnitLayer::changeModel() {
    // The model is replaced first: getImageName reads model.image, so the sheet loaded afterwards
    // belongs to the new look.
    if (const IdValue* change = findRow(armourLossKinds, &IdValue::id, getType()))
        model.copyFromModel(*global().getModel(change->value));
    loadSheet(getImageName());
}

void VU5UnitLayer::adjustImagePosition() {
    image->setPosition(onAxis(*this, 0) + offsetOf(bodyOffsets, getType()));
    if (isType(unit::TreeBaby))
        image->setFlippedX(false);
}

void VU5UnitLayer::adjustImageScale() {
    if (const KindOffset* row = findRow(bodyScales, &KindOffset::type, getType()))
        image->setScale(row->offset.x, row->offset.y);
}

Point VU5UnitLayer::initShadowPosition() {
    // Stores the position and returns it in one step.
    return shadowPosition = onAxis(*this, 6) + offsetOf(shadowOffsets, getType());
}

int VU5UnitLayer::getUnitHeight() const {
    const DragonBuild* build = dragonBuildOf(*this);
    return build ? build->height : UsualHeight;
}

Point VU5UnitLayer::getUnitCenter() const {
    // The half is an integer division: the usual 80 gives 40, and a dragon of height 145 gives 72.
    // It uses the height by kind, whereas getCenter uses the node's content size.
    return getPosition() + Point{0, isType(unit::Hedgehog) ? 15 : getUnitHeight() / 2};
}

Point VU5UnitLayer::getCenter() const {
    return getPosition() + Point{0, getContentSize().height / 2};
}

Point VU5UnitLayer::getHeadPosition(bool mirror) const {
    const DragonBuild* build = dragonBuildOf(*this);
    const Point head = build ? build->head : offsetOf(headOffsets, getType());
    // Only x changes sign, so the head keeps its height when mirrored.
    return {mirror ? -head.x : head.x, head.y};
}

Point VU5UnitLayer::getFaceCenter() const {
    return getUnitCenter() + Point{isFlipped() ? -ArmsLength : ArmsLength, 0};
}

Point VU5UnitLayer::getBackPosition() const {
    return getUnitCenter() + Point{isFlipped() ? ArmsLength : -ArmsLength, 0};
}

Point VU5UnitLayer::getFaceUpDownCenter(bool up) const {
    return getUnitCenter() + Point{0, up ? ArmsLength : -ArmsLength};
}

Rect VU5UnitLayer::getFullRect() const {
    if (!chimeraPart)
        return Rect::around(getCenter(), getContentSize() * 1.1f);
    const auto [width, height] = image->getContentSize();
    // The box comes from the picture, since a chimera part is one piece of a larger body. A
    // picture of 200 by 100 gives a box from 90 left to 90 right of the position and from 10 to 90
    // above it.
    return {getPositionX() - 0.45f * width, getPositionY() + 0.1f * height, 0.9f * width, 0.8f * height};
}

Point VU5UnitLayer::getProgressPosition() const {
    // A monster's bar starts 20 below the top and others' 10 below, before the raise. For a
    // monster SkeletonKnight the raise of 20 cancels that, which puts the bar level with the top.
    return onAxis(*this, getContentSize().height - (isMonster ? 20 : 10) + valueFor(barRaises, getType(), 0));
}

Point VU5UnitLayer::getEaglePosition(int slot) {
    static constexpr Point places[] = {{0, 100}, {35, 70}, {-35, 70}, {0, 150}};
    // Slots count from 1: slot 1 gives {0, 100} and slot 4 gives {0, 150}. A slot without a row
    // gives a zero point.
    const Point* place = rowAt(places, slot - 1);
    return place ? *place : Point{};
}

// Flips the body and what must turn with it towards the point. Phantoms other than dragon ghosts,
// chimera parts, TreeBaby and Battery keep their facing.
void VU5UnitLayer::face(Point point) {
    if ((phantom && !dragonGhost) || chimeraPart || isType(unit::TreeBaby, unit::Battery))
        return;
    // A point straight above or below counts as right, because the comparison is strict.
    const bool left = point.x < getPositionX();
    for (Sprite* follower : {image.get(), actionFlame.get(), quintaFire.get()}) {
        if (follower)
            follower->setFlippedX(left);
    }
    if (ghostsShown) {
        for (VU5UnitLayer* ghost : ghosts)
            ghost->image->setFlippedX(left);
    }
    // Comes after the flips, as the eye offsets depend on the facing.
    if (actionAdvanced)
        resetEyeEffectPosition();
    if (isType(unit::SpiderQueen))
        setQueenEffectVisible(true);
}

void VU5UnitLayer::zOrderThread() {
    // A unit enclosed in ice keeps its last order. Otherwise the order follows the position, with
    // small additions for state; being frozen adds 8.
    if (!frozenInIce)
        setLocalZOrder(VU5BattleLayer::calZorder(getPosition(), true) + isSlow() + isWormHead + (isFrozen() ? 8 : 0));
}

void VU5UnitLayer::imageFadeInAfterTime(float delay) {
    scheduleOnce(&VU5UnitLayer::imageFadeInThread, delay);
}

void VU5UnitLayer::imageFadeInThread() {
    image->runAction(act::fadeIn(0.2f / gameSpeed()));
}

void VU5UnitLayer::scaleBigThread() {
    // Grows by 0.01 a call and is capped at 1, where the method unschedules itself. From 0.5 that
    // takes about 50 calls.
    image->setScale(std::min(image->getScale() + 0.01f, 1.0f));
    if (image->getScale() >= 1)
        unschedule(&VU5UnitLayer::scaleBigThread);
}

// Flashes whatever takes the hit. A tinted unit shows nothing, because flashRed ends on white and
// would wipe the tint.
void VU5UnitLayer::goRed() {
    if (wearsTint(*this))
        return;
    // The shield bubble flashes in place of the body, the holy one first. This precedes the
    // blasting test, so a shielded unit still flashes while blasting.
    if (Sprite* bubble = holyShieldOverlay ? holyShieldOverlay : gemShieldOverlay; shield && bubble)
        return flashRed(bubble);
    if (blasting)
        return;
    if (!bombArmed)
        flashRed(image);
    // The parts of a machine form flash even with a bomb armed, unlike the plain body and the
    // gunner's seat and wheel.
    if (machineForm) {
        for (Node* part : bodyParts)
            flashRed(part);
    } else if (!bombArmed) {
        flashRed(gunnerSeat);
        flashRed(gunnerWheel);
    }
}

void VU5UnitLayer::ghostColor(bool on) {
    if (side)
        GrayTool::setBlue(image, on);
    else
        GrayTool::setRed(image, on);
}

// Stopping all actions also cuts off a flash from goRed, which could leave the body half red; the
// white at the end repairs that. While blasting, position and colour are left alone, though
// attackInProgress is still cleared.
void VU5UnitLayer::stopAnimate() {
    image->stopAllActions();
    attackInProgress = false;
    if (blasting)
        return;
    if (chimeraPart)
        ResetChimeraPosition();
    if (!wearsTint(*this))
        image->setColor(Color::White);
}

void VU5UnitLayer::soundStop() {
    // Swapping in 0 as the sound is stopped makes a second call do nothing.
    if (loopSound > 0)
        VU5Sound::stopSound(std::exchange(loopSound, 0));
}
