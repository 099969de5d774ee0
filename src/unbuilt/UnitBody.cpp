/*
 * Defines VU5UnitLayer methods that call unbuilt() and, where they have a result, return it
 * value-initialised. Points and rectangles are built from {} on each call and handed back by
 * value, with no reference to an image or to another method here. Setters such as
 * adjustImagePosition() therefore have no influence on what the getters report.
 */
#include "battle/unit/VU5UnitLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
std::string VU5UnitLayer::getImageName() const { unbuilt(); return {}; }
void VU5UnitLayer::initImage() { unbuilt(); }
void VU5UnitLayer::changeModel() { unbuilt(); }
void VU5UnitLayer::adjustImagePosition() { unbuilt(); }
void VU5UnitLayer::adjustImageScale() { unbuilt(); }
// Unlike initImage(), this returns its result instead of storing it, so a caller that drops the
// Point loses it.
Point VU5UnitLayer::initShadowPosition() { unbuilt(); return {}; }
// {} becomes 0 for an int, so arithmetic such as y + getUnitHeight() leaves y unchanged.
int VU5UnitLayer::getUnitHeight() const { unbuilt(); return {}; }
Point VU5UnitLayer::getUnitCenter() const { unbuilt(); return {}; }
Point VU5UnitLayer::getCenter() const { unbuilt(); return {}; }
// The flag is ignored: true and false give the same Point.
Point VU5UnitLayer::getHeadPosition(bool) const { unbuilt(); return {}; }
Point VU5UnitLayer::getFaceCenter() const { unbuilt(); return {}; }
Point VU5UnitLayer::getBackPosition() const { unbuilt(); return {}; }
Point VU5UnitLayer::getFaceUpDownCenter(bool) const { unbuilt(); return {}; }
Rect VU5UnitLayer::getFullRect() const { unbuilt(); return {}; }
Point VU5UnitLayer::getProgressPosition() const { unbuilt(); return {}; }
// No const qualifier here, unlike getProgressPosition(); the definition must match the declaration
// in the header exactly or it will not compile.
Point VU5UnitLayer::getEaglePosition(int) { unbuilt(); return {}; }
void VU5UnitLayer::face(Point) { unbuilt(); }
void VU5UnitLayer::zOrderThread() { unbuilt(); }
void VU5UnitLayer::imageFadeInAfterTime(float) { unbuilt(); }
void VU5UnitLayer::imageFadeInThread() { unbuilt(); }
void VU5UnitLayer::scaleBigThread() { unbuilt(); }
void VU5UnitLayer::goRed() { unbuilt(); }
void VU5UnitLayer::ghostColor(bool) { unbuilt(); }
void VU5UnitLayer::stopAnimate() { unbuilt(); }
void VU5UnitLayer::soundStop() { unbuilt(); }
