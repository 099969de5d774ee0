/*
 * Decides what a tap on a hidden marker of the map does, by the marker's tag. Markers that just
 * hand over an item are rows of a table and go through collect, which gives the item, announces
 * the secret and uses the marker up. The well, the notes, the mermaid, the gold hoard and the tool
 * chest have steps of their own. The counters for the well and the mermaid live in the battle, so
 * progress carries over from tap to tap.
 */
#include "battle/input/Taps.h"
#include "framework/VU5Animate.h"
#include "model/item/VU5ItemInfo.h"
#include "model/player/VU5BagInfo.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "scenes/guide/VU5GuideEngine.h"
#include "tables/data/Lookup.h"

namespace {

// The tags of the markers that have a rule of their own.
constexpr int Well = 1998;
constexpr int WellWater = 1999;
constexpr int FirstNote = 2000;
constexpr int LastNote = 2002;
constexpr int ToolChest = 2009;
constexpr int BrambleChest = 2011;
constexpr int ArmourInFog = 2013;
constexpr int GemInFog = 2015;
constexpr int GoldHoard = 2023;
constexpr int Mermaid = 2025;

constexpr float Above = 100;
constexpr float Below = -100;

/// A marker that gives an item once. A chest stays behind open; anything else goes.
struct Find {
    // Has to be unique in the table, because a tap is matched to its row by this tag alone.
    int tag;
    int secret;
    int itemId;
    // When null, the marker is removed from the map instead of changing its picture.
    const char* openedPicture = nullptr;
    int textRow = FindText;
    // Offset from the marker at which the item appears; Below puts it under the marker.
    float rise = Above;
    int count = 1;
};

// The last row, for example, gives five SoulDiamonds from a marker that vanishes, while the first
// gives one and leaves an opened chest behind.
constexpr Find finds[] = {
    {1990, 5, item::SoulDiamond, "goldenChest2.png"},
    {1995, 1, 1},
    {1996, 2, 7000},
    {2003, 11, item::Midnight, nullptr, 276},
    {2008, 4, item::soulStoneOf(unit::HeavySwordman), "woodChest2.png"},
    {2010, 9, 2},
    {BrambleChest, 16, item::SoulDiamond, "goldenChest2.png"},
    {2012, 15, item::soulStoneOf(unit::Shadower), nullptr, 277},
    {ArmourInFog, 17, 4503},
    {GemInFog, 18, item::SoulDiamond},
    {2024, 23, 3004},
    {2027, 25, 2504},
    {2028, 27, item::SoulDiamond},
    {2030, 31, 4},
    {2031, 36, 1005, nullptr, FindText, Below},
    {2032, 38, 5, nullptr, FindText, Below},
    {2033, 42, 3005},
    {2034, 45, item::SoulDiamond, nullptr, FindText, Above, 5},
};

// Three finds are locked by the state of a cell: one needs its deathMark, two need the fog gone. A
// tap that comes too early does nothing and leaves the marker for later.
bool isWithinReach(const VU5BattleLayer& battle, int tag) {
    const auto isClear = [](const VU5Field* cell) { return cell && !cell->isFogged; };
    switch (tag) {
    case BrambleChest: return battle.getField(0, 0)->deathMark;
    case ArmourInFog: return isClear(battle.getField(7, 5));
    case GemInFog: return isClear(battle.getField(0, 5));
    default: return true;
    }
}

void useUp(VU5BattleLayer& battle, Sprite& marker, const char* openedPicture = nullptr) {
    // Leaves the list first, while the marker is sure to exist; removeFromParent may release it.
    battle.secretItems.remove(&marker);
    if (!openedPicture)
        return marker.removeFromParent();
    VU5Sound::playOtherEffect(sound::KeyChestOpen);
    marker.setTexture(openedPicture);
}

// useUp has to come last, since the marker's position is read before it and the marker may be gone
// afterwards. Pieces are added one at a time, but announced together: a count of 5 reads as the
// name followed by x5.
void collect(VU5BattleLayer& battle, Sprite& marker, const Find& find) {
    for (int piece = 0; piece < find.count; ++piece)
        battle.addItem(find.itemId, true, marker.getPosition() + Point{0, find.rise});
    const std::string name = VU5ItemInfo::getItemName(find.itemId);
    announceSecret(battle, find.secret, find.count > 1 ? fmt::format("{}x{}", name, find.count) : name, find.textRow);
    useUp(battle, marker, find.openedPicture);
}

void say(VU5BattleLayer& battle, const Sprite& marker, int textRow) {
    battle.labelShowDefine(marker.getPosition() + Point{-130, 80}, allText(textRow));
}

/// Whoever bails the well out finds a gem at its bottom.
void tapWell(VU5BattleLayer& battle, const Sprite& well) {
    constexpr int Secret = 8;
    constexpr int TapsToDrain = 50;
    constexpr int StillWaterText = 278;
    constexpr int DrainedText = 279;
    constexpr int GemText = 280;
    constexpr int EmptyText = 281;
    // Taps 1 to 49 find still water, tap 50 drains the well and tap 51 gives the gem. Later taps
    // find it empty, as does tap 51 if the player already has the secret.
    const int taps = ++battle.wellTaps;
    if (taps < TapsToDrain) {
        say(battle, well, StillWaterText);
    } else if (taps == TapsToDrain) {
        say(battle, well, DrainedText);
        if (Node* water = battle.mapNode->getChildByTag(WellWater))
            water->runAction(
                act::sequence(VU5Animate::animateWithSprite("wellWater", 1, 4, 0.2f, false), act::removeSelf()));
    } else if (taps == TapsToDrain + 1 && !playerInfo().getSecret(Secret)) {
        awardSecret(battle, Secret, item::SoulDiamond, well.getPosition() + Point{0, Above}, GemText);
    } else {
        say(battle, well, EmptyText);
    }
}

void catchMermaid(VU5BattleLayer& battle, Sprite& mermaid) {
    constexpr int Escapes = 5;
    constexpr int EscapeText = 283;
    // Clearing the flag here lets one appearance count as one catch, however often she is tapped.
    if (!std::exchange(battle.mermaidShown, false))
        return;
    // The first five catches let her escape; the sixth collects her.
    if (++battle.mermaidCatches > Escapes)
        return collect(battle, mermaid, {Mermaid, 24, 50042, nullptr, 149});
    VU5Sound::playOtherEffect(sound::MermaidHi);
    say(battle, mermaid, EscapeText);
}

void collectHoard(VU5BattleLayer& battle, Sprite& hoard) {
    constexpr int Secret = 21;
    constexpr int GoldAmountText = 282;
    announceSecret(battle, Secret, formatText(GoldAmountText, 10000));
    useUp(battle, hoard);
}

void introduceTools(VU5BattleLayer& battle) {
    constexpr int ToolsPicture = 16;
    // A player with seven or more passes here gets neither the tool bar nor the lesson from this
    // chest.
    if (chapterInfo().getEachChapterPassNumber(difficulties::Normal, chapters::Bandits) > 6)
        return;
    battle.toolToggleMenu->setVisible(true);
    battle.toolBarClosedBg->setVisible(true);
    battle.holdForLesson(lesson::TipPicture, ToolsPicture, 1);
}

} // namespace

