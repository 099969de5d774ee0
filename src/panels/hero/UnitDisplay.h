#pragma once

#include "app/Engine.h"
#include "framework/NodeIndex.h"
#include "model/item/VU5ItemStruct.h"
#include "net/Reply.h"

class VU5UnitLayer;

// What the screens of heroes and dragons have in common.

/// The stars that a unit's level shows: up to five yellow ones, and then up to five blue ones in their place.
struct LevelStars {
    static constexpr int PerColour = 5;
    static LevelStars of(int level);

    int count = 0;
    bool blue = false;
};

/// The place of one of `count` things that stand in a row around `centre`.
Point placeInRow(Point centre, float step, int index, int count);
/// A visible copy of a layout's hidden prototype, added to `parent` if one is given.
Widget* copyOf(const Widget* prototype, Node* parent = nullptr, Point place = {});
/// The same, as the last row of a list.
NodeIndex addRow(ListView* list, const Widget* prototype);
/// How full a bar is; one with nothing to reach is full.
float percentOf(int value, int whole);

/// A unit that only stands in a panel.
VU5UnitLayer* makeDisplayUnit(int type, int level = 1, int power = 1, const ItemRecords& equips = {});
/// The first frame of its idle look.
std::string stillPictureOf(const VU5UnitLayer& figure);
std::string soulStonePictureOf(int unitType);
std::string skillPictureOf(int skillId);

/// Writes a skill's description into its row, with the marked runs in red.
void showSkillDescription(Node* row, const std::string& description);
/// Writes a price in gold, outlined in red when the player cannot pay it.
void showGoldPrice(Text* text, int price);
/// Plays numbered pictures once, in 0.6 s, on a sprite that then goes.
Sprite* playOnce(const std::string& frames, int count, Node* parent, Point place);
/// The pillar of light on a unit that has grown.
void playGrowthEffect(Node* parent, Point place);

/// Takes over the totals and the spent items of a reply, and the dragon contract that may have come with it.
void applyPayment(ReplyValue data);
