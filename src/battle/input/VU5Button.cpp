/*
 * Draws a ring button and keeps its look in step with the battle. The constructor creates all the
 * parts once; from then on they are only shown, hidden, moved or given other pictures. turnTo
 * stores the id and the kind and calls reset, which returns the button to a neutral state and then
 * hands over to the drawing method for its kind. These build on showPlain, showLocked and
 * showOffer, and later steps deliberately overwrite what earlier ones set, so their order matters.
 */
#include "battle/input/VU5Button.h"

#include "battle/input/ControlSteps.h"
#include "battle/unit/look/Frames.h"
#include "framework/GrayTool.h"
#include "framework/Labels.h"
#include "model/roster/VU5TowerInfo.h"

namespace {

constexpr int HeroesText = 216;
constexpr int OnFieldText = 609;
constexpr int BackText = 610;
constexpr int JobStoneText = 611;

constexpr Size ButtonSize{90, 90};
constexpr Point Middle = ButtonSize.centre();
constexpr Color PriceColour{255, 250, 255};
constexpr Color GearPriceColour{210, 255, 0};
// Battery pictures are numbered up to this level. It also caps the row of level points for a
// battery.
constexpr int HighestBatteryFace = 4;

/// Where the first of so many level points lies, and the distance to the next.
struct PointRow {
    // The x of the first point within the button.
    int first;
    int pitch;
};
// Indexed by the number of points, from 0 to MostPoints. The entry {20, 25} for three points puts
// them at 20, 45 and 70, even about the middle at 45. Raising MostPoints needs another entry here.
constexpr PointRow pointRows[] = {{0, 0}, {45, 0}, {30, 30}, {20, 25}, {15, 20}, {10, 15}};

std::string towerFace(int type) {
    return fmt::format("buttonImage{}.png", type);
}

// An id without a model gets the lock picture. Only the battery upgrade with a known holder has
// its level in the picture's name.
std::string skillFace(int skillId, const VU5UnitLayer* holder) {
    const VU5SkillModel* model = global().getSkillModel(skillId);
    if (!model)
        return "buttonLock.png";
    if (skillId != skill::BatteryUpgrade || !holder)
        return fmt::format("button{}.png", model->imageName);
    const bool complete = holder->getBatteryLevel() >= holder->getBatteryLevelMAX();
    // A complete battery gets the highest face whatever its maximum: level 3 of 3 gives face 4,
    // but level 3 of 5 gives face 3.
    return fmt::format("button{}{}.png", model->imageName,
                       complete ? HighestBatteryFace : std::min(holder->getBatteryLevel(), HighestBatteryFace));
}

// The skin picture is named by the skin alone, so the skin must first be valid for this very job;
// otherwise the plain job picture is used.
std::string jobFace(int jobId, const VU5UnitLayer* hero) {
    const bool skinned = hero && VU5TowerInfo::isTowerSkinValid(jobId, hero->skinId);
    return skinned ? fmt::format("buttonSkin{}.png", hero->skinId) : fmt::format("buttonJob{}.png", jobId);
}

// In a test version every type counts as owned.
bool isOwned(const VU5BattleLayer& battle, int type) {
    return battle.ownSide->getUnitLevel(type) >= 1 || global().versionTest;
}

} // namespace

VU5Button::VU5Button() {
    setContentSize(ButtonSize);
    setAnchorPoint(CentreAnchor);
    face = addPart("buttonImage0.png", Middle, -1);
    frame = addPart("buttonImageFrame.png", Middle, 0);
    forbidMark = addPart("buttonForbid.png", Middle, 0);
    heroTag = addPart("buttonTag1.png", {21, 80}, 0);
    priceBackground = addPart("costLabelBg.png", {45, -11}, 4);
    nameLabel = makeLabel("", {.size = 23, .outline = Color::Black, .position = {45, 88}});
    priceLabel = makeLabel("100", {.size = 25, .color = PriceColour, .anchor = {0.5f, 0}, .position = {45, -25}});
    addChild(nameLabel, 5);
    addChild(priceLabel, 5);
    // All the points are made here at no particular place; showAllPoint lays them out and hides
    // the surplus.
    for (int index = 0; index < MostPoints; ++index) {
        pointBackgrounds[index] = addPart("skillPointBg.png", {}, 100);
        litPoints[index] = addPart("skillPoint.png", {}, 101);
    }
    inUseEffect = addPart("skillingEffect1.png", Middle, 80);
    // The loop starts once and keeps going, so reset and drawSkillState need only change the
    // visibility.
    inUseEffect->runAction(loopFrames("skillingEffect", 8, 0.6f));
    highlight = addPart("buttonBuidEffect1.png", Middle, 9);
    highlight->setVisible(false);

    cooldownShadow = make<ProgressNode>("buttonShadow.png");
    cooldownShadow->setType(ProgressNode::Type::Bar);
    cooldownShadow->setMidpoint({0, 0});
    // The bar changes only in height and is anchored at the bottom, so the shadow sinks as its
    // percentage falls.
    cooldownShadow->setBarChangeRate({0, 1});
    cooldownShadow->setOpacity(180);
    cooldownShadow->setPosition(Middle);
    addChild(cooldownShadow, 100);
}

