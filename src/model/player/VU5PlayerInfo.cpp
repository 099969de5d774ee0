/*
 * Carries values from server replies into the player's state and answers questions about map
 * secrets and task buffs. Red dots are filled through a table of member names, secrets are kept as
 * bits, and buffs are kept as finished strengths from which the stacks are worked back. Technology
 * points pass straight through to the technology model.
 */
#include "model/player/VU5PlayerInfo.h"

#include "app/VU5Global.h"
#include "app/ids/IdTests.h"
#include "model/player/Grants.h"
#include "model/player/task/VU5TaskInfo.h"
#include "model/tech/VU5TechInfo.h"
#include "util/GameDataUtils.h"

#include <cmath>

namespace {

// Pairs each name in the reply with the flag it fills. resetRedPointStates walks this table, so a
// new red dot needs a row here as well as its field.
constexpr std::pair<std::string_view, bool RedDotState::*> redDots[] = {
    {"shop", &RedDotState::shopFlag},
    {"task2", &RedDotState::task2Flag},
    {"mail", &RedDotState::mailFlag},
    {"lott", &RedDotState::lottFlag},
    {"sign", &RedDotState::signFlag},
    {"action", &RedDotState::actionFlag},
    {"achieve", &RedDotState::achieveFlag},
    {"friend", &RedDotState::friendFlag},
    {"ffood", &RedDotState::ffoodFlag},
    {"quest", &RedDotState::questFlag},
    {"festintime", &RedDotState::festInTime},
    {"rotary_start", &RedDotState::rotaryStart},
    {"cumu_start", &RedDotState::cumuStart},
    {"sign_start", &RedDotState::signStart},
    {"lmtintime", &RedDotState::lmtInTime},
    {"lmtact", &RedDotState::lmtActFlag},
    {"boss_appear", &RedDotState::bossAppearFlag},
    {"newtime", &RedDotState::newTimeFlag},
    {"prompt", &RedDotState::promptFlag},
    {"slot", &RedDotState::slotFlag},
    {"isopen_pvp", &RedDotState::isOpenPvp},
    {"isopen_teampvp", &RedDotState::isOpenTeamPvp},
    {"infinite_status", &RedDotState::infiniteStatus},
    {"ldrawmind", &RedDotState::ldrawmindFlag},
    {"cross_battle", &RedDotState::crossBattleFlag},
};

bool isBuffIndex(int index) {
    return isBetween(index, 0, VU5PlayerInfo::BuffCount - 1);
}

} // namespace

int Wallet::getTechPoint() const {
    return techInfo().getTechPoints();
}

void Wallet::setTechPoint(int value) {
    techInfo().setTechPoints(value);
}

// Settings are stored under this exact text, so changing the parts or their order would leave
// saved values out of reach.
std::string VU5PlayerInfo::settingKey(std::string_view suffix) const {
    return loginName + roleId + std::string{suffix};
}

void VU5PlayerInfo::resetAttr(ReplyValue attributes) {
    applyTotals(attributes, {"diamond", "gold", "food", "honor", "pcoin", "lkey", "chip", "lost_page", "bcoin"});
}

void VU5PlayerInfo::resetRedPointStates(ReplyValue remind) {
    for (const auto& [name, flag] : redDots)
        remind[name].readInto(this->*flag);
}

void VU5PlayerInfo::setSecret(int number) {
    if (isBetween(number, 0, SecretCount - 1))
        secrets.set(number);
}

// Adds to the secrets already found and clears none. Numbers outside 0 to 1006 are dropped by
// setSecret.
void VU5PlayerInfo::setSecrets(std::string_view numbers) {
    for (const std::string& number : split(numbers, ","))
        setSecret(GameDataUtils::string2Int(number));
}

// Easter egg mode makes found secrets read as not found, while their bits stay set.
bool VU5PlayerInfo::getSecret(int number) const {
    return isBetween(number, 0, SecretCount - 1) && secrets.test(number) && !global().easterEggMode;
}

void VU5PlayerInfo::setBuff(int index, float stacks) {
    if (!isBuffIndex(index))
        return;
    // The cap is applied when the buff is set, so a later change of buffStackMax does not touch
    // stored strengths. With a rate of 2.5 and a cap of 5, 3 stacks give 7.5 and 8 stacks give
    // 12.5.
    const float strength = VU5TaskInfo::getBuffEachRate(index) * std::min<float>(stacks, taskInfo().buffStackMax);
    // Keeps one decimal place, and replaces the old strength instead of adding to it.
    buffs[index] = std::round(strength * 10) / 10;
}

void VU5PlayerInfo::setBuffs(ReplyValue block) {
    for (int index = 0; index < BuffCount; ++index)
        if (const ReplyValue stacks = block[fmt::format("buff_{}", index)])
            setBuff(index, stacks.toInt());
}

float VU5PlayerInfo::getBuff(int index) const {
    return isBuffIndex(index) ? buffs[index] : 0;
}

// Divides the stored strength by the rate of one stack, so 7.5 at a rate of 2.5 gives 3. A
// negative strength counts as no stacks.
int VU5PlayerInfo::getBuffTimes(int index) const {
    return isBuffIndex(index) ? static_cast<int>(std::max(buffs[index], 0.f) / VU5TaskInfo::getBuffEachRate(index)) : 0;
}
