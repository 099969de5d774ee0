/*
 * Checks how trained slots, carried items, soul levels and the side's shared state decide which
 * skills a unit has and what they give or cost. A test makes a unit through UnitBench, feeds it
 * with formate or setSkills, and reads the result back through getSkill, getSkillList or
 * getLearnSkill. Having a skill and having learned it are separate answers. State shared by towers
 * lives in battle->ownSide, so tests that touch it open a battle first.
 */
#include "battle/field/VU5Field.h"
#include "battle/unit/UnitBench.h"
#include "model/item/VU5ItemInfo.h"
#include "model/skill/VU5Skill.h"
#include "util/CsvTools.h"

using testing::ElementsAre;
using testing::HasSubstr;
using UnitSkills = UnitBench;

namespace {

constexpr int Ultra = SkillLevel::FirstUltraIndex;

// Makes an equipment list with a single item, of which only the resource id is filled in.
ItemRecords wearing(int itemId) {
    auto* item = make<VU5ItemStruct>();
    item->setResID(itemId);
    return {item};
}

} // namespace

TEST_F(UnitSkills, OnlyTrainedSlotsThatExistBecomeSkills) {
    openBattle();
    VU5UnitLayer& wizard = tower(unit::Wizard);
    // A pair is a slot and its trained level. Blizzard comes from {1, 4}, the one pair with level
    // 4; {2, 0} has no training and -1 is no slot, so both are passed over without an error.
    wizard.formate(3, 2, 0, {{-1, 1}, {0, 1}, {1, 4}, {2, 0}, {3, 1}, {9, 1}, {Ultra, 3}}, {});
    EXPECT_THAT(wizard.getSkillList(), ElementsAre(skill::Blizzard, skill::SnowRange));
    EXPECT_EQ(wizard.getSkillLevel(skill::Blizzard), 4);
    // The skill is on the list at level 4 and still not learned: training makes it available, no
    // more.
    EXPECT_EQ(wizard.getLearnSkill(skill::Blizzard), nullptr);
    EXPECT_EQ(wizard.getFirmHp(), wizard.model.getModelHP(3, 2));
}

TEST_F(UnitSkills, AGiftedHammermanBringsHisUltraToAStage) {
    openBattle();
    // The same trained ultra is ignored at level 5 and learned at once at level 6.
    for (const auto& [level, hasUltra] : {std::pair{5, false}, {6, true}}) {
        VU5UnitLayer& hammerman = tower(unit::Hammerman, level);
        hammerman.setSkills({{Ultra, 3}});
        EXPECT_EQ(hammerman.getLearnSkill(skill::SoulHammer) != nullptr, hasUltra) << level;
    }
}

TEST_F(UnitSkills, ACommonSkillIsFreeOnceTheSideHasIt) {
    openBattle(battleMode::Pvp);
    VU5UnitLayer& first = tower(unit::Sniper);
    first.setSkills({{3, 1}});
    EXPECT_EQ(first.getLearnSkill(skill::HeadTag), nullptr);

    // The count stands for a tower of this side that already has the skill. The next Sniper of the
    // side then gets it without learning and raises the count to 2, while the enemy gains nothing
    // because the count belongs to one side.
    battle->ownSide->coSkillCounts[skill::HeadTag] = 1;
    VU5UnitLayer& second = tower(unit::Sniper);
    VU5UnitLayer& enemy = tower(unit::Sniper, 1, EnemySide);
    second.setSkills({{3, 1}});
    enemy.setSkills({{3, 1}});
    EXPECT_NE(second.getLearnSkill(skill::HeadTag), nullptr);
    EXPECT_EQ(enemy.getLearnSkill(skill::HeadTag), nullptr);
    EXPECT_EQ(battle->ownSide->coSkillCounts[skill::HeadTag], 2);
}

TEST_F(UnitSkills, TowersOfASideShareOnePublicSkill) {
    openBattle();
    VU5UnitLayer& first = tower(unit::Stalker);
    VU5UnitLayer& second = tower(unit::Stalker);
    first.setSkills({{2, 1}});
    second.setSkills({{2, 1}});

    // Each tower has its own skill entry, but both entries point to one shared object, and
    // holderCount records how many towers hold it.
    const VU5Skill* shared = first.getSkill(skill::Loan)->sharedInstance;
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(second.getSkill(skill::Loan)->sharedInstance, shared);
    EXPECT_EQ(shared->holderCount, 2);
}

TEST_F(UnitSkills, ABardSingsOnlyTheScoresHeCarries) {
    const SkillLevels trained{{2, 1}, {3, 1}};
    VU5UnitLayer& bard = tower(unit::Bard);
    bard.formate(1, 1, 0, trained, {});
    EXPECT_THAT(bard.getSkillList(), ElementsAre(skill::PoetCloud));

    // The training is unchanged, so the added song comes from the score alone. Its gift is a base
    // of 4 plus the skill's first number; poison stays 0 because no score for it is carried.
    bard.formate(1, 1, 0, trained, wearing(item::FireSong));
    EXPECT_THAT(bard.getSkillList(), ElementsAre(skill::PoetFire, skill::PoetCloud));
    EXPECT_EQ(bard.poet.fireDamage, 4 + bard.getSkill(skill::PoetFire)->getNumber1());
    EXPECT_EQ(bard.poet.poisonRate, 0);
}

