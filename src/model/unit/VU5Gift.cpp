/*
 * Reads gift texts at ten rows per kind, so kind 3, gift 2 is row 32 in both tables, and a gift
 * index above 9 would run into the next kind.
 */
#include "model/unit/VU5Gift.h"

#include "util/CsvTools.h"

namespace {
constexpr int GiftsPerKind = 10;
}

std::string VU5Gift::getDescribe1(int kindIndex, int giftIndex) {
    return tableText(textTable::Gift, kindIndex * GiftsPerKind + giftIndex);
}

std::string VU5Gift::getDescribe2(int kindIndex, int giftIndex) {
    return tableText(textTable::GiftDes, kindIndex * GiftsPerKind + giftIndex);
}