Sprite* VU5Button::addPart(const std::string& picture, Point place, int zOrder) {
    auto* part = make<Sprite>(picture);
    part->setPosition(place);
    addChild(part, zOrder);
    return part;
}

// Remembers whether there was a tower at all. Once the weak pointer has emptied, a tower that died
// could not otherwise be told from a cell that was empty from the start.
void VU5Button::bindTo(VU5Field* ringCell) {
    cell = ringCell;
    boundTower = tower();
    hadTower = boundTower != nullptr;
}

// A button bound to an empty cell never reports a loss, even if a tower is built there later. A
// different tower on the cell does count as one.
bool VU5Button::isTowerGone() const {
    return hadTower && (!boundTower || boundTower != tower());
}

VU5UnitLayer* VU5Button::tower() const {
    return cell ? cell->tower.get() : nullptr;
}

VU5Skill* VU5Button::ownSkill() const {
    return tower() ? tower()->getSkill(typeId) : nullptr;
}

// Both values must be set before reset, which draws from them.
void VU5Button::turnTo(int id, int newKind) {
    typeId = id;
    kind = newKind;
    reset();
}

void VU5Button::buttonShow() {
    // An action still running on the button could change the scale again after it is set here.
    stopAllActions();
    if (kind == ringKind::Sell)
        setScale(0.65f);
    else
        setScale(isOneOf(kind, ringKind::HeroPage, ringKind::NextPage) ? 0.8f : 0.9f);
}

// Replaces only the picture of the face; the next reset draws the usual one again.
void VU5Button::choosen() {
    chosen = true;
    face->setTexture("buttonImageChoose.png");
}

bool VU5Button::isHit(Point point) const {
    // The confirm button's face is larger than the node and lies off its middle.
    return getBoundingBox().contains(point) || getNodeToParentTransform().apply(face->getBoundingBox()).contains(point);
}

// Asks the tower for the shield, but the player's side for the others: a spring is in use as long
// as its list of units is not empty.
bool VU5Button::isSkillInUse(int skillId) const {
    const VU5BattleData& side = *currentBattle()->ownSide;
    switch (skillId) {
    case skill::ShieldRaise: return tower() && tower()->isCastingUltra;
    case skill::Spring:
    case skill::SpringGift: return !side.springUnits.empty();
    case skill::Abraham: return side.defendedUnit != nullptr;
    default: return false;
    }
}

void VU5Button::showAllPoint(int lit, int count) {
    // The count is clamped only for the lookup. With a count of 0 or less the loop below hides
    // every point.
    const PointRow row = pointRows[std::clamp(count, 0, MostPoints)];
    for (int index = 0; index < MostPoints; ++index) {
        const Point place{row.first + index * row.pitch, 90};
        pointBackgrounds[index]->setPosition(place);
        pointBackgrounds[index]->setVisible(index < count);
        litPoints[index]->setPosition(place);
        // No more points are lit than are shown: 4 lit out of 3 gives 3.
        litPoints[index]->setVisible(index < std::min(lit, count));
    }
}

void VU5Button::showHighLight() {
    // Without this test every redraw would start another loop on top of the one already running.
    if (highlight->isVisible())
        return;
    highlight->setVisible(true);
    highlight->runAction(loopFrames("buttonBuidEffect", 10, 0.8f));
}

void VU5Button::hideHighLight() {
    highlight->stopAllActions();
    highlight->setVisible(false);
}

