/*
 * Builds the battle's control panel and rearranges it for the kind of battle. The constructor
 * creates the full set of counters, buttons and clock, hides the ones that are needed only at
 * times, and adjusts a few for the current battle, which must therefore exist already. initType
 * later reads panelType and hides, moves or brings back parts of that set. Tips follow a path of
 * their own: tipShow stores a tip and offers the button, a click opens its picture and pauses the
 * battle, and the confirm button resumes it.
 */
#include "battle/hud/VU5CardLayer.h"

#include "app/GameConfig.h"
#include "battle/hud/VU5CardModel.h"
#include "battle/input/ControlSteps.h"
#include "framework/BaseScene.h"
#include "model/player/VU5PlayerInfo.h"

namespace {

constexpr Point LeftAnchor{0, 0.5f};
constexpr int SeparatorOrder = 5;

void setShown(std::initializer_list<Node*> nodes, bool shown) {
    // Every node in the list must exist; there is no null check.
    for (Node* node : nodes)
        node->setVisible(shown);
}

/// The height of the first row of counters.
float topRowOf(const Node& panel) {
    return std::trunc(panel.getContentSize().height - 40);
}

/// How far the confirm button of a tip lies below the middle of the screen.
float confirmDropOf(int tip) {
    if (isOneOf(tip, 1, 3, 5, 99) || isBetween(tip, 8, 11))
        return 178;
    return isBetween(tip, 12, 15) ? 230 : 256;
}

Text* addReading(Node* icon, const std::string& reading, float x) {
    auto* text = make<Text>(reading, "font.ttf", 26);
    text->enableOutline(Color::Black, 2);
    text->setPosition({x, icon->getContentSize().height / 2});
    // As a child of the icon, the text moves and hides with it; its position is relative to the
    // icon.
    icon->addChild(text);
    return text;
}

/// Where the speed button stands, and the pause, restart and exit column to its right. A wide design keeps it further
/// from the panel's right edge, but never further right than on the standard design: the battle layer stretches the
/// panel over the window, so that place is shown whole on any window.
float speedButtonX(const Node& panel) {
    constexpr float StandardFromRight = 212;
    // With a notch and a design 1.2 times the base width, the distance grows to 320 * 1.2 = 384.
    // For a base of 1000 and a panel of 1200 that gives 816, so the limit of 1000 - 212 = 788
    // applies.
    const float fromRight =
        global().notchScreen ? 320 * global().designWidth / GameConfig::BASE_WIDTH : StandardFromRight;
    return std::min(panel.getContentSize().width - fromRight, GameConfig::BASE_WIDTH - StandardFromRight);
}

} // namespace

// The order matters. The wave counter, the tip button and setBehand take their places from
// battleIcon, so the counters come first. adaptToBattle reads the place setBehand gives to
// keyLabel and changes buttons made by addButtons.
VU5CardLayer::VU5CardLayer() {
    addCounters();
    addWaveCounter();
    addButtons();
    addClock();
    cardRowLayer = make<ColorLayer>();
    addChild(cardRowLayer);
    setBehand();
    adaptToBattle();
    initResourceLayout();
}

CharMapLabel* VU5CardLayer::makeDigits(const std::string& text, const std::string& font) {
    auto* digits = make<CharMapLabel>(text, font, Size{46, 56});
    // Brings the 46 by 56 size down to 18.4 by 22.4.
    digits->setScale(0.4f);
    digits->setAnchorPoint(CentreAnchor);
    return digits;
}

Sprite* VU5CardLayer::addIcon(const std::string& picture, Point place, Point anchor) {
    auto* icon = make<Sprite>(picture);
    icon->setAnchorPoint(anchor);
    icon->setPosition(place);
    // The layer holds the icon as its child; the members that point to icons are only weak
    // references.
    addChild(icon);
    return icon;
}

CharMapLabel* VU5CardLayer::addCounter(const std::string& text, Point place) {
    CharMapLabel* counter = makeDigits(text);
    counter->setPosition(place);
    addChild(counter);
    return counter;
}

// Buttons made here share one click wrapper, so each handler gets the same screen check and sound
// without repeating them.
Button* VU5CardLayer::addButton(const std::string& normal, const std::string& pressed, Point place,
                                void (VU5CardLayer::*event)()) {
    auto* button = make<Button>(normal, pressed);
    button->setPosition(place);
    button->onClick([this, event] {
        // A battle that is being replaced still takes touches until the next step; they would reach the new one.
        if (!isOnCurrentScreen(this))
            return;
        VU5Sound::playOtherEffect(sound::BattleButton);
        (this->*event)();
    });
    addChild(button);
    return button;
}

