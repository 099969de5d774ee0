/*
 * Plays the battle's visual effects and checks the game rules tied to them: where texts and
 * flashes appear, what a missile leaves behind, how a heal chain fades, when the combo counter
 * resets or moves, and how bombers wear down a rock. Effects are added as children of the map
 * node, so the tests count or search its children to see what was shown and whether it went away
 * again. Timed results are read after the battle has been run on for a while.
 */
#include "support/TestBattle.h"

#include "app/ids/EffectIds.h"
#include "battle/ball/VU5Aoe.h"
#include "battle/effects/VU5Comber.h"
#include "battle/effects/VU5EventNode.h"
#include "battle/stage/Stage.h"

#include <gtest/gtest.h>

namespace {

using Battle = VU5BattleLayer;
constexpr Point Spot{400, 300};

// Searches depth first and returns the first match, or null when there is none. The parent's own
// picture is not looked at, and a child is tested before its descendants.
Node* findPicture(const Node& parent, const std::string& picture) {
    for (Node* child : parent.getChildren()) {
        if (child->pictureName() == picture)
            return child;
        if (Node* deeper = findPicture(*child, picture))
            return deeper;
    }
    return nullptr;
}

TEST(Effects, AllHaveTheirPicturesAndLeaveNothingBehind) {
    TestBattle battle;
    // The count taken next is compared for equality at the end, so the map gets time to settle
    // before it is read.
    battle.wait(6);
    const int before = battle->mapNode->getChildrenCount();
    for (int kind = 0; kind <= hitEffects::ShieldBurst + 1; ++kind)
        battle->hitEffect(Spot, kind, nullptr);
    // Starts at -1 and goes one past Poison, so that ids just outside the named ones are played
    // too and must also leave nothing on the map.
    for (int kind = -1; kind <= statusLabel::Poison + 1; ++kind) {
        battle->labelShow(Spot, kind);
        battle->deadEffect(kind, Spot, 5);
        battle->heartBlade(kind, Spot);
    }
    // A braced list in a range loop needs elements of one type, so the effects are grouped by
    // signature. This group takes just a position; an effect with other parameters has to go into
    // one of the lists below or get a call of its own.
    for (auto show : {&Battle::beat,
                      &Battle::firecrackerBeat,
                      &Battle::spurtEffect,
                      &Battle::inflectEffect,
                      &Battle::iceChop,
                      &Battle::fireBurst,
                      &Battle::shieldBreak,
                      &Battle::moonFireEffect,
                      &Battle::hammerExplode,
                      &Battle::wolfClawEffect,
                      &Battle::darkEffect,
                      &Battle::guardHit,
                      &Battle::guardEffect,
                      &Battle::flyBladeEffect,
                      &Battle::holyChargeEffect,
                      &Battle::ultraBlue,
                      &Battle::ultraRed,
                      &Battle::ultraGrape,
                      &Battle::greenBurst,
                      &Battle::dragonBurst,
                      &Battle::crazyEyeEffect,
                      &Battle::crossEffect,
                      &Battle::iceNovaEffect,
                      &Battle::lionRoar,
                      &Battle::smallHealEffect,
                      &Battle::druidHealEffect,
                      &Battle::angelHealEffect,
                      &Battle::highHealEffect,
                      &Battle::QiHealEffect,
                      &Battle::smallPurifyEffect,
                      &Battle::iceShieldEffect,
                      &Battle::rebornEffect,
                      &Battle::blinkAnimation,
                      &Battle::cantMove,
                      &Battle::soulAnimation,
                      &Battle::buildSmokeAnimation,
                      &Battle::missileBombEffect,
                      &Battle::missileBombEffect2,
                      &Battle::nuclearEffect,
                      &Battle::sporeEffect,
                      &Battle::machineExplode,
                      &Battle::iceBombEffect,
                      &Battle::waterEffect,
                      &Battle::fistWaterEffect,
                      &Battle::bladeWaterEffect,
                      &Battle::shipWaterEffect,
                      &Battle::shipBreakEffect,
                      &Battle::dropEffect,
                      &Battle::addJobStone,
                      &Battle::roarEffectOnce,
                      &Battle::roarEffect,
                      &Battle::lightingFullEffect,
                      &Battle::machineBoom})
        (*battle.*show)(Spot);
    // The same scheme for effects that take a position and one number.
    for (auto show : {&Battle::feedBackEffect,
                      &Battle::holyBeatEffect,
                      &Battle::furnaceBallEffect,
                      &Battle::fireRingEffect,
                      &Battle::thunderEffect,
                      &Battle::bigThunderEffect,
                      &Battle::chimeraHitEffect,
                      &Battle::axeEffect,
                      &Battle::iceBreak,
                      &Battle::trapEventEffect,
                      &Battle::prick,
                      &Battle::bladeMasterEffect,
                      &Battle::healEffect,
                      &Battle::lightEffect,
                      &Battle::cleanEffect,
                      &Battle::thornEffect,
                      &Battle::heavenArmourEffect,
                      &Battle::releaseUndead,
                      &Battle::upgradeAnimation,
                      &Battle::upgradeAnimationGreen,
                      &Battle::jobEffect,
                      &Battle::activateEffect,
                      &Battle::ghostBeginSmoke,
                      &Battle::ghostEndSmoke,
                      &Battle::shapeSmoke,
                      &Battle::blackSmoke,
                      &Battle::blueSmoke,
                      &Battle::grapeSmoke,
                      &Battle::redSmoke,
                      &Battle::brownSmoke,
                      &Battle::greenSmoke,
                      &Battle::slimeSmoke,
                      &Battle::evolveSmokeAnimate,
                      &Battle::buildAnimate,
                      &Battle::shellEffect,
                      &Battle::shellXEffect,
                      &Battle::ashesBurn,
                      &Battle::smallWaterEffect})
        (*battle.*show)(Spot, 5);
    // Here the number comes before the position, which makes it a different member pointer type
    // and so a separate list.
    for (auto show : {&Battle::addGold2, &Battle::addGold3, &Battle::addKey, &Battle::addPoison, &Battle::gearEffect,
                      &Battle::demageShow})
        (*battle.*show)(30, Spot);
    battle->hammerEffect(Spot, true);
    battle->faithBuff(Spot, 5, 1);
    battle->saintEffect(Spot, 5, 0, true);
    battle->critalSwordEffect(Spot, 5, true, 1.5f);
    battle->ashesEffect(Spot, false, 5);
    battle->aeroliteBallEffect({}, &battle.cell({3, 3}), 1);
    battle->demonAeroliteEffect({}, &battle.cell({3, 3}), 1);
    battle->devilMeteorAnimte(&battle.cell({3, 3}));
    battle->frostRingEffect(Spot, 5, 200, 800);
    battle->bladeEffect2(unit::Assassin, true, Spot, true);
    battle->machineBodyBomb();
    // Without this lower bound the last check would also pass if no effect had been shown at all.
    EXPECT_GT(battle->mapNode->getChildrenCount(), before + 100);
    battle.wait(5);
    // An exact match means that each added node has removed itself within the five seconds. A new
    // effect that lasts longer needs a longer wait here.
    EXPECT_EQ(battle->mapNode->getChildrenCount(), before);
}

TEST(Effects, HitsShowOnlyWhileThePlayerWantsThem) {
    TestBattle battle;
    VU5UnitLayer* victim = battle.standMonster(unit::Cateran, Spot);
    // The switched-off case has to come first: both calls use the same map, and a flash left by
    // the other one would be found by the search.
    global().spriteEffectsOn = false;
    battle->hitEffect({}, hitEffects::Soul, victim);
    EXPECT_EQ(findPicture(*battle->mapNode, "soulEffect1.png"), nullptr);

    global().spriteEffectsOn = true;
    battle->hitEffect({}, hitEffects::Soul, victim);
    const Node* flash = findPicture(*battle->mapNode, "soulEffect1.png");
    ASSERT_NE(flash, nullptr);
    // The call passed an empty position, so this one can only have come from the victim.
    EXPECT_EQ(flash->getPosition(), victim->getUnitCenter());
}

// The first loop adds 2 keys to a total of 5, which gives 7 in a challenge and leaves 5 elsewhere.
// The second part covers the height rule: a text at 150 or less below the top edge is lowered by
// 100, so top - 150 becomes top - 250, while top - 151 stays where it is.
TEST(FloatingTexts, StayOnTheMapNearItsTopAndKeysCountOnlyInAStageChallenge) {
    for (const bool challenge : {false, true}) {
        TestBattle battle;
        battle->stageEndless = challenge;
        battle->setTotalKey(5);
        battle->addKey(2, Spot);
        EXPECT_EQ(battle->getTotalKey(), challenge ? 7 : 5);
    }
    TestBattle battle;
    const float top = battle->map->mapHeight;
    const struct {
        float y, shownAt;
    } texts[] = {{top - 140, top - 240}, {top - 150, top - 250}, {top - 151, top - 151}};
    for (const auto& [y, shownAt] : texts) {
        // A copy of the child list from before the call. The new text is then the child that is
        // not in it, which avoids relying on its tag or its place in the list.
        const std::vector<Node*> before = battle->mapNode->getChildren();
        battle->labelShowDefine({300, y}, "+5秒");
        const Node* text = nullptr;
        for (Node* child : battle->mapNode->getChildren())
            if (std::ranges::find(before, child) == before.end())
                text = child;
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getPosition(), (Point{300, shownAt})) << y;
    }
}

