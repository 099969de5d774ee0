/*
 * Keeps the read-outs drawn on and around a unit in step with its state: hp and armour bars, soul
 * level, tips, captions, speech and the selection marker. Optional pieces such as the tips and the
 * speech bubble are created on first show, kept in a member and then only toggled, so later calls
 * reuse one node. The tips, bubble and marker stop their old actions before being shown again, so
 * that two actions never compete for one node. The text helpers at the end turn game values into
 * row numbers of a text table.
 */
#include "battle/unit/look/Frames.h"
#include "framework/NodeIndex.h"
#include "framework/widgets/VU5DefineProgress.h"
#include "framework/widgets/VU5ProgressTime.h"
#include "tables/data/Lookup.h"
#include "util/CsvTools.h"
#include "util/GameDataUtils.h"

namespace {

constexpr int TagOrder = 500;

// Picks one of three sources for the boss bar: damage dealt in an endless stage, the summed hp of
// a boss group, or the hp of this boss alone. The order matters, because the endless case wins
// even when a group maximum is set.
void updateBossBar(const VU5UnitLayer& boss, const VU5BattleLayer& battle, VU5DefineProgress& bar) {
    constexpr float FullScore = 1000000;
    if (battle.stageEndless && (boss.getOriginType() == unit::Octopus || boss.isType(unit::BillyTheLord))) {
        bar.setBarPercentage(battle.getOctopusDemage(), FullScore, false);
        bar.valueLabel->setString(GameDataUtils::processNumbers(battle.getOctopusDemage()));
    } else if (battle.bossGroupHpMax > 0) {
        // The sum is a long long so that several large hp values have room. It covers the whole
        // group, so every member that refreshes the bar passes the same figure.
        long long groupHp = 0;
        for (const VU5UnitLayer* member : battle.bossGroup)
            groupHp += member->hp;
        bar.setBarPercentage(groupHp, battle.bossGroupHpMax, true);
    } else {
        bar.setBarPercentage(boss.hp, boss.getHpMax(), true);
    }
}

// Taking the maximum as a float keeps the division from truncating: 50 of 200 gives 25. A maximum
// of zero or less gives 0 instead of dividing by it.
float percentOf(int value, float maximum) {
    return maximum > 0 ? value / maximum * 100 : 0;
}

// Takes the caller's member by reference, so the sprite made on the first call is stored there and
// reused afterwards.
void showBobbingTip(VU5UnitLayer& unit, Strong<Sprite>& tip, const std::string& picture) {
    if (!tip)
        tip = attachSprite(unit, picture, {}, overBody(unit, 10));
    // The position is set again on every call, because stopping a bobbing action midway can leave
    // the sprite off its place.
    tip->setPosition(unit.getContentSize().centre() + Point{15, -15});
    tip->stopAllActions();
    tip->setVisible(true);
    tip->runAction(bobbing(7, 0.25f));
}

void hideBobbingTip(Sprite* tip) {
    if (tip)
        tip->stopAllActions();
    setShown(tip, false);
}

// Nothing keeps the icon: it removes itself after three seconds, so calls in quick succession put
// several icons on the unit.
void showExpression(VU5UnitLayer& unit, const std::string& picture) {
    Sprite* icon = attachSprite(unit, picture, {15, bodyMiddle(unit).y + 35}, 1000);
    icon->runAction(act::sequence(act::delay(3), act::removeSelf()));
}

} // namespace

// Units without bars, and worm segments other than the head, leave at once and keep barRefresh as
// it was. A boss outside a dungeon feeds the shared bossBar, while other units use their own
// hpBar.
void VU5UnitLayer::updateProgress() {
    if (isDisplay || noBars || isType(unit::Bonfire) || (isType(unit::Worm) && !isWormHead))
        return;
    if (isBoss && !inDungeon()) {
        if (bossBar && battle())
            updateBossBar(*this, *battle(), *bossBar);
    } else {
        hpBar->setVisible(true);
        hpBar->speedFactor = gameSpeed();
        // Armour below 1 is passed as 0, so a fractional remainder doesn't show as a sliver.
        hpBar->resetBarPercentage(percentOf(hp, getHpMax()), armour >= 1 ? percentOf(armour, getApMax()) : 0);
        if (isType(unit::TreeBaby))
            hpBar->getYellowProgress()->setVisible(false);
    }
    barRefresh = 0;
}

