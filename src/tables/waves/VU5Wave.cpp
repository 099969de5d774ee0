/*
 * Decides which monster type a wave releases next. getMonsterType takes the number still to come,
 * tries the special places in a fixed order and otherwise falls back on the wave's single type or
 * on drawCandidate. The draw fills the candidates from the table of mixed models when it finds
 * them empty, so they are state that lasts from one draw to the next. The machine model also
 * removes what it draws, which makes the order of the draws matter there.
 */
#include "tables/waves/VU5Wave.h"

#include "app/ids/UnitIds.h"
#include "battle/VU5BattleLayer.h"
#include "util/VU5Dice.h"

namespace {

using namespace unit;

/// The candidates of each mixed model, by its number.
const std::vector<int> mixedModels[] = {
    // 0 骷髅0
    {SkeletonFighter, SkeletonArcher},
    // 1 骷髅1
    {SkeletonFighter, SkeletonArcher, SkeletonRogue, SkeletonHelmeted},
    // 2 骷髅2
    {SkeletonFighter, SkeletonArcher, SkeletonRogue, SkeletonShielded, SkeletonHelmeted, Raptor},
    // 3 地精1
    {Repairer, Operator, Exploder, Raptor, Cutpurse, Cateran, Repairer, Operator},
    // 4 地精2
    {Repairer, Operator, Exploder, Raptor, Cutpurse, Repairer, Operator, Apprentice},
    // 5 地精3 地精4
    {Repairer, Operator, Exploder, Raptor, Cutpurse, Repairer, Operator, Apprentice, CateranArmour},
    // 6
    {Repairer, Repairer, Operator, Exploder, Raptor, Cutpurse, Repairer, Operator, Apprentice, CateranArmour,
     GangArmour},
    // 7 树精1
    {TreeGreen, TreeRed},
    // 8 树精2
    {TreeGreen, TreeRed, TreeGreen, TreeRed, TreeBlue},
    // 9 树精3
    {TreeGreen, TreeGreen, TreeRed, TreeRed, TreeBlue, TreeYellow},
    // 10 树精4
    {FishmanYellow, Mushroom, Puck},
    // 11 树精5
    {TreeGreen, TreeRed, TreeGreen, TreeRed, TreeBlue, TreeYellow, TreePurple},
    // 12 强盗1
    {Cateran, Cutpurse, Apprentice, Gang},
    // 13 强盗2
    {Cateran, Cutpurse, Apprentice, Gang, CateranArmour, BlinkMage, GangArmour},
    // 14 雾魔1
    {FogDemon, FogDemonRed, FogCreater},
    // 15 雾魔2
    {FogDemon, FogDemonRed, FogCreater, FogDemonGreen, FogDemon, FogDemonRed, FogCreater, FogDemonGreen, FogDemon,
     FogDemonRed, FogCreater, FogDemonGreen, ShadowDemon, ShadowDemon},
    // 16 雾魔3
    {FogDemon, FogDemonRed, FogDemonGreen, FogDemon, FogDemonRed, FogDemonGreen, ShadowDemon},
    // 17 海盗1
    {Sailor, RedSailor, BlueSailor},
    // 18 海盗2
    {Sailor, RedSailor, BlueSailor, Barman, BarmanRed},
    // 19 机械
    {ShakeMachine, FireMachine, IceMachine, WoodMachine},
    // 20 鱼人1
    {Fishman, FishmanYellow, Sepia},
    // 21 鱼人2
    {Fishman, FishmanYellow, Sepia, Naga, Turtle},
    // 22 卫兵1
    {GuardMan, Centurion, GuardManArmor, GuardFete},
    // 23 卫兵2
    {GuardMan, Centurion, GuardManArmor, CenturionArmor, GuardFeteArmor},
    // 24 卫兵3
    {GuardManArmor, CenturionArmor, GuardFeteArmor, Wolf},
    // 25 卫兵4
    {GuardManArmor, CenturionArmor, GuardFeteArmor, SlimeYellow},
    // 26 狼人1
    {GuardManArmor, CenturionArmor, Wolf, SlashWolf, BloodWolf, GuardFeteArmor},
    // 27 狼人2
    {Wolf, SlashWolf, BloodWolf, WizardWolf},
    // 28 狼人3
    {GuardManArmor, CenturionArmor, Wolf, SlashWolf, BloodWolf, GuardFeteArmor},
    // 29 地城1
    {SkeletonFighter, SkeletonShielded, SkeletonMage, SkeletonArcher, Cateran, CateranArmour, GangArmour},
    // 30 地城2
    {Repairer, Operator, Exploder, TreeGreen, TreeRed},
    // 31 蜘蛛1
    {SpiderCaves, SpiderSapper, SpiderBreeder},
    // 32 蜘蛛2
    {SpiderCaves, SpiderSapper, SpiderBreeder, SpiderBanshee},
    // 33 蜘蛛3
    {SpiderCaves, SpiderSapper, SpiderBreeder, SpiderBanshee, SpiderWeave},
    // 34 巨兽1
    {SkeletonHelmeted, Repairer, TreeGreen, Sailor, FishmanYellow},
    // 35 雪怪1
    {SnowGuy, SnowSoul, IceMonster, SnowMonster},
    // 36 雪怪2
    {SnowGuy, SnowSoul, IceElement, PolarBear},
    // 37 雪怪3
    {SnowSoul, IceElement, PolarBear, SnowMonster},
    // 38 雪怪4
    {SnowGuy, SnowSoul, IceElement, PolarBear, SnowMonster, IceWizard},
    // 39 恶魔1
    {InferiorDevil, HellHound, Succubus},
    // 40 恶魔2
    {InferiorDevil, HellHound, Succubus, AbyssTerror},
    // 41 恶魔3
    {InferiorDevil, HellHound, Succubus, AbyssTerror, VoidTerror},
    // 42 恶魔4
    {Succubus, AbyssTerror, VoidTerror, ShadowDevil},
    // 43 幽魂1
    {GhostSoldier, GhostWizard, GhostKnight, GhostGreat},
    // 44 幽魂2
    {GhostWizard, GhostKnight, GhostGreat, LifeStealer},
    // 45 幽魂3
    {GhostWizard, GhostKnight, GhostGreat, Ghoul, LifeStealer},
    // 46 幽魂4
    {GhostKnight, GhostGreat, LifeStealer, GhostSummon},
};

/// No machine comes twice until all four have come.
constexpr int MachineModel = 19;

/// A challenge repeats its waves for ever, so treasure goblins neither open nor close them, except on the ship.
bool isWithheld(int monsterType) {
    // The null test comes before both reads of the battle, so with no current battle nothing is
    // withheld. The goblin is also let through on the last stage of the Pirates chapter, even when
    // the stage is endless.
    const VU5BattleLayer* battle = currentBattle();
    return monsterType == TreasureGoblin && battle && battle->stageEndless &&
           !(battle->chapter == chapters::Pirates && battle->stage == chapters::LastStage);
}

} // namespace

