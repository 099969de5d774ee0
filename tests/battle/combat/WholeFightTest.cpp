#include "support/TestBattle.h"

#include "support/TestEngine.h"
#include "tables/maps/VU5Map.h"

#include <filesystem>

namespace {

/// What a fight looked like once a second: the base, the purse, the wave and every unit on the field.
struct FightRecord {
    std::vector<std::string> seconds;
    bool over = false;
    int hp = 0;
    int wave = 0;
    int kills = 0;

    bool operator==(const FightRecord&) const = default;
};

std::string describeField(const VU5BattleLayer& battle) {
    std::string line = fmt::format("hp {} gold {} wave {} kills {}:", battle.getHP(), battle.getGold(),
                                   battle.getWave(), battle.getKill());
    for (const VU5BattleData* side : {battle.ownSide.get(), battle.enemySide.get()}) {
        for (const VU5UnitLayer* unit : side->units)
            line += fmt::format(" {}@{:.1f},{:.1f}/{}", unit->getType(), unit->getPositionX(), unit->getPositionY(),
                                unit->hp);
    }
    return line;
}

/// Archers, mages, wizards and snipers on the cells beside the road, nearest to the entrance first.
void buildLine(TestBattle& battle) {
    const GridPath& road = battle->map->waterCells;
    const auto besideRoad = [&](GridPos place) {
        return std::ranges::any_of(road, [&](GridPos step) {
            return std::max(std::abs(step.col - place.col), std::abs(step.row - place.row)) == 1;
        });
    };
    constexpr int line[] = {unit::LoyalBow, unit::Warlock, unit::Wizard, unit::LoyalBow, unit::Warlock, unit::Sniper,
                            unit::LoyalBow, unit::Warlock, unit::Wizard, unit::LoyalBow, unit::Warlock, unit::Sniper};
    size_t built = 0;
    for (VU5Field* cell : battle->getFields(battle->map->towerPositions)) {
        if (built < std::size(line) && cell->canBuild && !cell->hasTower && !cell->isBanned &&
            besideRoad(cell->getGridPos()))
            battle.placeTower(line[built++], cell->getGridPos());
    }
}

/// Fights a stage from its first wave until it is decided, calling each wave once the field is clear. With a folder,
/// a screenshot is drawn each second, so the fight is drawn as it goes.
FightRecord fight(const BattlePlan& plan, const std::filesystem::path& screenshots = {}) {
    TestBattle battle{plan};
    battle.forgetProps();
    buildLine(battle);
    FightRecord record;
    for (int second = 0; second < 20 * 60 && !battle->battleOver; ++second) {
        if (!battle->waveTags.empty() && battle->enemySide->units.empty())
            battle.callWave();
        battle.wait(1);
        record.seconds.push_back(describeField(*battle));
        if (!screenshots.empty() && second % 2 == 0)
            EXPECT_TRUE(battle.game.host().saveScreenshot(screenshots / fmt::format("fight-{:04}.png", second)));
    }
    record.over = battle->battleOver;
    record.hp = battle->getHP();
    record.wave = battle->getWave();
    record.kills = battle->getKill();
    return record;
}

} // namespace

TEST(WholeFight, AStageIsFoughtToItsVerdictAlikeWithAndWithoutDrawing) {
    const char* keep = std::getenv("FIGHT_SCREENSHOTS"); // a folder to keep the frames in, for a look
    TempFolder folder;
    const std::filesystem::path frames = keep ? std::filesystem::path{keep} : folder.path();
    const BattlePlan plan{.chapter = chapters::Bandits, .stage = 8, .towerLevel = 11};

    const FightRecord blind = fight(plan);
    ASSERT_TRUE(blind.over) << "no verdict in 20 minutes";
    EXPECT_GT(blind.hp, 0) << "the line holds this stage";
    const FightRecord drawn = fight(plan, frames);
    EXPECT_TRUE(blind == drawn);
    for (size_t second = 0; second < std::min(blind.seconds.size(), drawn.seconds.size()); ++second) {
        if (blind.seconds[second] != drawn.seconds[second]) {
            ADD_FAILURE() << "first difference after " << second + 1 << " s:\n"
                          << blind.seconds[second] << "\n"
                          << drawn.seconds[second];
            break;
        }
    }
}
