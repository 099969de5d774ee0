/*
 * Passes the bucket and joker calls to unbuilt(). createBuckets does not go through createBucket,
 * and createJokerFromBucket does not go through createJoker.
 */
#include "battle/VU5BattleLayer.h"
#include "unbuilt/Unbuilt.h"

void VU5BattleLayer::bucketThread() {
    unbuilt();
}

void VU5BattleLayer::createBuckets() {
    unbuilt();
}

void VU5BattleLayer::createBucket(int, float) {
    unbuilt();
}

void VU5BattleLayer::createJokerFromBucket(Point) {
    unbuilt();
}

void VU5BattleLayer::createJoker() {
    unbuilt();
}