void VU5Button::setHighLight(bool on) {
    if (on)
        showHighLight();
    else
        hideHighLight();
}

// Only the face turns grey; the frame, the name and the price keep their colours.
void VU5Button::setGrey(bool grey) {
    GrayTool::setGray(face, grey);
}

void VU5Button::showPriceText(const std::string& text) {
    priceLabel->setString(text);
    priceLabel->setVisible(true);
    priceBackground->setVisible(true);
}

void VU5Button::hidePrice() {
    priceLabel->setVisible(false);
    priceBackground->setVisible(false);
}

void VU5Button::showPlain(const std::string& picture) {
    face->setTexture(picture);
    unGray();
    hideHighLight();
    hidePrice();
}

// The grey must come after showPlain, which takes it off. The locked flag stays until the next
// reset.
void VU5Button::showLocked() {
    locked = true;
    showPlain("buttonLock.png");
    nameLabel->setVisible(false);
    gray();
}

void VU5Button::showOffer(const std::string& picture, int price) {
    face->setTexture(picture);
    // NoPrice is negative, so it doesn't exceed a gold count of zero or more, and a button without
    // a price isn't greyed for lack of gold.
    setGrey(price > currentBattle()->getGold());
    if (price == NoPrice)
        return hidePrice();
    showPriceText(std::to_string(price));
    // Relies on getCost having been called for this button before, since that sets the gear share.
    priceLabel->setTextColor(gearShare >= 1 ? GearPriceColour : PriceColour);
}

// Hides the optional parts first, so that each drawing method has only to switch on what it needs.
void VU5Button::reset() {
    chosen = locked = false;
    priceLabel->setScale(1);
    priceLabel->setTextColor(PriceColour);
    for (Node* part : std::initializer_list<Node*>{inUseEffect, heroTag, nameLabel, cooldownShadow})
        part->setVisible(false);
    forbidMark->setVisible(kind == ringKind::Forbidden);
    frame->setVisible(kind != ringKind::TeachConfirm);
    hideAllPoint();

    switch (kind) {
    case ringKind::Build:
        nameLabel->setString(VU5UnitModel::getShortString(typeId));
        nameLabel->setVisible(true);
        // getCost runs as the argument, before the drawing starts, so the gear share is up to date
        // when the price is coloured.
        return VU5UnitModel::isHero(typeId) ? drawHero(getCost()) : drawTower(getCost());
    case ringKind::Skill: return drawSkill(getCost());
    case ringKind::Sell: return showPlain("buttonImageSell.png");
    case ringKind::HeroPage: return drawHeroSwitch();
    case ringKind::Unlock:
        showPlain("buttonUnlock.png");
        // Must follow showPlain, which hides the price. Without a cell the price shown is 0.
        return showPriceText(std::to_string(cell ? cell->itemValue : 0));
    case ringKind::NextPage: return showPlain("buttonImagePage.png");
    case ringKind::Picture: return showPlain(towerFace(typeId));
    case ringKind::Forbidden: return showOffer(towerFace(typeId), getCost());
    case ringKind::TeachConfirm: return showPlain("teachConfirmBtn.png");
    case ringKind::Job: return showOffer(jobFace(typeId, tower()), getCost());
    // The text replaces the number, but the grey that showOffer chose from the real price stays.
    case ringKind::SoulAbility: showOffer(skillFace(typeId, nullptr), getCost()); return showPriceText("学习");
    }
}

void VU5Button::drawTower(int price) {
    const VU5BattleLayer& battle = *currentBattle();
    // A type that is free at the moment, or the pirate while the water bridge is on, can be
    // offered without being owned.
    const bool lent = battle.canUseForFree(typeId) || (typeId == unit::Pirate && battle.waterBridgeOn);
    // The watchers of a camp are no part of the player's roster.
    if (VU5TowerInfo::isTower(typeId) && !isOwned(battle, typeId) && !lent)
        return showLocked();
    hideHighLight();
    showOffer(towerFace(typeId), price);
}