TEST_F(UnitSkills, EachScoreGivesTheFriendsWhatItsTextsName) {
    // The bard's record holds, in order, the gifts of the songs 100 to 105.
    const struct {
        int score, song, base;
        int VU5Poet::*gift;
        const char* named;
    } cases[] = {
        {item::FireSong, skill::PoetFire, 4, &VU5Poet::fireDamage, "火焰"},
        {item::NatureSong, skill::PoetWater, 5, &VU5Poet::poisonRate, "毒素"},
        {item::RhapsodySong, skill::PoetHappy, 2, &VU5Poet::strength, "力量"},
        {item::ElfSong, skill::PoetThunder, 2, &VU5Poet::intelligence, "智力"},
        {item::DreamSong, skill::PoetShadow, 2, &VU5Poet::dexterity, "敏捷"},
        {item::NightSong, skill::PoetNight, 3, &VU5Poet::sneakRate, "潜行"},
    };
    const SkillLevels trained{{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {8, 1}};
    openBattle();
    for (const auto& [score, song, base, gift, named] : cases) {
        SCOPED_TRACE(named);
        VU5UnitLayer& bard = tower(unit::Bard);
        bard.formate(1, 1, 0, trained, wearing(score));
        ASSERT_TRUE(bard.getSkill(song));
        EXPECT_EQ(bard.poet.*gift, base + bard.getSkill(song)->getNumber1());
        const VU5Poet& all = bard.poet;
        // The sum of all six gifts equals the expected one only if the others add nothing.
        EXPECT_EQ(all.fireDamage + all.poisonRate + all.strength + all.intelligence + all.dexterity + all.sneakRate,
                  bard.poet.*gift)
            << "one score, one gift";

        // Skills take two text entries each, and the odd one is read here: song 100 gives index
        // 201.
        EXPECT_THAT(tableText(textTable::Skill, 2 * song + 1), HasSubstr(named));
        EXPECT_THAT(VU5ItemInfo::getItemDescribe(score), HasSubstr(named));
        // The description is requested with a hand-made cell selected, so the bard has to be set
        // as the tower standing on it.
        Strong<VU5Field> cell = make<VU5Field>(1, 1);
        cell->tower = &bard;
        battle->selectedField = cell;
        EXPECT_THAT(battle->getSkillDescribe(global().getSkillModel(song), 1), HasSubstr(named));
    }
}

TEST_F(UnitSkills, SoulLevelsEarnAbilities) {
    // Every full ten soul levels earn one ability, up to a cap that rises with the unit's level: 3
    // for levels 1 and 5, 4 for 6 and 10, 5 for 11. Soul level 35 gives 3, and 60 at level 6 gives
    // 4 instead of 6.
    const struct {
        int level, soulLevel, abilities;
    } cases[] = {{1, 9, 0}, {1, 10, 1}, {1, 35, 3}, {5, 70, 3}, {6, 60, 4}, {10, 70, 4}, {11, 70, 5}};
    for (const auto& [level, soulLevel, abilities] : cases) {
        VU5UnitLayer& mage = tower(unit::SoulMage, level);
        mage.soulLevel = soulLevel;
        EXPECT_EQ(mage.getSoulAbiNumber(), abilities) << level << " " << soulLevel;
    }
}

TEST_F(UnitSkills, SoulOffersAreNewDistinctAndWithinReach) {
    VU5UnitLayer& mage = tower(unit::SoulMage, 2);
    mage.soulAbilities.assign(9, false);
    mage.soulAbilities[0] = true;
    for (int draw = 0; draw < 50; ++draw) {
        mage.setRandomSoulAbi();
        // A set drops repeats, so a size of 3 also proves the offers distinct. The draw is random,
        // hence the fifty rounds.
        const std::set<int> offers{mage.soulChoices.begin(), mage.soulChoices.end()};
        EXPECT_EQ(offers.size(), 3u);
        EXPECT_FALSE(offers.contains(skill::SoulSiphon) || offers.contains(skill::SoulTriple));
    }

    mage.soulAbilities.assign(9, true);
    // With two abilities left there are two offers instead of three. SoulTriple, refused above
    // when one ability was known, is now within reach.
    mage.soulAbilities[2] = mage.soulAbilities[4] = false;
    mage.setRandomSoulAbi();
    EXPECT_THAT(mage.soulChoices, ElementsAre(skill::SoulWave, skill::SoulTriple));
}

TEST_F(UnitSkills, FittingAPirateCostsEveryPirateHeIsMadeOf) {
    openBattle();
    VU5UnitLayer& pirate = tower(unit::Pirate);
    // The price of one pirate is that of the Rogue plus the step to Pirate; a new ship's fitting
    // costs eight of these.
    const int each = VU5UnitLayer::getCost(unit::Rogue) + VU5UnitLayer::getCost(unit::Pirate);
    EXPECT_EQ(pirate.getPirateFitCost(), 8 * each);

    battle->ownSide->gift32L1 = true;
    battle->ownSide->pirateBuildCount = 100;
    pirate.pirateLevel = 1;
    // At pirate level 1 six pirates are paid for, and with the gift and the build count set above
    // the Pirate part of each price is 120. At level 2 nothing is left to fit, so the cost is 0.
    EXPECT_EQ(pirate.getPirateFitCost(), 6 * (VU5UnitLayer::getCost(unit::Rogue) + 120));

    pirate.pirateLevel = 2;
    EXPECT_EQ(pirate.getPirateFitCost(), 0);
}
