/*
 * Tree and cover operations on a field, and the layer's clean-up of all trees, report a defect and
 * change no image or flag.
 */
#include "battle/VU5BattleLayer.h"
#include "battle/field/VU5Field.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::cleanAllTrees() {
    unbuilt();
}

void VU5Field::createTree(int) {
    unbuilt();
}

std::string VU5Field::getTreeName(int) {
    unbuilt();
    // An empty string, the same for each int; getTreeManName() gives that too.
    return {};
}

std::string VU5Field::getTreeManName(int) {
    unbuilt();
    return {};
}

bool VU5Field::hasCover(int) {
    unbuilt();
    return {};
}

void VU5Field::resetTreeImage() {
    unbuilt();
}

void VU5Field::coverShow() {
    unbuilt();
}

void VU5Field::coverHide() {
    unbuilt();
}

void VU5Field::turnTreeMan(int) {
    unbuilt();
}

void VU5Field::turnTree() {
    unbuilt();
}

void VU5Field::treeMagic(const GridPath&, int) {
    unbuilt();
}

Rect VU5Field::getTreeRect() const {
    unbuilt();
    // A default Rect, not taken from the tree's image.
    return {};
}