// Adds to the candidates without clearing them, so a second call on a filled list doubles each
// entry. For a model drawn without removal that leaves the weights as they were, but the machine
// model would then hold each machine twice. drawCandidate therefore calls this only on an empty
// list.
void VU5Wave::initModel() {
    // std::ssize is signed, so the default modelType of -1 fails the first test cleanly instead of
    // being compared as a huge unsigned number. The table runs from 0 to 46; a number outside it
    // adds nothing, and drawCandidate deals with the list that stays empty.
    if (modelType >= 0 && modelType < std::ssize(mixedModels))
        std::ranges::copy(mixedModels[modelType], std::back_inserter(candidates));
}

// The first rule that matches wins. In a wave of 14 with all four places set, 14 gives the first
// type, 1 the last, 8 the middle, and 12, 9, 6 and 3 the interval type; the other numbers fall
// through to the last line.
int VU5Wave::getMonsterType(int stillToCome) {
    if (hasFirst && stillToCome == count && !isWithheld(firstType))
        return firstType;
    // A withheld type does not use up the place: control goes on to the rules below, so a monster
    // is still released. In a wave of one monster, the first type comes before the last.
    if (hasLast && stillToCome == 1 && !isWithheld(lastType))
        return lastType;
    // Integer division puts the middle of 15 at 8, with seven monsters before it and seven after.
    // For 14 it is 8 too, so six come before it. Standing above the interval rule, it wins where
    // both match, as at 6 in a wave of 10.
    if (hasMiddle && stillToCome == count / 2 + 1)
        return middleType;
    // Counts from the end of the wave, not from its start: a wave of 14 has its first interval
    // monster at 12, which is the third one released.
    if (hasInterval && stillToCome % 3 == 0)
        return intervalType;
    // A mixed wave does not read monsterType here, and a wave that is not mixed does not touch its
    // candidates.
    return mixed ? drawCandidate() : monsterType;
}

// Draws by position in the list, which is how repeated entries gain weight: model 6 holds Repairer
// in 3 of its 11 places. The list is filled only when empty, so a change of modelType shows in the
// draws only after the old candidates are gone.
int VU5Wave::drawCandidate() {
    // Empty before the first draw, and for the machine model again after each fourth draw, when a
    // new round of machines begins.
    if (candidates.empty())
        initModel();
    // Still empty means that modelType names no model. Returning here keeps the draw below from
    // picking out of an empty range.
    if (candidates.empty())
        return Cateran;
    // The offset has to stay below the size, because the next line dereferences the iterator.
    const auto drawn = candidates.begin() + VU5Dice::below(static_cast<int>(candidates.size()));
    // The type is copied out first, since erase invalidates the iterator.
    const int type = *drawn;
    // Shrinks the machine list from 4 to 3, 2, 1 and 0 entries, so each round brings the four
    // machines in a random order. Other models keep their full list and may repeat a type at once.
    if (modelType == MachineModel)
        candidates.erase(drawn);
    return type;
}

// Looks at monsterType alone. A type that comes from the mixed model or from a first, last, middle
// or interval place does not change the answer.
bool VU5Wave::isNoMorePath() const {
    return isOneOf(monsterType, T01Machine, Chimera, Fenrir);
}
