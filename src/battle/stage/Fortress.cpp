// The goblin fortress, whose iron door opens on four gunners before the machine itself comes out.

#include "battle/waves/WaveWorld.h"

using namespace waves;

namespace {

constexpr int DoorOpensText = 369;
constexpr float DoorWay = 800;
// Shared by the doors, the rumble and the pan of the map. In the story the doors wait 4 s first,
// so the pan is over after 10 s and the doors only after 14.
constexpr float OpeningSeconds = 10;
constexpr int TrickleModel = 4;

Sprite* addMirrored(VU5BattleLayer& battle, const char* picture, Point place, int order, Point anchor) {
    Sprite* sprite = battle.addMapSprite(picture, place, order, anchor);
    sprite->setFlippedX(true);
    return sprite;
}

/// Both halves, so far apart.
void hangDoors(VU5BattleLayer& battle, float apart) {
    // The left half hangs by its left corner and the right one by its right corner, so apart moves
    // them outward by the same amount. With 0 they are shut; with DoorWay the left one stands at
    // -920 and the right one at 2210.
    constexpr float Sill = 546;
    const int order = VU5BattleLayer::calZorder({0, Sill});
    battle.ironDoorImage = battle.addMapSprite("door.png", {-120 - apart, Sill}, order, {0, 0});
    battle.ironDoorSprite = addMirrored(battle, "door.png", {1410 + apart, Sill}, order, {1, 0});
}

/// At the first opening they sit fixed over their seats; those who come back while the door is shut are drawn by
/// where they stand.
void seatGunners(VU5BattleLayer& battle, int power, bool returning = false) {
    const int seatOrder = battle.ironDoorNode->getLocalZOrder() + 5;
    battle.ironDoorParts.clear();
    for (const float x : {305.f, 500.f, 805.f, 1005.f}) {
        const Point place{x, 708};
        // Whole-number division: a power of 95 gives 9.
        VU5UnitLayer* gunner = makeMonster(unit::Gunner, power / 10);
        gunner->idleAnimate();
        gunner->setPosition(place);
        // From back to front at the first opening: seat, gunner, wheel, one step apart, all in
        // front of the fortress body.
        battle.enlist(gunner, returning ? VU5BattleLayer::calZorder(place) : seatOrder + 1);
        // They can do nothing behind the shut door; wakeGunners clears both flags once it is open.
        gunner->stunned = gunner->concealed = true;
        gunner->fixedZOrder = !returning;
        gunner->bossPower = power;
        // The list is still empty only for the first gunner, as each is added at the end of its
        // turn. So one of the four drops the stone, and only in an endless stage; adding earlier
        // would leave none.
        gunner->dropsJobStone = battle.stageEndless && battle.ironDoorParts.empty();
        gunner->gunnerSeat = battle.addMapSprite("seat.png", place + Point{0, -40}, seatOrder);
        gunner->gunnerWheel = battle.addMapSprite("wheel.png", place + Point{0, 5}, seatOrder + (returning ? 1 : 2));
        battle.ironDoorParts.add(gunner);
    }
}

// The gunners are only marked as removed and their seats and wheels hidden; the list itself is
// left for seatGunners to empty. It must therefore run before the new ones are seated.
void retireGunners(VU5BattleLayer& battle) {
    for (VU5UnitLayer* gunner : battle.ironDoorParts) {
        gunner->removed = true;
        gunner->gunnerSeat->setVisible(false);
        gunner->gunnerWheel->setVisible(false);
    }
}

/// Their first shots come one after the other.
void wakeGunners(VU5BattleLayer& battle) {
    // The four get 800, 600, 400 and 200 in seating order: exchange hands out the old value and
    // stores the lower one.
    for (int headStart = 800; VU5UnitLayer * gunner : battle.ironDoorParts) {
        gunner->actionCount = std::exchange(headStart, headStart - 200);
        gunner->concealed = gunner->stunned = false;
    }
}

/// The doors slide apart after a while, with their noise, and go.
void openDoors(VU5BattleLayer& battle, float wait, float seconds) {
    // The halves part by DoorWay each and take themselves off the map, which is why a later round
    // hangs new ones.
    for (const auto& [half, way] : {std::pair{battle.ironDoorImage, -DoorWay}, {battle.ironDoorSprite, DoorWay}})
        if (half)
            half->runAction(act::sequence(act::delay(wait), act::moveBy(seconds, {way, 0}), act::removeSelf()));
    // The list is read when the timer fires, not now, so gunners seated during the wait are woken
    // too. ironDoorAnimateAgain depends on this.
    battle.after(wait + seconds, [&battle] { wakeGunners(battle); });
}

void rumble(VU5BattleLayer& battle, float wait, float seconds) {
    battle.after(wait, [&battle] { battle.ironDoorSoundBegin(); });
    battle.after(wait + seconds, [&battle] { battle.ironDoorSoundEnd(); });
}

/// From the small doors down to the third row, and along it to both edges.
void reroute(VU5Map& map) {
    map.path = map.path2 = {{6, 6}, {6, 5}, {6, 4}, {6, 3}};
    for (int col = 5; col >= -1; --col)
        map.path.push_back({col, 3});
    for (int col = 7; col <= 14; ++col)
        map.path2.push_back({col, 3});
}

// Runs when the map has finished its pan, in the story only. It ends the door's phase, opens the
// small doors for the worm phase and starts the wave that goes on without end, with larger numbers
// in Elite.
void endOpening(VU5BattleLayer& battle) {
    battle.ironDoorFlag = battle.ironDoorMoving = false;
    battle.wormFlag = true;
    battle.smallDoor();
    VU5Sound::playBackGroundMusic(music::Boss, 1);
    const bool elite = battle.difficulty == difficulties::Elite;
    battle.waveManager->addForeverWave(elite ? 220 : 100, TrickleModel, 5, elite ? 15 : 10, 20);
}

} // namespace

