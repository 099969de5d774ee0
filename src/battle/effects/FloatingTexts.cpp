/*
 * Shows short messages, numbers and icons that float up over the battle map and vanish. The
 * helpers create a node, add it to the map and return it; riseAndFade() or an action of the
 * method's own then moves it and finally removes it, so nobody has to keep or release it. Apart
 * from gearEffect(), the timing here is in plain seconds and does not follow the game speed.
 * addKey() also changes the stored key total.
 */
#include "battle/effects/Effect.h"

#include "framework/Labels.h"
#include "framework/NodeIndex.h"
#include "tables/maps/VU5Map.h"
#include "util/CsvTools.h"

namespace {

// Siblings with a higher order are drawn later, so quick texts cover damage numbers, and these
// cover the slower texts.
constexpr int TextOrder = 5020;
constexpr int DamageOrder = 6002;
constexpr int QuickTextOrder = 6020;

constexpr Point IconOffset{0, 40};
constexpr Point AmountOffset{32, 0};
constexpr Point BottomCentre{0.5f, 0};
constexpr Point BottomLeft{0, 0};

/// By statusLabel.
constexpr const char* labelPictures[] = {
    "critLabel",    "headShootLabel", "backstabLabel", "immuneLabel", "sneakLabel",  "tauntLabel",   "tripeHitLabel",
    "fourHitLabel", "fiveHitLabel",   "healCritLabel", "findLabel",   "dodgeLabel",  "levelupLabel", "burnLabel",
    "fearLabel",    "missLabel",      "neutralize",    "jobLabel",    "poisonLabel",
};

// Callers name just the fields they change. Designated initialisers must keep the order of
// declaration, so moving a field here can break those calls.
struct TextLook {
    float size = 22;
    Point anchor = BottomCentre;
    int zOrder = mapOrder::Effect;
    Color colour = Color::White;
};

Node* addText(VU5BattleLayer& battle, const std::string& content, Point point, const TextLook& look) {
    Layout* root = loadLayout("outLine.csb");
    Text* text = NodeIndex{root}.text("text");
    text->setFontSize(look.size);
    text->setHorizontalAlignment(TextHAlignment::Center);
    text->setVerticalAlignment(TextVAlignment::Center);
    text->setString(content);
    text->setAnchorPoint(look.anchor);
    text->setTextColor(look.colour);
    // Position, order and later actions go to the root, while the anchor belongs to the text
    // inside it.
    root->setPosition(point);
    battle.mapNode->addChild(root, look.zOrder);
    return root;
}

Node* addDigits(VU5BattleLayer& battle, int number, Point point, int zOrder) {
    // Each digit is a 46 by 56 cell of the picture, which the scale of 0.42 brings to about 19 by
    // 24.
    auto* digits = make<CharMapLabel>(std::to_string(number), "font2.png", Size{46, 56});
    digits->setPosition(point);
    digits->setScale(0.42f);
    battle.mapNode->addChild(digits, zOrder);
    return digits;
}

Sprite* addIcon(VU5BattleLayer& battle, const std::string& picture, Point point, float scale = 1) {
    Sprite* icon = battle.addMapSprite(picture, point + IconOffset, mapOrder::Effect);
    icon->setScale(scale);
    return icon;
}

// Two actions run side by side, and the second one ends the node's life. With the defaults both
// finish at 0.5 seconds (0.3 + 0.2); with a rise of 0.4 and a fade after 0.16 the node is gone at
// 0.36, just before the rise is complete.
void riseAndFade(Node* node, float riseTime = 0.5f, float fadeAfter = 0.3f, float height = 80, float fadeTime = 0.2f) {
    node->runAction(act::easeOut(act::moveBy(riseTime, {0, height}), 2));
    node->runAction(act::sequence(act::delay(fadeAfter), act::fadeOut(fadeTime), act::removeSelf()));
}

void showGold(VU5BattleLayer& battle, const std::string& amount, Point point, Point anchor, bool wallet = false) {
    VU5Sound::playOtherEffect(sound::Gold);
    // The coin has to loop, because play() would remove it after its own run; here riseAndFade()
    // decides when it goes. Both kinds of icon start 40 above the point.
    riseAndFade(wallet ? addIcon(battle, "wallet.png", point)
                       : Effect{battle, "coin", 4, 0.15f}.sheet().realTime().restoring().loop(point + IconOffset));
    riseAndFade(addText(battle, amount, point + AmountOffset, {.anchor = anchor}));
}

} // namespace