// The hiding of hpBar doesn't last: the next updateProgress that reaches the unit's own bar makes
// it visible again.
void VU5UnitLayer::hideProgress() {
    hpBar->setVisible(false);
    armourBar->setVisible(false);
}

void VU5UnitLayer::showLevel() {
    discard(levelLabel);
    levelLabel = attachNode(*this, make<Label>(std::to_string(level), "font.ttf", 20), getContentSize().centre(), 2000);
}

// Needs both the label and the bar's back. soulBar goes unchecked because addSoulMageGauge and
// addPsykerGauge create it before they call this.
void VU5UnitLayer::updateSoulLabel() {
    if (!soulLabel || !soulBarBack)
        return;
    soulLabel->setString("Lv " + std::to_string(soulLevel));
    soulLabel->setVisible(true);
    const float share = soulExp / getSoulExpNeed(soulLevel);
    // A unit at level 1 with no experience has nothing to show yet, so its bar is left as it is.
    if (share > 0 || soulLevel > 1) {
        soulBarBack->setVisible(true);
        soulBar->setVisible(true);
        soulBar->setPercentage(share * 100);
    }
}

// Hides the label alone; the bar and its back keep their state.
void VU5UnitLayer::hideSoulLevel() {
    setShown(soulLabel, false);
}

void VU5UnitLayer::showTab() {
    if (!headShotTab) {
        headShotTab = attachSprite(*this, "headShootTag.png", hpBar->getPosition() + Point{0, 16}, TagOrder);
        headShotTab->runAction(bobbing(5, 0.3f));
    }
    headShotTab->setVisible(true);
}

void VU5UnitLayer::hideTab() {
    setShown(headShotTab, false);
}

void VU5UnitLayer::showCancel(const std::string& text) {
    if (!caption) {
        caption = attachNode<Node>(*this, loadLayout("outLine.csb"), onAxis(*this, 35), TagOrder, {0, 0});
        Text* line = NodeIndex{caption}.text("text");
        line->setFontSize(20);
        line->setHorizontalAlignment(TextHAlignment::Center);
        line->setVerticalAlignment(TextVAlignment::Center);
        line->setString(text);
        line->setAnchorPoint(BottomAnchor);
    }
    caption->setVisible(true);
}

void VU5UnitLayer::hideCancel() {
    setShown(caption, false);
}

// Unlike showSkillColdTips, this restarts the bobbing on every call, whatever the flag said
// before.
void VU5UnitLayer::showCanUpTips() {
    canUpTipShown = true;
    showBobbingTip(*this, canUpTip, "canUpTips.png");
}

void VU5UnitLayer::hideCanUpTips() {
    canUpTipShown = false;
    hideBobbingTip(canUpTip);
}

void VU5UnitLayer::showSkillColdTips() {
    // The exchange sets the flag and returns its old value, so repeated calls while the tip is
    // shown don't restart the bobbing.
    if (!std::exchange(skillColdTipShown, true))
        showBobbingTip(*this, skillColdTip, "skillColdTips.png");
}

void VU5UnitLayer::hideSkillColdTips() {
    if (std::exchange(skillColdTipShown, false))
        hideBobbingTip(skillColdTip);
}

void VU5UnitLayer::choose() {
    struct Nudge {
        int type;
        Point offset;
    };
    static constexpr Nudge headNudges[] = {
        {unit::ChimeraDragon, {-40, 50}}, {unit::ChimeraLion, {0, 0}}, {unit::ChimeraGoat, {40, 35}}};
    // Just the three chimera heads move the marker, to the head's position for the current facing
    // plus a fixed nudge. Other kinds keep the place the marker already has.
    if (const Nudge* nudge = findRow(headNudges, &Nudge::type, getType()))
        chooseMarker->setPosition(onAxis(*this, 0) + getHeadPosition(isFlipped()) + nudge->offset);
    chosen = true;
    chooseMarker->setVisible(true);
    // The pulse runs from 0.8 to 1 and back, so starting at 0.8 avoids a jump when an earlier
    // pulse was stopped midway.
    chooseMarker->setScale(0.8f);
    chooseMarker->stopAllActions();
    chooseMarker->runAction(act::repeatForever(act::sequence(act::scaleTo(0.5f, 1), act::scaleTo(0.5f, 0.8f))));
}

void VU5UnitLayer::unChoose() {
    chosen = false;
    chooseMarker->stopAllActions();
    chooseMarker->setVisible(false);
}