void VU5CardLayer::addCounters() {
    // The places below are chained from this one. On a panel 640 high the board lies at (120,
    // 562), the HP at (84, 589), gold at (194, 589) and the lucky counter at (304, 589).
    const Point board{120, topRowOf(*this) - 38};
    battleIcon = addIcon("battleIcon.png", board);
    battleIcon->setTag(100);
    gearIcon = addIcon("gearIcon.png", board + Point{-55, -80});
    // The key icon and its label stay at the origin until setBehand places them.
    keyIcon = addIcon("keyIcon.png", {}, LeftAnchor);
    jobStoneIcon = addIcon("awakenIcon.png", {}, LeftAnchor);

    hpLabel = addCounter("10", board + Point{-36, 27});
    goldLabel = addCounter("200", hpLabel->getPosition() + Point{110, 0});
    luckyLabel = addCounter("0", goldLabel->getPosition() + Point{110, 0});
    gearLabel = addCounter("200", gearIcon->getPosition() + Point{30, 0});
    keyLabel = addCounter("0", {});
    jobStoneLabel = addCounter("0", {});
    setShown({gearIcon, keyIcon, jobStoneIcon, luckyLabel, gearLabel, keyLabel, jobStoneLabel}, false);
}

void VU5CardLayer::addWaveCounter() {
    const bool dungeon = currentBattle()->mode == battleMode::Dungeon;
    const auto addNumber = [&](const char* text, Point anchor) {
        CharMapLabel* number = makeDigits(text, dungeon ? "number5.png" : "font2.png");
        number->setAnchorPoint(anchor);
        addChild(number);
        return number;
    };
    waveSeparator = addIcon(dungeon ? "semi2.png" : "semi.png", {});
    waveSeparator->setLocalZOrder(SeparatorOrder);
    // The current wave is anchored at its right edge and the total at its left, so both grow away
    // from the separator as digits are added.
    waveLabel = addNumber("0", {1, 0.5f});
    waveTotalLabel = addNumber("20", LeftAnchor);
    placeWaveCounter(battleIcon->getPosition() + Point{8, -30});
}

void VU5CardLayer::addButtons() {
    const Size size = getContentSize();
    speedButton = addButton("battleShiftNormal.png", "battleShiftNormal.png", {speedButtonX(*this), size.height - 70},
                            &VU5CardLayer::VU5Shift);
    speedButton->setName("shiftBtn");
    // The column takes its x from here: restart and exit reuse it at fixed heights, and the end
    // button lies 120 below pause.
    const Point pause = speedButton->getPosition() + Point{speedButton->getContentSize().width + 40, 0};
    pauseButton = addButton("battlePauseNormal.png", "battlePauseSelect.png", pause, &VU5CardLayer::VU5Pause);
    restartButton =
        addButton("battleResetNormal.png", "battleResetSelect.png", {pause.x, 200}, &VU5CardLayer::restartGameEvent);
    exitButton = addButton("battleExitNormal.png", "battleExitSelect.png", {pause.x, 55}, &VU5CardLayer::exitGameEvent);
    endButton = addButton("battleEndNormal.png", "battleEndSelect.png", pause - Point{0, 120}, &VU5CardLayer::VU5End);
    tipButton = addButton("tipButton.png", "tipButton.png", battleIcon->getPosition() + Point{-75, -120},
                          &VU5CardLayer::tipEvent);
    // Pulses between 0.8 and 0.9 of full size, one round a second, for as long as the button
    // exists, hidden or not.
    tipButton->runAction(act::repeatForever(act::sequence(act::scaleTo(0.5f, 0.9f), act::scaleTo(0.5f, 0.8f))));
    setShown({restartButton, exitButton, endButton, tipButton}, false);
}

void VU5CardLayer::addClock() {
    clockIcon = addIcon("pvp_battle_icon3.png", {85, topRowOf(*this)});
    clockLabel = makeDigits("03:00");
    clockLabel->setAnchorPoint(LeftAnchor);
    // Relative to clockIcon, its parent. The setups below move only the icon, and the digits and
    // separator follow.
    clockLabel->setPosition(clockIcon->getContentSize().centre() - Point{28, 0});
    clockIcon->addChild(clockLabel);
    clockSeparator = make<Sprite>("semi1.png");
    clockSeparator->setPosition(clockLabel->getPosition() + Point{44, -2});
    clockSeparator->setVisible(false);
    clockIcon->addChild(clockSeparator, SeparatorOrder);
}