// Builds the fortress shut and at rest. Everything is layered around body, 50 above the bottom
// picture: the black backing 10 behind it, small doors and ceiling 5 behind, chimneys 5 in front.
// Keep these gaps when adding a part.
void VU5BattleLayer::initChapter2Boss() {
    constexpr Point Top{645, 900};
    const int base = addMapSprite("bottom.png", {682.5f, 546}, calZorder({0, 546}) - 110)->getLocalZOrder();
    const int body = base + 50;
    hangDoors(*this, 0);
    ironDoorNode = addMapSprite("body.png", Top, body, {0.5f, 1});
    // Lies behind the small doors, so it is what shows between them once they slide apart.
    addMapSprite("black.png", Top, body - 10, {0.5f, 1});
    Sprite* leftGate = addMapSprite("samlldoor.png", {597.5f, 608}, body - 5, {0, 0});
    Sprite* rightGate = addMirrored(*this, "samlldoor.png", {692.5f, 608}, body - 5, {1, 0});
    // smallDoor finds the two halves by these tags alone.
    leftGate->setTag(mapTag::LeftSmallDoor);
    rightGate->setTag(mapTag::RightSmallDoor);
    addMapSprite("machineBlack.jpg", {645, 639}, 3);
    // Both ceiling halves hang from the same point, one by its left and one by its right upper
    // corner, so they meet there without a gap.
    bossMissileImage = addMapSprite("ceiling.png", Top, body - 5, {0, 1});
    bossMissileSprite = addMirrored(*this, "ceiling.png", Top, body - 5, {1, 1});
    chapter2BossRef = addMapSprite("chimney1.png", {322, 750}, body + 5, {1, 0});
    chapter2BossSprite = addMirrored(*this, "chimney1.png", {975, 750}, body + 5, {0, 0});
    // The iron door's halves are not among these parts; they come and go with each opening.
    bossParts = {ironDoorNode,      leftGate,        rightGate,         bossMissileImage,
                 bossMissileSprite, chapter2BossRef, chapter2BossSprite};
    for (Sprite* chimney : {chapter2BossRef, chapter2BossSprite})
        chimney->runAction(act::repeatForever(frames("chimney", 1, 6, 0.5f)));
}

// Starts the first opening. Gunners are seated before openDoors sets its timer, and both kinds of
// stage get doors, noise and caption; only the story goes on to the new road, the pan and
// endOpening.
void VU5BattleLayer::ironDoorAnimate(int power) {
    hellT01Flag = true;
    if (difficulty == difficulties::Hell)
        schedule(&VU5BattleLayer::hellT01Thread, 0.01f);
    seatGunners(*this, power);
    const float wait = stageEndless ? 0 : 4;
    openDoors(*this, wait, OpeningSeconds);
    rumble(*this, wait, OpeningSeconds);
    showCaption(allText(DoorOpensText), {}, captionPlace(*mapNode));
    // An endless stage leaves here: its map does not move and its road stays, while the doors
    // still open and the gunners still wake after 10 s.
    if (stageEndless) {
        ironDoorFlag = false;
        return;
    }
    winHeld = ironDoorMoving = true;
    reroute(*map);
    // The difference between the view and the map brings the map's upper edge to the top of the
    // view. A view 640 high and a map 960 high would give -320, moving the map down.
    const float pan = getContentSize().height - static_cast<float>(map->mapHeight);
    mapNode->runAction(act::sequence(act::moveBy(OpeningSeconds, {0, pan}), [this] { endOpening(*this); }));
    // Fourteen warnings a second apart fill the 4 s of waiting and the 10 s of opening.
    runAction(act::repeat(act::sequence([] { VU5Sound::playOtherEffect(sound::Warning); }, act::delay(1)), 14));
}

// A later round: new halves start fully apart, close within one scaled second, and stay shut until
// the third. Then the old gunners are exchanged for new ones, out of sight, and the doors open
// again over four.
void VU5BattleLayer::ironDoorAnimateAgain(int power) {
    hangDoors(*this, DoorWay);
    ironDoorImage->runAction(act::moveBy(scaled(1), {DoorWay, 0}));
    ironDoorSprite->runAction(act::moveBy(scaled(1), {-DoorWay, 0}));
    after(scaled(3), [this, power] {
        retireGunners(*this);
        seatGunners(*this, power, true);
    });
    openDoors(*this, scaled(3), scaled(4));
    rumble(*this, 4, scaled(4));
}

// Does nothing on a map without both halves, since either lookup by tag may come back empty.
void VU5BattleLayer::smallDoor() {
    Node* left = mapNode->getChildByTag(mapTag::LeftSmallDoor);
    Node* right = mapNode->getChildByTag(mapTag::RightSmallDoor);
    if (!left || !right)
        return;
    left->runAction(act::moveBy(0.4f, {-60, 0}));
    right->runAction(act::moveBy(0.4f, {60, 0}));
}

void VU5BattleLayer::ironDoorSoundBegin() {
    // Ends a noise that still runs, because its id is about to be overwritten and the loop could
    // then no longer be stopped.
    ironDoorSoundEnd();
    if (global().effectsOn)
        ironDoorSoundId = VU5Sound::play("ironDoor", 1, true);
}

void VU5BattleLayer::ironDoorSoundEnd() {
    // The id goes back to 0 as the sound is stopped, so ending twice, or without a beginning, does
    // nothing.
    if (ironDoorSoundId != 0)
        VU5Sound::stopSound(std::exchange(ironDoorSoundId, 0));
}