void VU5Button::drawHero(int price) {
    const VU5BattleLayer& battle = *currentBattle();
    heroTag->setTexture("buttonTag2.png");
    heroTag->setVisible(true);
    // The limit is tested first: once it is reached, each hero keeps its face and price but is
    // grey, whether or not it is owned or affordable.
    if (battle.getHeroBuild() >= battle.getHeroLimit()) {
        showOffer(towerFace(typeId), price);
        gray();
        hideHighLight();
    } else if (battle.cantHeroBuild(typeId)) {
        showLocked();
        // showLocked has just set the lock picture and hidden the price, so the hero's own face
        // and the text have to be put back after it.
        face->setTexture(towerFace(typeId));
        showPriceText(allText(OnFieldText));
    } else if (!isOwned(battle, typeId)) {
        showLocked();
    } else {
        showOffer(towerFace(typeId), price);
        setHighLight(battle.getGold() >= battle.getHeroCostMIN());
    }
}

void VU5Button::drawHeroSwitch() {
    const VU5BattleLayer& battle = *currentBattle();
    const bool onHeroPage = cell && cell->isSelected;
    // The smaller number decides: with 3 heroes, a limit of 2 and 2 already built, none is left to
    // build.
    const bool heroLeft = battle.getHeroBuild() < std::min(battle.getHeroNumbers(), battle.getHeroLimit());
    face->setTexture(onHeroPage ? "buttonImageBackToSkill.png" : "buttonImageHero.png");
    showPriceText(allText(onHeroPage ? BackText : HeroesText));
    priceLabel->setScale(0.9f);
    setHighLight(cell && !onHeroPage && heroLeft && battle.getGold() >= battle.getHeroCostMIN());
}

// Draws in layers: the plain offer, then the state of the tower's own skill, then the special
// cases, which have the last word on price, colour and glow.
void VU5Button::drawSkill(int price) {
    showOffer(skillFace(typeId, tower()), price);
    if (!tower())
        return;
    const VU5Skill* own = ownSkill();
    // A skill with a cooldown tip glows as long as the tower's tip is on. The three skills named
    // below are left out of the clearing, because their glow is decided elsewhere.
    if (own && own->isColdDownTip())
        setHighLight(tower()->skillColdTipShown);
    else if (!isOneOf(typeId, skill::ChangeJob, skill::Spout, skill::SoulAbility))
        hideHighLight();
    if (own)
        drawSkillState(*own);
    drawSpecialSkill(*tower());
}

void VU5Button::drawSkillState(const VU5Skill& own) {
    const VU5UnitLayer& holder = *tower();
    // A learned skill is not grey even if the gold would not cover its price.
    if (own.learned)
        unGray();
    if (global().getSkillModel(typeId)->useType != VU5SkillModel::Plain) {
        inUseEffect->setVisible(isSkillInUse(typeId));
    } else {
        // The first battery level has no point of its own: level 3 of 5 lights 2 points out of 4.
        if (holder.isType(unit::Battery))
            showAllPoint(holder.getBatteryLevel() - 1, std::min(holder.getBatteryLevelMAX() - 1, HighestBatteryFace));
        else
            showAllPoint(own.learned ? 1 : 0, 1);
        if (own.learned)
            hidePrice();
    }
    if (VU5Skill::isColdDown(typeId) && !isOneOf(typeId, skill::BigWind, skill::ArcaneTime)) {
        cooldownShadow->setVisible(true);
        // The shadow shrinks as the count rises: 15 of 60 leaves 75 percent covered. The lower
        // bound of 1 prevents a division by zero.
        cooldownShadow->setPercentage(100 - 100 * own.getCount() / static_cast<float>(std::max(own.getCountMax(), 1)));
    }
}

void VU5Button::drawSpecialSkill(VU5UnitLayer& holder) {
    const auto showAvailable = [this](bool available) {
        setHighLight(available);
        setGrey(!available);
    };
    const VU5BattleData& side = *holder.ownData();
    if (typeId == skill::ChangeJob) {
        showPriceText(allText(JobStoneText));
        // This is paid for with a job stone, so a stone, not gold, decides the glow and the grey.
        showAvailable(currentBattle()->getJobStone() >= 1);
    } else if (typeId == skill::SoulAbility) {
        showAvailable(holder.canGetSoulAbi());
    } else if (typeId == skill::Loan && side.getThiefPayMoney() > 0) {
        // An open debt takes the place of the price. reset restores the usual colour before the
        // next drawing.
        showPriceText(std::to_string(side.getThiefPayMoney()));
        priceLabel->setTextColor({255, 0, 0});
    } else if (typeId == skill::Bear && side.bearOut) {
        hidePrice();
        unGray();
    }
}
