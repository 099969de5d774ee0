/*
 * Holds the tunes with their prizes and checks played notes against them. The caller keeps the
 * place in the tune; opernType indexes the table, so it must be 0 to 6.
 */
#include "battle/stage/VU5Opern.h"

#include "app/ids/ItemIds.h"
#include "app/ids/UnitIds.h"

namespace {

constexpr int FirstSecret = 1000;

struct Tune {
    std::string_view notes;
    int prize;
};

constexpr Tune tunes[VU5Opern::Count] = {
    {"1,2,3,1,2,3,1,2,3", item::soulStoneOf(unit::Warlock)},
    {"3,1,2,1,1,2,3,3", item::soulStoneOf(unit::Ranger)},
    {"1,2,2,2,3,2,3,2", item::soulStoneOf(unit::Minister)},
    {"1,3,3,1,3,3,1,3,1,3", item::SoulDiamond},
    {"2,2,2,1,1,1,2,2,2,1,1,3", item::soulStoneOf(unit::Necromancer)},
    {"3,1,2,2,3,1,2,3,1,2,3", item::SoulDiamond},
    {"3,2,1,3,2,2,3,2,3,1,1", item::soulStoneOf(unit::Assassin)},
};

} // namespace

int VU5Opern::getSecretIndex() const {
    return FirstSecret + opernType;
}

int VU5Opern::getSoulStoneIndex() const {
    return tunes[opernType].prize;
}

VU5Opern::Match VU5Opern::isRight(int index, int note) const {
    const std::string_view notes = tunes[opernType].notes;
    // Notes are single digits with commas between, so note n is at character 2n. In the first
    // tune, 17 characters long, index 8 gives 16, where the right note is Complete; index 9 gives
    // 18 and is Wrong.
    const std::size_t place = 2 * static_cast<std::size_t>(index);
    if (place >= notes.size() || notes[place] != '0' + note)
        return Match::Wrong;
    return place + 1 == notes.size() ? Match::Complete : Match::SoFar;
}