void VU5CardLayer::adaptToBattle() {
    const VU5BattleLayer& battle = *currentBattle();
    // This stage shows gold and the wave numbers in one row, without HP.
    if (battle.chapter == chapters::Sea && battle.stage == 5)
        useSingleRow(topRowOf(*this) - 10);
    // Puts a separator on the key label's place, above the label.
    if (battle.stageEndless && battle.chapter == chapters::Goblins && battle.stage == 5)
        addIcon("semi.png", keyLabel->getPosition())->setLocalZOrder(SeparatorOrder);
    if (battle.mode != battleMode::Dungeon)
        return;
    exitButton->loadTextures("dungeonEndBtn.png", "dungeonEndBtn.png");
    restartButton->loadTextures("dungeonSaveBtn.png", "dungeonSaveBtn.png");
    // The loot bar and its chest are built only while dungeonPrize isn't set; otherwise dungeonBar
    // and nextLootBox stay unset.
    if (!playerInfo().dungeonPrize)
        initDungeonBar();
}

void VU5CardLayer::setBehand() {
    // Follows battleIcon's place at the time of the call; if the icon moves later, the key counter
    // stays behind unless this is called again.
    keyIcon->setPosition(battleIcon->getPosition() + Point{-120, -80});
    keyLabel->setPosition(keyIcon->getPosition() + Point{100, 0});
}

void VU5CardLayer::placeWaveCounter(Point separatorPlace) {
    waveSeparator->setPosition(separatorPlace);
    waveLabel->setPosition(separatorPlace - Point{9, 0});
    waveTotalLabel->setPosition(separatorPlace + Point{8, 0});
}

void VU5CardLayer::showWaveCounter(bool shown) {
    setShown({waveSeparator, waveLabel, waveTotalLabel}, shown);
}

void VU5CardLayer::hideStandardHud() {
    // Gold isn't in this list: callers hide it or move it themselves. Whatever a setup still needs
    // must be shown again after this call.
    setShown({battleIcon, gearIcon, keyIcon, hpLabel, gearLabel, keyLabel, speedButton, restartButton}, false);
    showWaveCounter(false);
}

/// Gold and the pair of numbers side by side, for battles in which the base has no HP.
void VU5CardLayer::useSingleRow(float y) {
    battleIcon->setTexture("battleIcon2.png");
    battleIcon->setPosition({140, y});
    // Gold takes over the HP's place. hpLabel itself doesn't move, so a second call with the same
    // y gives the same layout.
    goldLabel->setPosition(hpLabel->getPosition());
    hpLabel->setVisible(false);
    placeWaveCounter(battleIcon->getPosition() + Point{80, 0});
}

void VU5CardLayer::addGoldPlate(Point place) {
    addIcon("goldIcon.png", place);
    goldLabel->setPosition(place + Point{10, 0});
    // The plate was added after the label and would cover it at equal order.
    goldLabel->setLocalZOrder(1);
    goldLabel->setVisible(true);
}

void VU5CardLayer::showClock(int startSeconds) {
    setShown({clockIcon, clockLabel, clockSeparator}, true);
    // Must be set before writeClock, which formats it. This only displays the time; timeStart sets
    // the seconds again and starts the ticking.
    seconds = startSeconds;
    writeClock();
}

void VU5CardLayer::initType() {
    // panelType must be set before this runs, and any other value leaves the layout as built. Some
    // setups add new sprites, so this is meant to run once per panel.
    switch (panelType) {
    case panelKind::Normal: return initNormalType();
    case panelKind::Timed: return initTimeType();
    case panelKind::CountingUp: return initTimeType2();
    case panelKind::WorldBoss: return initTimeType3();
    case panelKind::Dungeon: return initDungeonType();
    }
}

void VU5CardLayer::initNormalType() {
    // A PvP battle shows neither counters nor gold; other normal battles lose only the clock.
    if (currentBattle()->isPvp()) {
        hideStandardHud();
        goldLabel->setVisible(false);
    }
    setShown({clockIcon, clockLabel}, false);
}