void VU5BattleLayer::demageShow(int amount, Point point) {
    riseAndFade(addDigits(*this, amount, point + Point{0, 26}, DamageOrder), 0.4f, 0.16f);
}

void VU5BattleLayer::labelShowDefine(Point point, const std::string& text) {
    constexpr float Rise = 100;
    // Close to the upper edge the text starts 100 lower, so it ends at the point instead of
    // leaving the map. On a map 1000 high, a text for y 900 climbs from 800 to 900, while one for
    // y 800 climbs from 800 to 900 without the shift.
    const bool nearTop = map->mapHeight - point.y <= 150;
    addText(*this, text, nearTop ? point - Point{0, Rise} : point, {.zOrder = TextOrder})
        ->runAction(act::sequence(act::moveBy(1.4f, {0, Rise}), act::removeSelf()));
}

void VU5BattleLayer::labelShowDefineQuick(Point point, const std::string& text) {
    addText(*this, text, point, {.size = 20, .zOrder = QuickTextOrder})
        ->runAction(act::sequence(act::moveBy(0.35f, {0, 60}), act::removeSelf()));
}

void VU5BattleLayer::labelShow(Point point, int kind) {
    // The kind is an index into labelPictures, 0 to 18; anything else shows nothing.
    if (kind < 0 || kind >= std::ssize(labelPictures))
        return;
    Action* spring = act::sequence(act::scaleTo(0.1f, 1.2f), act::scaleTo(0.05f, 1), act::delay(0.5f));
    // A single picture has no frames, so the spring is its whole life: 0.1 + 0.05 + 0.5 = 0.65
    // seconds.
    Sprite* label = Effect{*this, labelPictures[kind]}.play(point + Point{0, 20}, spring);
    // Squeezes the width alone, so the label unfolds sideways as the spring brings both axes to
    // 1.2 and then 1. The climb below takes 0.15 seconds, as long as these two steps.
    label->setScaleX(0.1f);
    label->runAction(act::moveBy(0.15f, {0, 60}));
}

void VU5BattleLayer::addGold(int amount, Point point, bool wallet) {
    showGold(*this, std::to_string(amount), point, BottomCentre, wallet);
}

void VU5BattleLayer::addGold2(int amount, Point point) {
    // The suffix makes the text longer; anchored at its left it grows away from the coin instead
    // of back over it.
    showGold(*this, std::to_string(amount) + "(金鹅)", point, BottomLeft);
}

void VU5BattleLayer::addGold3(int amount, Point point) {
    constexpr int InterestText = 1672;
    showGold(*this, std::to_string(amount) + allText(InterestText), point, BottomLeft);
}

void VU5BattleLayer::addKey(int count, Point point) {
    // Only an endless stage adds to the total here; elsewhere the method just shows the icon and
    // the count.
    if (stageEndless)
        setTotalKey(getTotalKey() + count);
    VU5Sound::playOtherEffect(sound::Key);
    riseAndFade(addIcon(*this, "key.png", point, 0.6f), 0.4f, 0.2f);
    riseAndFade(addDigits(*this, count, point + Point{32, 30}, mapOrder::Effect), 0.4f, 0.16f);
}

void VU5BattleLayer::addJobStone(Point point) {
    riseAndFade(addIcon(*this, "awakenStone.png", point), 0.4f, 0.2f);
}

void VU5BattleLayer::addPoison(int count, Point point) {
    riseAndFade(addIcon(*this, "poison.png", point, 0.75f));
    riseAndFade(
        addText(*this, "x" + std::to_string(count), point + Point{20, 0}, {.size = 24, .colour = {47, 203, 83}}));
}

void VU5BattleLayer::gearEffect(int amount, Point point) {
    Node* icon = addMapSprite("gear.png", point, mapOrder::Effect);
    Node* number = makeLabel(std::to_string(amount), {.size = 20, .position = point + Point{16, 0}});
    mapNode->addChild(number, mapOrder::Effect);
    // Both parts get the same values and stay together. Every duration is scaled, and the fade
    // ends with the rise: 0.2 + 0.2 = 0.4.
    for (Node* part : {icon, number})
        riseAndFade(part, scaled(0.4f), scaled(0.2f), 40, scaled(0.2f));
}