// The target's position must be taken when the missile is shot, because the list is cleared before
// the landing and the blast still has to be centred on that spot.
TEST(Effects, AMissileFallsAsAnEnemyAndBlastsWhereItsTargetStood) {
    TestBattle battle;
    battle->speed = 3;
    UnitList targets;
    targets.add(VU5UnitLayer::create(unit::Fighter, 1, 1, OwnSide, false));
    targets[0]->setPosition(Spot);
    battle->shootMissileAnimate(targets);
    // The missile is expected as the newest unit on the enemy side. It is held by a Strong handle
    // because its state is still read after it has died.
    const Strong<VU5UnitLayer> missile = battle->enemySide->units.back();
    ASSERT_TRUE(missile->isType(unit::Missile));
    targets.clear(); // the target is gone long before the missile lands

    ASSERT_TRUE(battle.waitUntil([&] { return missile->isDead(); }, 6.5));
    ASSERT_EQ(battle->aoes.size(), 1);
    EXPECT_EQ(battle->aoes[0]->centre, Spot);
    EXPECT_EQ(battle->aoes[0]->carriedBall->damage, 20000);
    EXPECT_EQ(battle->aoes[0]->carriedBall->isOwn, EnemySide);
}

// Each jump keeps three fifths of the heal before it and drops the fraction: 100, 60, 36, then
// 21.6 cut to 21, together 217. The sum has four terms for five wounded units, so the chain ends
// after the first heal and three jumps.
TEST(HealChain, LosesTwoFifthsWithEveryJump) {
    TestBattle battle;
    UnitList wounded;
    for (int index = 0; index < 5; ++index) {
        wounded.add(addEnemy(*battle, unit::Cateran, 5000, Spot + Point{index * 20, 0}));
        wounded.back()->hp = 1 + index;
    }
    battle->fireHealChainOnce(Spot, wounded[0], 100, 0, 3, 300);
    battle.wait(2);
    EXPECT_EQ(battle->enemySide->statistics.chainHealing, 100 + 60 + 36 + 21);
}