void VU5CardLayer::initTimeType() {
    hideStandardHud();
    addGoldPlate(clockIcon->getPosition() + Point{200, 0});
    // Bucket stages are decided by the wave numbers when the time is up, so these come back, with
    // the key icon reused as the bucket picture to their left.
    if (currentBattle()->bucketStage) {
        showWaveCounter(true);
        keyIcon->setTexture("bucketIcon.png");
        keyIcon->setPosition(waveLabel->getPosition() - Point{110, 0});
        keyIcon->setVisible(true);
    }
    showClock(getTimeMAX(panelKind::Timed));
}

void VU5CardLayer::initTimeType2() {
    const float row = topRowOf(*this) - 10;
    hideStandardHud();
    // Comes after hideStandardHud, which hides the battle icon and wave counter that this layout
    // places; the two lines after it show them again. On a panel 640 high the row lies at 590 and
    // the clock at 540.
    useSingleRow(row);
    battleIcon->setVisible(true);
    showWaveCounter(true);
    clockIcon->setPosition({85, row - 50});
    showClock(0);
}

void VU5CardLayer::initTimeType3() {
    hideStandardHud();
    const Point hpPlace = hpLabel->getPosition() + Point{0, 5};
    addIcon("heartIcon.png", hpPlace - Point{25, 0});
    hpLabel->setPosition(hpPlace);
    // Lifts the number above the heart, which was added to the panel later.
    hpLabel->setLocalZOrder(1);
    hpLabel->setVisible(true);
    addGoldPlate(hpPlace + Point{200, 0});
    clockIcon->setPosition({85, getContentSize().height - 100});
    showClock(getTimeMAX(panelKind::WorldBoss));
}

void VU5CardLayer::initDungeonType() {
    battleIcon->setTexture("dungeonIcon.png");
    battleIcon->setPosition({180, std::trunc(getContentSize().height - 56)});
    // Hidden since addCounters; of the setups here, only this one shows it.
    luckyLabel->setVisible(true);
}

void VU5CardLayer::initChapter9Type() {
    const VU5BattleLayer& battle = *currentBattle();
    // In other chapters temperatureText and fireHeatText stay unset.
    if (battle.chapter != chapters::Frost)
        return;
    Sprite* thermometer = addIcon("tempIcon.png", {260, topRowOf(*this) - 10}, LeftAnchor);
    temperatureText = addReading(thermometer, fmt::format("{}°C", battle.getTemperature()), 40);
    temperatureText->setAnchorPoint(LeftAnchor);
    Sprite* bonfire = addIcon("bonfireIcon.png", {260, topRowOf(*this) - 65}, LeftAnchor);
    // Without a heater unit the reading starts at 0.
    fireHeatText = addReading(bonfire, std::to_string(battle.heaterUnit ? battle.heaterUnit->getFireHeat() : 0), 70);
}

void VU5CardLayer::tipShow(int tip) {
    tipIndex = tip;
    // Stays true until the tip is confirmed, even while its picture hasn't been opened yet.
    currentBattle()->tipShowing = true;
    tipButton->setVisible(true);
}

void VU5CardLayer::tipEvent() {
    // Ignores the click if no tip was offered (tipIndex starts at -1) or if a tip or lesson
    // picture is already up, so two pictures never lie on top of each other.
    if (tipIndex < 0 || tipPicture || isLessonPictureUp())
        return;
    tipButton->setVisible(false);
    showTipPicture(tipIndex);
}

void VU5CardLayer::showTipPicture(int tip) {
    const Point middle = getContentSize().centre();
    tipPicture = addIcon(fmt::format("battleTeachPic{}.png", tip), middle);
    tipPicture->setLocalZOrder(1000);
    tipConfirmButton = addButton("teachConfirmBtn.png", "teachConfirmBtnSelect.png",
                                 middle - Point{0, confirmDropOf(tip)}, &VU5CardLayer::battleTeachEndEvent);
    tipConfirmButton->setLocalZOrder(900);

    VU5BattleLayer& battle = *currentBattle();
    // VU5Pause also closes an open pause, so calling it in a paused battle would let the battle
    // run on behind the picture.
    if (!battle.paused)
        VU5Pause();
    // Comes after VU5Pause, so that it also covers a pause opened just now.
    showPauseTexts(false);
}

void VU5CardLayer::battleTeachEndEvent() {
    // Cleared before the battle resumes, so the resumed battle no longer counts a tip as showing.
    currentBattle()->tipShowing = false;
    VU5Resume();
}