void openToolChest(VU5BattleLayer& battle, Sprite& chest) {
    constexpr int Secret = 5;
    constexpr int ToolSetText = 275;
    announceSecret(battle, Secret, allText(ToolSetText));
    useUp(battle, chest, "goldenChest2.png");
    // The chest can still give its position after useUp, because with an opened picture it stays
    // on the map.
    Sprite* bag = battle.addMapSprite("toolButton.png", chest.getPosition() + Point{0, Above}, PickUpOrder);
    // The lesson starts after 0.75 seconds, once the bag has risen. The callback holds the battle
    // by reference, so the battle must outlast the sequence.
    bag->runAction(act::sequence(
        act::delay(0.25f), act::moveBy(0.5f, {0, 70}), [&battle] { introduceTools(battle); }, act::removeSelf()));
}

void tapSecret(VU5BattleLayer& battle, Sprite& marker) {
    const int tag = marker.getTag();
    if (const Find* find = findRow(finds, &Find::tag, tag)) {
        if (isWithinReach(battle, tag))
            collect(battle, marker, *find);
    } else if (isBetween(tag, FirstNote, LastNote)) {
        // Sounds and notes follow the order of the tags: tag 2001 plays the sound after NoteDo and
        // reports note 2.
        VU5Sound::playOtherEffect(sound::NoteDo + tag - FirstNote);
        battle.note(tag - FirstNote + 1);
    } else if (tag == ToolChest) {
        // Relies on the tools having consecutive item ids from GoldScroll on. A tool the bag lacks
        // is counted in toolFoundCounts; one it already holds becomes loot.
        for (int index = 0; index < tool::Count; ++index) {
            if (bagInfo().getGoodsItemNum(item::GoldScroll + index) <= 0)
                ++battle.toolFoundCounts[index];
            else
                battle.addLoot(item::GoldScroll + index, 1);
        }
        openToolChest(battle, marker);
    } else if (tag == Well) {
        tapWell(battle, marker);
    } else if (tag == Mermaid) {
        catchMermaid(battle, marker);
    } else if (tag == GoldHoard) {
        collectHoard(battle, marker);
    }
}
