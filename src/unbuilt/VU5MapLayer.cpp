/*
 * These chapter members ignore the number passed in and only call unbuilt().
 */
#include "scenes/map/VU5MapLayer.h"
#include "unbuilt/Unbuilt.h"

// clang-format off
void VU5MapLayer::responseChapterEvent(int) { unbuilt(); }
void VU5MapLayer::hideChapterName(int) { unbuilt(); }
void VU5MapLayer::fadeInChapterName(int) { unbuilt(); }