std::string VU5UnitLayer::getIntervalString(int interval) {
    constexpr int FastestText = 429;
    static constexpr int bandEnds[] = {30, 50, 75, 100, 150, 200, 350, 600};
    // Counts the band ends the interval has passed and uses the count as a row offset. An interval
    // of 30 passes none and gives row 429, 31 gives 430, and anything above 600 passes all eight
    // and gives 437.
    return allText(FastestText + std::ranges::count_if(bandEnds, [&](int end) { return interval > end; }));
}

std::string VU5UnitLayer::getAbiName(int abilityId) {
    constexpr int FirstAbilityText = 438;
    if (!isBetween(abilityId, 0, ability::Count - 1))
        return "()";
    if (abilityId == ability::Assault)
        return "(强攻)";
    // Assault has no row of its own in the table, so ids above it move down by one: the id right
    // after Assault takes the row that Assault would have had.
    return "(" + allText(FirstAbilityText + abilityId - (abilityId > ability::Assault ? 1 : 0)) + ")";
}

// Draws one line at random from the 32 general rows, 1603 to 1634, plus one remark for each listed
// kind found among the friends.
std::string VU5UnitLayer::getMorteSpeak() const {
    constexpr int FirstGeneralLine = 1603;
    constexpr int FirstRemarkLine = 1635;
    using namespace unit;
    // Whom the remarks are about, in the order of their rows.
    static constexpr int subjects[] = {
        HeavySwordman, Cavalry,  Berserker, Hammerman, Guard,       LoyalBow,   GundamBow,  Ranger,    Trainer, Sniper,
        Wizard,        Warlock,  Arcanist,  Conjurer,  Necromancer, Minister,   Bishop,     Seer,      Shaman,  Druid,
        Stalker,       Assassin, Shadower,  Pirate,    Bard,        LightBlade, HolyKnight, WindWalker};
    std::vector<int> rows;
    for (int row = FirstGeneralLine; row < FirstRemarkLine; ++row)
        rows.push_back(row);
    for (const VU5UnitLayer* companion : friends()) {
        const int* subject = std::ranges::find(subjects, companion->getType());
        // The row follows from the place in subjects: Cavalry, at index 1, gives 1636. For a kind
        // that isn't listed the result is meaningless, and the test below drops it.
        const int row = FirstRemarkLine + static_cast<int>(subject - subjects);
        // Two friends of the same kind add their remark once, so numbers don't raise its odds.
        if (subject != std::end(subjects) && !listHas(rows, row))
            rows.push_back(row);
    }
    // The general rows are always present, so the list is never empty here.
    return allText(rows[VU5Dice::below(std::ssize(rows))]);
}

void VU5UnitLayer::showTipTalk(const std::string& text) {
    if (!talkBubble) {
        talkBubble = attachNode(*this, make<NineSliceSprite>("teachBg.png"), {}, overBody(*this, 10), BottomAnchor);
        talkBubble->setContentSize({200, 76});
        talkBubble->setCascadeOpacityEnabled(true);
        talkLabel = attachNode(*talkBubble, make<Label>("", "font.ttf", 19), talkBubble->getContentSize().centre(), 0);
        talkLabel->setTextColor({135, 82, 53});
        talkLabel->setDimensions({170, 0});
        talkLabel->setHorizontalAlignment(TextHAlignment::Center);
    }
    // A fade begun by hideTipTalkThread may still be running. It has to stop, and the opacity has
    // to return to 255, or the new text would fade out with the old.
    talkBubble->stopAllActions();
    talkBubble->setOpacity(255);
    talkBubble->setVisible(true);
    talkBubble->setPosition(onAxis(*this, getUnitHeight() + 20));
    talkLabel->setString(text);
}

void VU5UnitLayer::hideTipTalkThread() {
    if (talkBubble)
        talkBubble->runAction(act::sequence(act::fadeOut(1), act::hide()));
}

void VU5UnitLayer::hideTipTalk() {
    setShown(talkBubble, false);
}

void VU5UnitLayer::expressionNice() {
    showExpression(*this, "expressionNice1.png");
}

void VU5UnitLayer::expressionBad() {
    showExpression(*this, "expressionBad1.png");
}

void VU5UnitLayer::expressionAngry() {
    showExpression(*this, "expressionAngry1.png");
}
