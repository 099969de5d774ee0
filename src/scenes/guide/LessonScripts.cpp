/*
 * Turns the number of a lesson into its list of steps, each of which pairs a touch to wait for
 * with the effects that follow it. Small helpers build the waits and effects, one function per
 * lesson strings them together, and stepsOfLesson picks the function. The effects of one step
 * usually move the finger to what the next step waits for. Waits and effects look up the battle,
 * the guide and the lesson engine when they run, so a battle must be current by then; changingJob
 * needs it even while its list is built.
 */
#include "scenes/guide/LessonScripts.h"

#include "battle/dungeon/VU5OperationLayer.h"
#include "battle/input/ControlSteps.h"
#include "battle/input/VU5Button.h"
#include "battle/waves/VU5WaveTag.h"
#include "scenes/dialogue/VU5TalkingLayer.h"
#include "scenes/guide/VU5GuideEngineManager.h"

namespace {

using Effect = LessonStep::Effect;
using Wait = LessonStep::Wait;
using Steps = std::vector<LessonStep>;

VU5BattleLayer& battle() {
    return *currentBattle();
}

VU5GuideEngine& lessons() {
    return *VU5GuideEngine::getInstance();
}

// What a step waits for

Wait swallowed(Wait wait) {
    // Used for touches whose effects do the whole job themselves, as markGoblin does by calling
    // toggleChoice.
    wait.passesOn = false;
    return wait;
}

Wait anyTouch() {
    return {[](const LessonTouch&) { return true; }};
}

/// Only a tap that will open the cell's ring: none on a button over it, and none while it is under construction.
Wait onCell(GridPos place) {
    return {[=](const LessonTouch& touch) {
        return touch.cell && touch.cell->getGridPos() == place && !touch.button && !touch.cell->isTapped;
    }};
}

Wait onButton(int slot) {
    // The ring is read at the touch, because it is not open yet when the list is built. The null
    // test keeps a touch without a button from matching an empty entry.
    return {[=](const LessonTouch& touch) { return touch.button && touch.button == battle().ringButtons[slot]; }};
}

Wait onHeroButton() {
    return {[](const LessonTouch& touch) { return touch.button && touch.button == battle().heroButton; }};
}

Wait onConfirm() {
    return swallowed({[](const LessonTouch& touch) { return touch.button && touch.button == guide().tipButton; }});
}

Wait onWaveTag() {
    return {[](const LessonTouch& touch) { return touch.tag != nullptr; }};
}

// What follows on it

void setShown(Node* node, bool shown) {
    if (node)
        node->setVisible(shown);
}

void moveFinger(Point place) {
    // The bubble and the speech box of the previous step go first, so an effect that shows either
    // of them has to run after this one.
    guide().hideGuideTipTalk();
    setShown(battle().talkingLayer, false);
    setShown(battle().teachSprite, true);
    if (battle().teachSprite)
        battle().teachSprite->setPosition(place);
}

Effect pointAt(std::function<Point()> place, int textRow) {
    // The place is a function, so it is worked out when the effect runs and not when the list is
    // built. Text row 0 moves the finger without a bubble.
    return [=] {
        moveFinger(place());
        if (textRow != 0)
            VU5GuideEngine::pointAt(place(), textRow);
    };
}

Effect toCell(GridPos place, int textRow = 0, Point offset = {}) {
    return pointAt([=] { return battle().getField(place)->getCenter() + offset; }, textRow);
}

/// To a slot of the ring that the touch is about to open, with so many entries, round a cell. The text stands at
/// the end of the slot's row, where it hides none of the other buttons.
Effect toRing(GridPos place, int count, int slot, int textRow = 0) {
    return [=] {
        VU5Field* cell = battle().getField(place);
        const auto slotPlace = [&](int index) { return battle().getFieldButtonPosition(count, index, cell); };
        const Point finger = slotPlace(slot);
        moveFinger(finger);
        if (textRow == 0)
            return;
        // Walks on while the next slot has the same height. With four entries, slots 0 to 2 in one
        // row and the finger on slot 0, the text is placed by slot 2.
        int rowEnd = slot;
        while (rowEnd + 1 < count && slotPlace(rowEnd + 1).y == finger.y)
            ++rowEnd;
        VU5GuideEngine::pointAt(finger, textRow, slotPlace(rowEnd));
    };
}

Effect offerWave(int textRow) {
    return [=] {
        // The tag has to be added first, since the finger's text is placed by the front entry of
        // waveTags.
        battle().addWaveTag();
        if (const VU5WaveTag* tag = battle().waveTags.front())
            VU5GuideEngine::pointAt(tag->getPosition(), textRow);
    };
}

void putFingerAway() {
    setShown(battle().teachSprite, false);
    setShown(battle().talkingLayer, false);
    guide().hideGuideTipTalk();
}

Effect showPicture(int picture, float delay = 0.5f) {
    return [=] {
        putFingerAway();
        guide().showTipPic(picture, battle().rootWidget, delay);
    };
}

void hidePicture() {
    guide().hideTipPic();
}

void finish() {
    putFingerAway();
    lessons().teachEnd();
}

void resume() {
    // finish alone ends the lesson and leaves the fight as it is; this one also sets the fight
    // going again.
    finish();
    resumeFight(battle());
}

/// Ends the lesson with a picture that the player confirms.
Effect closeWith(int picture, float delay) {
    // Hands over to the TipPicture lesson, whose single step waits for the confirm button, hides
    // the picture, resumes the fight and runs continueAfterPicture.
    return [=] {
        lessons().teachBegin(lesson::TipPicture);
        showPicture(picture, delay)();
    };
}

Effect allow(int type) {
    return [=] {
        // The test keeps a type from being listed twice when a lesson allows one that the staff
        // already has.
        if (!battle().isInStaff(type))
            battle().staff.push_back(type);
    };
}

Effect open(GridPos place) {
    return [=] { battle().getField(place)->canBuild = true; };
}

Effect giveGold(int amount) {
    return [=] { earnGold(battle(), amount); };
}

Effect mark(bool LessonMarks::*flag) {
    return [=] { lessons().*flag = true; };
}

/// One tap on this button is enough to carry it out.
LessonStep buy(int slot, std::vector<Effect> effects) {
    // Appended, so it comes after the given effects. The button is looked up in the ring that is
    // open at that moment.
    effects.emplace_back([=] { battle().ringButtons[slot]->chosen = true; });
    return {onButton(slot), std::move(effects)};
}

/// The tap on a cell, after which the finger goes to one of its ring's buttons.
LessonStep select(
    GridPos place, int count, int slot, int textRow = 0, Effect first = [] {}) {
    // The count is the size of the ring after the first effect. firstMage allows the mage there
    // and then points to slot 2 of 3.
    return {onCell(place), {std::move(first), toRing(place, count, slot, textRow)}};
}

Sprite* findSecret(int tag) {
    // A marker that is hidden does not count, so the result can be null although the tag exists.
    return battle().secretItems.findIf(
        [=](const Sprite* marker) { return marker->getTag() == tag && marker->isVisible(); });
}

// The lessons

Steps firstTowers() {
    // The list opens with a confirm because a picture is already up when the lesson starts. After
    // that, taps on a cell and on a slot of its ring alternate: the tap on {4, 2} sends the finger
    // to slot 0, and buying there sends it to {4, 4}.
    return {{onConfirm(), {hidePicture, toCell({4, 2}, 575)}},
            select({4, 2}, 2, 0, 576),
            buy(0, {toCell({4, 4}, 577)}),
            select({4, 4}, 2, 1, 578),
            buy(1, {toCell({5, 3}, 579)}),
            select({5, 3}, 2, 1, 580),
            buy(1, {showPicture(2)}),
            {onConfirm(), {hidePicture, offerWave(581)}},
            {onWaveTag(), {finish}}};
}

Steps firstMage() {
    const auto releaseSecondWave = [] {
        // Only monsters of wave 2 are released, and only once the mage has been bought; those of
        // other waves keep their state.
        for (VU5UnitLayer* monster : battle().enemySide->units) {
            if (monster->spawnWave == 2)
                monster->untouchable = monster->invulnerable = false;
        }
    };
    return {select({2, 2}, 3, 2, 582, allow(unit::Mage)), buy(2, {resume, releaseSecondWave})};
}

Steps firstUpgradeAndSkill() {
    // The stage has held every upgrade back until now.
    const auto allowUpgrade = [] {
        earnGold(battle(), 1000);
        if (VU5UnitLayer* fighter = battle().getField(4, 2)->tower)
            fighter->noUpgrade = false;
    };
    return {select({4, 2}, 1, 0, 584, allowUpgrade),
            buy(0, {toCell({4, 2}, 585)}),
            select({4, 2}, 1, 0),
            buy(0, {showPicture(4)}),
            {onConfirm(), {mark(&LessonMarks::began102), hidePicture, resume}}};
}

Steps firstHero() {
    constexpr GridPos Place{6, 2};
    const auto heroButtonPlace = [=] {
        // The hero button is placed relative to the ring: from slot 0 of a ring with two entries,
        // 50 to the right and 130 up.
        return battle().getFieldButtonPosition(2, 0, battle().getField(Place)) + Point{50, 130};
    };
    return {{onCell(Place), {mark(&LessonMarks::entered103), pointAt(heroButtonPlace, 0)}},
            {onHeroButton(), {allow(unit::LightBlade), toRing(Place, 1, 0, 586)}},
            buy(0, {mark(&LessonMarks::began103), resume})};
}

Steps twoPriests() {
    return {select({2, 0}, 4, 3, 589),
            buy(3, {toCell({0, 0}, 590)}),
            select({0, 0}, 4, 3, 591),
            buy(3, {showPicture(3)}),
            {onConfirm(), {hidePicture, offerWave(419)}},
            {onWaveTag(), {finish}}};
}

Steps oneUpgrade(GridPos place, int textRow, bool LessonMarks::*done) {
    // Shared by lessons 105 and 106, which differ in cell, text and the mark that is set.
    return {select(place, 1, 0, textRow), buy(0, {mark(done), resume})};
}

Steps upgradeAndSkill() {
    const auto flashFreeCells = [] {
        // The cells fade in at once and out again a second later, while the fight is already
        // resumed.
        battle().fadeInGrids();
        battle().after(1, [] { battle().fadeOutGrids(); });
    };
    return {select({3, 2}, 1, 0, 584),
            buy(0, {toCell({3, 2}, 595)}),
            select({3, 2}, 1, 0, 596),
            buy(0, {showPicture(4)}),
            {onConfirm(), {mark(&LessonMarks::done107), flashFreeCells, hidePicture, resume}}};
}

Steps revealingSage() {
    constexpr GridPos Place{2, 3};
    // The gold covers both purchases on this cell, the priest and the sage that follows. The sage
    // is allowed only at the second opening of the ring, which then has one entry.
    const int price = VU5UnitLayer::getCost(unit::Priest) + VU5UnitLayer::getCost(unit::Sage);
    return {{onConfirm(), {open(Place), giveGold(price), hidePicture, toCell(Place, 587)}},
            select(Place, 4, 3, 261),
            buy(3, {toCell(Place, 588)}),
            select(Place, 1, 0, 0, allow(unit::Sage)),
            buy(0, {mark(&LessonMarks::began108), resume})};
}

Steps preacherAgainstUndead() {
    constexpr GridPos Place{2, 1};
    return {select(Place, 4, 3, 0, open(Place)), buy(3, {toCell(Place, 597)}),
            select(Place, 2, 0, 0, allow(unit::Preacher)), buy(0, {closeWith(18, 0.5f)})};
}

Steps hiddenSword() {
    constexpr int SwordTag = 1995;
    constexpr int Sword = 1;
    constexpr int Secret = 1;
    const auto pickUp = [] {
        // Without a visible sword nothing is given, and the lesson is simply over, since finish
        // has already run.
        Sprite* sword = findSecret(SwordTag);
        if (!sword)
            return;
        battle().addItem(Sword, true, battle().getField(7, 1)->getLocation() + Point{0, 100});
        // Set before the picture is confirmed, because continueAfterPicture reads it to go on with
        // lesson 111.
        lessons().pending111 = true;
        closeWith(10, 0.3f)();
        VU5Sound::playOtherEffect(sound::SignReward);
        battle().currentSecretIndex = Secret;
        // The sword leaves the list before its parent lets go of it, while the pointer is still
        // valid.
        battle().secretItems.remove(sword);
        sword->removeFromParent();
    };
    // finish has to come first: pickUp begins the TipPicture lesson, which a later teachEnd would
    // end again.
    return {{swallowed(onCell({7, 1})), {finish, pickUp}}};
}

Steps archerInTree() {
    return {select({3, 1}, 1, 0, 598),
            buy(0, {toCell({3, 1}, 599)}),
            select({3, 1}, 1, 0, 595),
            buy(0, {offerWave(600)}),
            {onWaveTag(), {mark(&LessonMarks::done111), finish}}};
}

Steps shieldMan() {
    return {select({2, 3}, 1, 0, 601),
            buy(0, {showPicture(5)}),
            {onConfirm(), {mark(&LessonMarks::began112), hidePicture, resume}}};
}

Steps healer() {
    constexpr GridPos Place{3, 4};
    return {select(Place, 4, 3, 261, allow(unit::Priest)), buy(3, {toCell(Place, 603)}),
            select(Place, 3, 0, 0, allow(unit::Cleric)), buy(0, {mark(&LessonMarks::done113), resume})};
}

Steps bishop() {
    constexpr GridPos Place{0, 1};
    // Three purchases on one cell, with rings of 4, 2 and 1 entries. The cell is opened for
    // building first, and the bishop is allowed only before the last ring.
    return {select(Place, 4, 3, 0, open(Place)),
            buy(3, {toCell(Place, 604)}),
            select(Place, 2, 1),
            buy(1, {toCell(Place, 605)}),
            select(Place, 1, 0, 0, allow(unit::Bishop)),
            buy(0, {closeWith(18, 0.5f)})};
}

Steps armourBreaker() {
    constexpr GridPos Place{3, 1};
    return {select(Place, 4, 0, 576),
            buy(0, {toCell(Place)}),
            select(Place, 2, 1, 1602, allow(unit::Dwarf)),
            buy(1, {showPicture(7)}),
            {onConfirm(), {mark(&LessonMarks::began115), hidePicture, resume}}};
}

/// The monsters stay where they are, for the hammer to knock one into the pit.
Steps knockBack() {
    constexpr GridPos Place{3, 3};
    // The last step calls resumeRelease in place of the resumeFight that other lessons end with.
    return {select(Place, 4, 0, 576),
            buy(0, {toCell(Place)}),
            select(Place, 2, 1, 1602),
            buy(1, {toCell(Place, 606)}),
            select(Place, 1, 0, 0, allow(unit::Hammerman)),
            buy(0, {mark(&LessonMarks::crashLesson), mark(&LessonMarks::began116), finish,
                    [] { resumeRelease(battle()); }})};
}

Steps markingATarget() {
    // The null test matters twice: it keeps an empty touch from matching an unset teachingUnit,
    // and it lets markGoblin dereference that unit.
    const Wait onGoblin{[](const LessonTouch& touch) { return touch.unit && touch.unit == battle().teachingUnit; }};
    const auto markGoblin = [] {
        toggleChoice(battle(), *battle().teachingUnit);
        battle().hideScreenPlug();
    };
    return {{swallowed(onGoblin), {markGoblin, resume}}};
}

Steps changingJob() {
    constexpr GridPos Place{0, 3};
    const VU5UnitLayer* hero = battle().getField(Place)->tower;
    const std::vector<int> skills = hero ? hero->getSkillList() : std::vector<int>{};
    const auto found = std::ranges::find(skills, skill::ChangeJob);
    // The slot follows the order of the hero's skills: if ChangeJob is the third of three, the
    // finger goes to slot 2 of 3. With no hero or no such skill it is slot 0. This is worked out
    // when the list is built, so the tower must already stand there.
    const int slot = found == skills.end() ? 0 : static_cast<int>(found - skills.begin());
    return {select(Place, static_cast<int>(skills.size()), slot, 607),
            {onButton(slot), {giveGold(global().getJob(job::DarkBlade)->getCost()), toRing(Place, 1, 0)}},
            buy(0, {closeWith(15, 0.8f)})};
}

Steps toolChest() {
    constexpr int ChestTag = 2009;
    const auto openChest = [] {
        if (Sprite* chest = findSecret(ChestTag)) {
            // Every tool's count goes up by one, but only if the chest is still visible.
            for (int& count : battle().toolFoundCounts)
                ++count;
            openToolChest(battle(), *chest);
        }
    };
    return {{swallowed(onCell({8, 0})), {openChest, finish}}};
}

Steps criticalHit() {
    constexpr GridPos Place{3, 2};
    const Wait offTowers{[](const LessonTouch& touch) { return !touch.cell || !touch.cell->hasTower; }};
    const auto startFight = [] {
        battle().battleRunning = battle().forceCrit = true;
        battle().addWaveTag();
    };
    // Each round asks for two taps on slot 0, because these steps use onButton and not buy, which
    // would mark the button as chosen at the first tap. A step without effects just waits for its
    // touch.
    return {{offTowers, {toCell(Place)}},       select(Place, 1, 0), {onButton(0)},
            {onButton(0), {toCell(Place)}},     select(Place, 1, 0), {onButton(0)},
            {onButton(0), {finish, startFight}}};
}

Steps guidedBuild() {
    constexpr GridPos Place{4, 3};
    constexpr int WellDoneText = 608;
    const auto buildFighter = [=] {
        if (VU5TalkingLayer* box = battle().talkingLayer) {
            box->setGuideTxt(allText(WellDoneText));
            box->setVisible(true);
        }
        battle().buildTower(unit::Fighter, battle().getField(Place), &battle().ownSide->units);
    };
    // In the third step toCell has to run before buildFighter, since moving the finger hides the
    // speech box that buildFighter shows.
    return {{onCell(Place), {toCell(Place, 0, {-150, -130})}},
            {onButton(0)},
            {anyTouch(), {toCell(Place), buildFighter}},
            {onCell(Place), {toCell(Place)}},
            {onButton(0), {toCell(Place, 0, {0, -130})}}};
}

/// Some pictures lead on to something else.
void continueAfterPicture() {
    constexpr int DungeonCardsPicture = 21;
    // Each flag is cleared as it is read, so a later picture does not lead on to the same thing
    // again.
    if (std::exchange(lessons().pending111, false)) {
        lessons().teachBegin(111);
        toCell({3, 1}, 574)();
    }
    // claimOnce is asked only if the flag was set, so other pictures do not use up the claim.
    if (std::exchange(lessons().dungeonChoiceTip, false) && battle().claimOnce("guideDungeoncard")) {
        lessons().teachBegin(lesson::TipPicture);
        guide().showTipPic(DungeonCardsPicture, &battle(), 0.5f);
    }
    if (std::exchange(lessons().dungeonRewardTip, false)) {
        VU5OperationLayer& choice = *battle().operationLayer;
        choice.setVisible(true);
        choice.chooseMode = VU5OperationLayer::ChooseMode::WaveCard;
        choice.updateChooseCards();
    }
}

void turnPage() {
    constexpr int FirstGhostPicture = 40;
    // Read before hidePicture, which resets the number to -1.
    const int shown = guide().tipPictureId;
    hidePicture();
    resume();
    // Picture 40 leads to 41, and 41 leads no further. The hold comes after resume, which would
    // otherwise end the new lesson and set the fight going.
    if (shown == FirstGhostPicture)
        battle().holdForLesson(lesson::BossTip, FirstGhostPicture + 1);
}

} // namespace

