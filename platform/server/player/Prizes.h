#pragma once

#include "server/World.h"
#include "tables/data/ItemAmount.h"

namespace server {

/// The running daily-prize cycle, first the seven-day sign-in and afterwards the week card: "canprize", "have",
/// "canbuy", "prize_index", "prize_type" and "prize_data".
Json dailyPrizeState(Role& role);
/// The week card on offer: "canbuy", "subp" and "data".
Json weekCardOffer(Role& role);
/// Starts the cycle of a week card, in place of what was left of the last one.
void startWeekCard(Role& role);

/// "canbuy", "canprize" and "overplusday".
Json monthCardState(Role& role);
/// What a month card pays each day.
ItemAmounts monthCardReward();
/// Adds thirty days to the month card.
void extendMonthCard(Role& role);

} // namespace server
