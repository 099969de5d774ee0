/*
 * Keeps the battle's gold and refreshes the counters on the control panel. setGold books gains and
 * spending and raises goldChanged, but draws nothing; updateGold later shows the total and uses up
 * that flag for one pulse of the label. The extra counters for gears, keys and job stones stay out
 * of sight until their first update. The last two methods start and stop the charging sound as a
 * pair.
 */
#include "battle/hud/VU5CardLayer.h"
#include "battle/input/ControlSteps.h"

namespace {

constexpr int HighestGoldShown = 99999;
constexpr int TestGold = 100000;
constexpr int TestJobStones = 200;
constexpr Color DebtColour{255, 100, 100};

/// What is left of a gain once the thief has had his share.
int payOffThief(VU5BattleData& side, int gain) {
    // With a debt of 30, a gain of 50 clears it and leaves 20; a gain of 20 leaves nothing and a
    // debt of 10.
    const int paid = std::min(gain, side.getThiefPayMoney());
    side.setThiefPayMoney(side.getThiefPayMoney() - paid);
    return gain - paid;
}

void pulse(Node& label) {
    label.stopAllActions();
    label.setScale(0.36f);
    label.runAction(act::sequence(act::scaleTo(0.05f, 0.48f), act::scaleTo(0.05f, 0.4f)));
}

void showCounter(Node& icon, CharMapLabel& label, const std::string& text) {
    label.setString(text);
    label.setVisible(true);
    icon.setVisible(true);
}

// Must run before the counter's own icon is shown, or the test would find it visible and setBehand
// would never be called.
void placeFirstExtraCounter(VU5CardLayer& panel) {
    if (!panel.keyIcon->isVisible() && !panel.gearIcon->isVisible())
        panel.setBehand();
}

} // namespace

// The total is a request, not always the result, because a gain can be changed on the way. With
// 100 gold, a dungeon bonus of 100 percent and a debt of 30, setGold(150) turns the gain of 50
// into 100, pays off 30 and ends at 170.
void VU5BattleLayer::setGold(int total) {
    int change = total - battleGold;
    if (change <= 0) {
        // The change is zero or negative here, so subtracting it raises the amount spent.
        goldSpent -= change;
    } else {
        if (mode == battleMode::Dungeon && ownSide->currencyBonusPercent > 0)
            change = static_cast<int>(static_cast<float>(change) * (ownSide->currencyBonusPercent / 100 + 1));
        change = payOffThief(*ownSide, change);
        goldGained += change;
        goldChanged = true;
    }
    battleGold += change;
}

void VU5BattleLayer::initGold() {
    setGold(stageC());
    // Read back before the test gold is added, so that startGold leaves it out.
    startGold = getGold();
    if (global().infiniteGold)
        setGold(TestGold);
    if (global().infiniteAwakening) {
        setJobStone(TestJobStones);
        updateJob();
    }
}

void VU5BattleLayer::updateGold() {
    CharMapLabel& label = *controlPanel->goldLabel;
    label.setString(std::to_string(std::min(getGold(), HighestGoldShown)));
    if (std::exchange(goldChanged, false))
        pulse(label);
    // While a free build is pending the colour is left as it is. freeEnd therefore clears the flag
    // before it calls updateGold.
    if (!freeBuildPending)
        label.setColor(ownSide->getThiefPayMoney() > 0 ? DebtColour : Color::White);
}

void VU5BattleLayer::freeEnd() {
    freeBuildPending = false;
    updateGold();
    if (VU5Skill* arcaneLight = ownSide->getPublicSkill(skill::ArcaneLight))
        arcaneLight->count = 0;
}

void VU5BattleLayer::updateHp() {
    controlPanel->hpLabel->setString(std::to_string(getHP()));
}

void VU5BattleLayer::updateLucky() {
    controlPanel->luckyLabel->setString(std::to_string(getLucky()));
}

void VU5BattleLayer::updateGear() {
    placeFirstExtraCounter(*controlPanel);
    showCounter(*controlPanel->gearIcon, *controlPanel->gearLabel, std::to_string(ownSide->getGear()));
}

void VU5BattleLayer::updateKey() {
    placeFirstExtraCounter(*controlPanel);

    showCounter(*controlPanel->keyIcon, *controlPanel->keyLabel,
                stealGivesKey ? fmt::format("{} {}", getKey(), getTotalKey()) : std::to_string(getKey()));
}

void VU5BattleLayer::updateJob() {
    VU5CardLayer& panel = *controlPanel;
    // The place is worked out on every update, so the job stones move below the keys once those
    // are showing.
    const bool belowKeys = panel.keyIcon->isVisible() && panel.keyLabel->isVisible();
    const Point place =
        belowKeys ? panel.keyIcon->getPosition() - Point{0, 60} : panel.battleIcon->getPosition() + Point{-110, -80};
    panel.jobStoneIcon->setPosition(place);
    panel.jobStoneLabel->setPosition(place + Point{100, 0});
    showCounter(*panel.jobStoneIcon, *panel.jobStoneLabel, std::to_string(getJobStone()));
}

void VU5BattleLayer::updateThiefGold() {
    if (!thiefGoldText || !thiefGoldNode)
        return;
    thiefGoldText->setString(std::to_string(ownSide->getGold()));
    thiefGoldText->setVisible(true);
    thiefGoldNode->setVisible(true);
}

void VU5BattleLayer::chargeSoundBegin() {
    // With effects off, the exchange is not reached and the flag stays false, so chargeSoundEnd
    // has nothing to stop.
    if (global().effectsOn && !std::exchange(chargeSoundOn, true))
        chargeSoundId = audio().playEffect("chargeEnergy.mp3", true);
}

void VU5BattleLayer::chargeSoundEnd() {
    // The effects setting is not asked here, so a sound that has begun is stopped even if effects
    // were switched off meanwhile.
    if (std::exchange(chargeSoundOn, false))
        VU5Sound::stopSound(chargeSoundId);
}
