// Prizes that are claimed once a day: the seven-day sign-in, the week card and the month card.

#include "app/ids/ItemIds.h"
#include "app/ids/UnitIds.h"
#include "server/Features.h"
#include "server/ledger/Ledger.h"
#include "server/player/Prizes.h"

namespace server {
namespace {

// Pays prizes once a day from two sources that do not depend on each other: a cycle of seven
// claims and a month card. The cycle's record starts as the sign-in for a new role, counts the
// claims, and falls back to type 0 after the seventh, which is when the week card is shown as
// buyable. startWeekCard then fills the same record again. The month card stores just its end day,
// with a flag in role.today that marks the day's claim. dailyPrizeState and monthCardState report
// both to the client.
constexpr int CycleDays = 7;
constexpr int MonthCardDays = 30;
// The cycle types are stored in the role's record and sent as "prize_type". They must differ from
// each other and from 0, which means that no cycle is running.
constexpr int SevenDaySignIn = 10;
constexpr int WeekCardCycle = 20;

using namespace item;
using Cycle = std::array<ItemAmounts, CycleDays>;

const Cycle signInDays = {{
    {{Gold, 3000}, {Food, 30}},
    {{soulStoneOf(unit::Knight), 0}, {Diamond, 50}},
    {{Key, 1}, {TrainingBook, 2}},
    {{Diamond, 100}, {FighterStuff, 5}},
    {{Gold, 10000}, {TechPoint, 5}},
    {{Key, 2}, {SoulDiamond, 2}},
    {{soulStoneOf(unit::HolyKnight), 0}, {Diamond, 200}},
}};

const Cycle weekCardDays = {{
    {{Diamond, 200}, {Food, 50}},
    {{SoulDiamond, 3}, {Diamond, 100}},
    {{Diamond, 100}, {Gold, 10000}},
    {{Diamond, 100}, {TrainingBook, 3}},
    {{Diamond, 100}, {Key, 1}},
    {{Diamond, 100}, {TechPoint, 5}},
    {{Diamond, 300}, {Key, 2}},
}};

Json describeDays(const Cycle& days) {
    Json list = Json::array();
    for (const ItemAmounts& day : days)
        list.push(describeRewards(day));
    return list;
}

/// "type" (0 between cycles), "claimed" and "last_day".
Json& cycleOf(Role& role) {
    return role.record("daily_prize");
}

// A cycle without "last_day" reads as -1, so a first claim is not mistaken for one already made on
// day 0.
bool canClaimDay(Role& role) {
    return cycleOf(role)["type"].toInt() != 0 && cycleOf(role)["last_day"].toInt(-1) != role.world().day();
}

Json claimDay(Call& call) {
    Role& role = call.role();
    Json& cycle = cycleOf(role);
    require(cycle["type"].toInt() != 0, error::NotClaimable);
    // "prizeindex" counts from 1 and must name the next prize: after three claims only 4 is
    // accepted. A repeated request for an earlier prize fails here.
    require(canClaimDay(role) && call.integer("prizeindex") == cycle["claimed"].toInt() + 1, error::AlreadyClaimed);
    cycle["last_day"] = role.world().day();
    // The seventh claim ends the cycle. The prize itself is still granted below, since nothing
    // after this point reads the type.
    if ((cycle["claimed"] += 1).toInt() >= CycleDays)
        cycle.merge({{"type", 0}, {"claimed", 0}});

    Ledger ledger{role};
    ledger.grantNamed(call, "add_");
    return ledger.grants().merge({{"tech", {{"research", ledger.wallet.get(Currency::Research)}}}});
}

// The end day itself no longer counts: with end day 130, day 100 has 30 days left, day 129 has one
// and day 130 has none. A role without a card reads as 0.
int monthCardDaysLeft(Role& role) {
    return std::max(role.record("month_card")["end_day"].toInt() - role.world().day(), 0);
}

bool canClaimMonthCard(Role& role) {
    return monthCardDaysLeft(role) > 0 && !role.today("month_card").toBool();
}

/// The totals stand directly in this reply's "data". Honour is among them, which brings the VIP level up to date.
Json claimMonthCard(Call& call) {
    Role& role = call.role();
    // Checked apart from the next line only to give the right error: no running card here, a card
    // already used today there.
    require(monthCardDaysLeft(role) > 0, error::NotClaimable);
    require(canClaimMonthCard(role), error::AlreadyClaimed);
    role.today("month_card") = true;

    Ledger ledger{role};
    ledger.grant(monthCardReward());
    return ledger.wallet.attr().merge({{"research", ledger.wallet.get(Currency::Research)}});
}

} // namespace

Json dailyPrizeState(Role& role) {
    const int type = cycleOf(role)["type"].toInt();
    // With no cycle running, "prize_data" shows the week card's days, as that is what can be
    // bought next.
    return {{"canprize", canClaimDay(role)},
            {"have", type == WeekCardCycle},
            {"canbuy", type == 0},
            {"prize_index", cycleOf(role)["claimed"].toInt()},
            {"prize_type", type},
            {"prize_data", describeDays(type == SevenDaySignIn ? signInDays : weekCardDays)}};
}

Json weekCardOffer(Role& role) {
    return {{"canbuy", cycleOf(role)["type"].toInt() == 0}, {"subp", "1"}, {"data", describeDays(weekCardDays)}};
}

// Replaces the whole record, "last_day" included, so a week card can be claimed on the very day
// that the last sign-in prize was taken.
void startWeekCard(Role& role) {
    cycleOf(role) = {{"type", WeekCardCycle}, {"claimed", 0}};
}

Json monthCardState(Role& role) {
    const int days = monthCardDaysLeft(role);
    return {{"canbuy", days == 0}, {"canprize", canClaimMonthCard(role)}, {"overplusday", days}};
}

ItemAmounts monthCardReward() {
    return {{Diamond, 120}, {TechPoint, 1}, {Food, 30}};
}

// Days that are left carry over: on day 100 with 12 left, the new end is 100 + 12 + 30 = 142. A
// lapsed card counts as 0 left and so starts from today.
void extendMonthCard(Role& role) {
    role.record("month_card")["end_day"] = role.world().day() + monthCardDaysLeft(role) + MonthCardDays;
}

void addPrizeActions(ActionTable& actions) {
    actions.onNewRole([](Role& role) { cycleOf(role) = {{"type", SevenDaySignIn}, {"claimed", 0}}; });
    actions.onGameLoad([](Role& role, Json& data) { data["dailyprize"] = dailyPrizeState(role); });
    actions.add(api::a_dailyprize, claimDay);
    actions.add(api::a_longprize, claimMonthCard);
}

} // namespace server
