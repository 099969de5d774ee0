/*
 * Copies replies about a fight into the shared VU5PVPInfo. One reader serves both sides: it adds
 * dragons, sets levels in the list of unit kinds and refills the formation. It neither empties the
 * dragons nor creates the list of kinds, so cleanMyDdata or cleanEnemyDdata has to run first;
 * readPvpOpponent does this for the enemy. fieldOwnUnits builds the own team from the roster
 * instead of a reply.
 */
#include "model/pvp/PvpSideReply.h"

#include "app/VU5Global.h"
#include "model/pvp/VU5PVPInfo.h"
#include "model/roster/VU5TowerInfo.h"
#include "model/unit/VU5Upgrade.h"
#include "util/GameDataUtils.h"

namespace {

ItemRecords readEquipment(ReplyValue list) {
    ItemRecords equipment;
    for (const ReplyValue entry : list) {
        VU5ItemStruct& piece = *equipment.emplace_back(make<VU5ItemStruct>());
        entry["res_id"].readInto(piece.resID);
        entry["sn_id"].readInto(piece.snId);
        entry["addition"].readInto(piece.addition);
        entry["quality"].readInto(piece.quality);
        // The reply's effect number is one higher than the stored one: 3 becomes 2.
        piece.setEffect(entry["special_effects"].toInt() - 1);
    }
    return equipment;
}

// The unit's kind and level decide how many skills are read, not the reply. With three normal
// skills the keys are 1, 2 and 3; ultra skills start at FirstUltraIndex. Without a levels object
// the list stays empty.
SkillLevels readSkills(int type, int level, ReplyValue levels) {
    SkillLevels skills;
    const auto append = [&](int first, std::size_t count) {
        for (int index = first; index < first + static_cast<int>(count); ++index)
            skills.push_back({index, levels[std::to_string(index)].toInt()});
    };
    if (const int giftLevel = std::max(level - 1, 0); levels) {
        append(1, VU5Upgrade::getNormalSkillList(type, giftLevel).size());
        append(SkillLevel::FirstUltraIndex, VU5Upgrade::getUltraSkillList(type, giftLevel).size());
    }
    return skills;
}

void readFormation(bool own, ReplyValue formation) {
    // Slots without a tower are skipped below, so the old team has to go first or its members
    // would stay there.
    pvpInfo().cleanTeam(own);
    for (int position = 0; position < formation.size(); ++position) {
        const ReplyValue slot = formation.at(position);
        const int type = slot["hero_id"].toInt(-1), level = slot["lev"].toInt(-1);
        if (VU5TowerInfo::isTower(type))
            pvpInfo().setTeamGrid(own, position, type, level, slot["grade"].toInt(), slot["nowskin"].toInt(-1),
                                  readEquipment(slot["equipnowdata"]), readSkills(type, level, slot["skill"]));
    }
}

} // namespace

void readPvpUnits(bool own, ReplyValue side) {
    VU5PVPInfo& pvp = pvpInfo();
    for (const ReplyValue dragon : side["dragons"])
        if (const int type = VU5TowerInfo::getDragonType(dragon["dragon_id"].toInt(-1)); type != unit::None)
            (own ? pvp.ownDragons : pvp.enemyDragons)
                .emplace_back()
                .initWithEmptyEquip(type, dragon["level"].toInt(), dragon["grade"].toInt(), 0, {});

    std::vector<VU5UnitBasicData>& kinds = own ? pvp.ownUnitData : pvp.enemyUnitData;
    for (const ReplyValue other : side["hero"]["other"])
        if (const int type = other["hero_id"].toInt(-1); type >= 0 && type < std::ssize(kinds))
            kinds[type].setLevel(other["lev"].toInt());
    if (const ReplyValue formation = side["hero"]["formation"]; formation.isArray())
        readFormation(own, formation);
}

void readPvpOpponent(ReplyValue opponent) {
    VU5PVPInfo& pvp = pvpInfo();
    pvp.cleanEnemyDdata();
    opponent["score"].readInto(pvp.enemyScore);
    opponent["lev"].readInto(pvp.enemyLevel);
    opponent["nickname"].readInto(pvp.enemyNickname);
    opponent["avatar"].readInto(pvp.enemyHeadIcon);
    readPvpUnits(false, opponent);
}

void readPvpOpponentBuffs(ReplyValue buffs) {
    // A buff that the reply leaves out is not set below, so without this the previous opponent's
    // value would remain.
    pvpInfo().cleanEnermyBuff();
    for (int index = 0; index < VU5PVPInfo::BuffCount; ++index)
        if (const ReplyValue stacks = buffs[fmt::format("buff_{}", index)])
            pvpInfo().setEnemyBuff(index, stacks.toFloat());
}

void fieldOwnUnits(const std::string& heroIds) {
    VU5PVPInfo& pvp = pvpInfo();
    pvp.heroIds = heroIds;
    pvp.cleanTeam(true);
    for (int position = 0; const std::string& id : GameDataUtils::split(heroIds, ",")) {
        const int type = GameDataUtils::string2Int(id);
        if (const VU5TowerStruct* record = towerInfo().getTowerStruct(type))
            pvp.setTeamGrid(true, position, type, record->getLevel(), record->getGrade(), record->getNowSkin(),
                            record->armory.getCurrentEquips(), record->skills);
        // Counts types without a record too, so the others keep their places: with 3,-1,7 type 3
        // goes to position 0 and type 7 to position 2.
        ++position;
    }
}
