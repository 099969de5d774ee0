/*
 * Gives the battle layer's calls for labels, gold, keys and similar pop-ups bodies that only call
 * unbuilt(). The parameters have no names because no amount, text or position is read, and no
 * member of the layer changes here.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::demageShow(int, Point) {
    unbuilt();
}

void VU5BattleLayer::labelShowDefine(Point, const std::string&) {
    unbuilt();
}

void VU5BattleLayer::labelShowDefineQuick(Point, const std::string&) {
    unbuilt();
}

void VU5BattleLayer::labelShow(Point, int) {
    unbuilt();
}

void VU5BattleLayer::addGold(int, Point, bool) {
    unbuilt();
}

void VU5BattleLayer::addGold2(int, Point) {
    unbuilt();
}

void VU5BattleLayer::addGold3(int, Point) {
    unbuilt();
}

void VU5BattleLayer::addKey(int, Point) {
    unbuilt();
}

void VU5BattleLayer::addJobStone(Point) {
    unbuilt();
}

void VU5BattleLayer::addPoison(int, Point) {
    unbuilt();
}

void VU5BattleLayer::gearEffect(int, Point) {
    unbuilt();
}