std::vector<LessonStep> stepsOfLesson(int teachId) {
    switch (teachId) {
    case lesson::FirstTower: return firstTowers();
    case 101: return firstMage();
    case 102: return firstUpgradeAndSkill();
    case lesson::Hero: return firstHero();
    case 104: return twoPriests();
    case 105: return oneUpgrade({2, 0}, 593, &LessonMarks::done105);
    case 106: return oneUpgrade({1, 2}, 594, &LessonMarks::done106);
    case 107: return upgradeAndSkill();
    case 108: return revealingSage();
    case 109: return preacherAgainstUndead();
    case 110: return hiddenSword();
    case 111: return archerInTree();
    case 112: return shieldMan();
    case lesson::Healer: return healer();
    case 114: return bishop();
    case 115: return armourBreaker();
    case 116: return knockBack();
    case 117: return markingATarget();
    case 118: return changingJob();
    case lesson::ToolChest: return toolChest();
    case 120: return criticalHit();
    case 121: return guidedBuild();
    case 200: return {{onWaveTag(), {finish}}};
    // continueAfterPicture stands last because resume ends the current lesson, and with it any
    // lesson that had been begun before.
    case lesson::TipPicture: return {{onConfirm(), {hidePicture, resume, continueAfterPicture}}};
    case lesson::BossTip: return {{swallowed(anyTouch()), {turnPage}}};
    // An unknown number gives an empty list.
    default: return {};
    }
}
