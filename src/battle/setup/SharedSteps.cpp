/*
 * Small steps that the setup code and the rest of the battle share: putting units, balls and
 * pictures on the map, showing captions, pausing for lessons and asking about progress. What is
 * shown goes under mapNode, while units and balls are also entered in the lists of the battle, so
 * both must be done together.
 */
#include "battle/VU5BattleLayer.h"

#include "battle/ball/VU5Ball.h"
#include "battle/hud/VU5BattleTip.h"
#include "battle/unit/VU5UnitLayer.h"
#include "battle/waves/VU5WaveManager.h"
#include "model/player/VU5ChapterInfo.h"
#include "model/player/VU5PlayerInfo.h"
#include "scenes/guide/VU5GuideEngine.h"
#include "scenes/guide/VU5GuideEngineManager.h"
#include "tables/maps/VU5Map.h"
#include "util/CsvTools.h"

void VU5BattleLayer::enlist(VU5UnitLayer* unit, int zOrder) {
    // The counter rises with each unit enlisted, so no two units enlisted here share an id.
    unit->unitId = bossCount++;
    getFriendArray(unit->side).add(unit);
    mapNode->addChild(unit, zOrder);
}

void VU5BattleLayer::addBall(VU5Ball* ball, int zOrder) {
    mapNode->addChild(ball->image, zOrder);
    balls.add(ball);
}

Sprite* VU5BattleLayer::addMapSprite(const std::string& picture, Point position, int zOrder, Point anchor) {
    auto* sprite = make<Sprite>(picture);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    mapNode->addChild(sprite, zOrder);
    return sprite;
}

Speed* VU5BattleLayer::runAtGameSpeed(Node* node, Action* action, int actionTag) {
    // The speed is read once, at the start. The wrapper is returned so that the caller can change
    // it later.
    Speed* timed = act::speed(action, getShift());
    node->runAction(timed->setTag(actionTag));
    return timed;
}

Point VU5BattleLayer::getMapCentre() const {
    return {static_cast<float>(map->mapWidth / 2), static_cast<float>(map->mapHeight / 2)};
}

bool VU5BattleLayer::isUnpassedStage(int chapter, int stage) const {
    return isStage(chapter, stage, difficulties::Normal) && !chapterInfo().isPass(difficulties::Normal, chapter, stage);
}

bool VU5BattleLayer::isSecretOpen(int secret) const {
    // True only while the secret has no record and is not the current one.
    return currentSecretIndex != secret && !playerInfo().getSecret(secret);
}

void VU5BattleLayer::showCaption(const std::string& title, const std::string& text, Point position, bool titleFirst) {
    VU5BattleTip::create()->show2(title, text, this, position, tipLeave::Fade, titleFirst);
}

void VU5BattleLayer::showStageCaption(const std::string& title) {
    constexpr int HintText = 220;
    const Size view = mapNode->getContentSize();
    showCaption(title, allText(HintText), {view.width / 2, view.height / 2 + 180});
}

void VU5BattleLayer::holdForLesson(int teachId, int tipPicture, float pictureDelay) {
    VU5GuideEngine::getInstance()->teachBegin(teachId);
    stopAllthread();
    stopAllMonster();
    // Stopping the layer's own threads does not cover the wave manager's timer, so it is
    // unscheduled separately.
    waveManager->unschedule(&VU5WaveManager::createThread);
    VU5GuideEngineManager::getInstance()->showTipPic(tipPicture, rootWidget, pictureDelay);
}

// Returns true on the first call for a setting and false from then on, because the first call
// stores the mark under the player's key.
bool VU5BattleLayer::claimOnce(const std::string& setting) {
    const std::string key = playerInfo().settingKey(setting);
    if (storedSettings().getBool(key))
        return false;
    storedSettings().setBool(key, true);
    return true;
}