// Two clocks are checked. The hit mark clears after about a second while the window stays open, so
// another blade may count; the window itself closes when its remaining time has run out.
TEST(ComboCounter, AllowsABladeEverySecondUntilItsWindowCloses) {
    TestBattle battle;
    VU5Comber& comber = *battle->comber;
    comber.startSpace(OwnSide);
    comber.windowOf(OwnSide).hit = true;
    battle.wait(1.1);
    EXPECT_FALSE(comber.isHitInThisSecond(OwnSide));
    EXPECT_TRUE(comber.isInSpace(OwnSide));
    // Shortens the window to its last second, so the test need not sit through its full length.
    comber.windowOf(OwnSide).remaining = 1;
    battle.wait(1.1);
    EXPECT_FALSE(comber.isInSpace(OwnSide));
}

TEST(ComboCounter, MovesOnlyForAFarHitToJustAboveOrBelowIt) {
    TestBattle battle;
    VU5Comber& comber = *battle->comber;
    const float middle = battle->map->mapHeight / 2.0f;
    // Returns the place of the first visible child. The fallback of -1, -1 matches no expected
    // row, so a counter that is not shown fails the comparison.
    const auto shownAt = [&] {
        for (const Node* panel : comber.getChildren())
            if (panel->isVisible())
                return panel->getPosition();
        return Point{-1, -1};
    };
    // The rows share one counter and must keep their order, since each distance is measured from
    // where the previous row left the panel. The second hit is 150 across and 180 up from it,
    // about 234 px, and so just inside the 240. A panel goes 180 below or 150 above its hit, and
    // the first row also shows x raised from 50 to 100.
    const struct {
        Point hit;
        Point panel;
    } hits[] = {
        {{50, middle + 150}, {100, middle - 30}},  // far from where it waited, in the upper half: below the hit
        {{250, middle + 150}, {100, middle - 30}}, // under 240 px from the panel: it stays
        {{600, middle - 100}, {600, middle + 50}}, // far, in the lower half: above the hit
    };
    for (const auto& [hit, panel] : hits) {
        comber.showComber(3, OwnSide, hit);
        EXPECT_EQ(shownAt(), panel) << hit.x;
    }
}

// Each round may cost the rock just one point. In the second round two bombers stand there with
// one point left: one is used up and the other must survive, as must the Cateran, which is no
// bomber. The sword appears once the durability is 0.
TEST(EventNodes, BombersWearTheRockDownUntilItGivesUpItsSword) {
    TestBattle battle{{.chapter = chapters::Goblins, .stage = 1}};
    const Point rock{700, 350};
    attachNode(*battle->mapNode, VU5EventNode::create(), rock, 0)->bomb();
    battle->rockDurability = 2;
    const Strong<VU5UnitLayer> bystander = battle.standMonster(unit::Cateran, rock);
    Strong<VU5UnitLayer> late;
    for (int left : {1, 0}) {
        battle.standMonster(unit::Bomber, rock);
        if (left == 0)
            late = battle.standMonster(unit::Bomber, rock); // in the tick that breaks the rock
        battle.wait(0.35);
        EXPECT_EQ(battle->rockDurability, left);
    }
    EXPECT_FALSE(bystander->removed);
    EXPECT_FALSE(late->removed);
    EXPECT_NE(findPicture(*battle->mapNode, "battleSword2.png"), nullptr);
}

} // namespace
