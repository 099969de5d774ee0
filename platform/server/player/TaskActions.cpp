// Daily and commissioned tasks. The client rolls each task with its prize; the server keeps it, counts and pays.

#include "app/ids/TaskIds.h"
#include "server/Features.h"
#include "server/ledger/Ledger.h"
#include "server/player/Tasks.h"

namespace server {
namespace {

// Keeps one current task for each role and pays for it when it is closed. replaceTask drives the
// cycle: it rerolls, claims or abandons the task, then stores the next one as readTask takes it
// from the request. Between two such calls advanceTask raises "val_x" towards the target "val_4",
// which settle checks at the claim. Claims feed the day's counters, and these decide when a reward
// box can be opened and when the day is complete. State is split by lifetime: lasting() outlives
// the day, daily() does not.
constexpr int DailyTasks = 8;
constexpr int CommissionsPerDay = 20;
constexpr int LongestStreak = 50;
constexpr int ChancesPerDay = 3;
constexpr int BuffCount = 6;
constexpr int MostBuffStacks = 3;
constexpr std::size_t LongestText = 1024;

/// A box that opens once so many tasks are finished in one day.
struct RewardBox {
    int tasks;
    ItemAmounts rewards;
};

// The boxes open in this order, and the daily "boxes" count is the index of the next one, so the
// task numbers must rise. The last must stay within the 8 + 20 = 28 tasks that a day allows.
const RewardBox rewardBoxes[] = {
    {4, {{item::Gold, 2000}, {item::Food, 20}}},
    {12, {{item::Diamond, 30}, {item::TrainingBook, 1}}},
    {24, {{item::Diamond, 60}, {item::Key, 1}, {item::TechPoint, 1}}},
};

namespace boxStatus {
constexpr int Waiting = 10;
constexpr int Ready = 20;
constexpr int NoneLeft = 100;
} // namespace boxStatus

/// "task", "streak" and "finished" last; counts, chances, drinks and boxes start afresh every day.
Json& lasting(Role& role) {
    return role.record("tasks");
}

Json& daily(Role& role) {
    return role.today("tasks");
}

// Won chances add to the daily three: with one won and two used, 3 + 1 - 2 = 2 are left.
int chancesLeft(Role& role) {
    return ChancesPerDay + daily(role)["chances_won"].toInt() - daily(role)["chances_used"].toInt();
}

// No task at all is not an old task, so null gives false.
bool isFromEarlierDay(Role& role, const Json& task) {
    return !task.isNull() && task["day"].toInt() != role.world().day();
}

Json boxState(Role& role) {
    const int opened = daily(role)["boxes"].toInt();
    // Must come before the lookup below, which would run past the table once all the boxes are
    // open.
    if (opened >= std::ssize(rewardBoxes))
        return {{"status", boxStatus::NoneLeft}, {"next_box", opened}, {"next_count", 0}};
    const int needed = rewardBoxes[opened].tasks;
    // Daily and commissioned tasks count together: after the first box, 8 daily and 4 commissioned
    // make the 12 that the second box needs. "next_box" counts from 1, while the stored count
    // starts at 0.
    const bool ready = daily(role)["daily"].toInt() + daily(role)["commissioned"].toInt() >= needed;
    return {
        {"status", ready ? boxStatus::Ready : boxStatus::Waiting}, {"next_box", opened + 1}, {"next_count", needed}};
}

Json taskState(Role& role) {
    Json counters = {{"daily_max", LongestStreak},
                     {"daily_continue", lasting(role)["streak"].toInt()},
                     {"daily_chance", chancesLeft(role)},
                     {"count_daily", daily(role)["daily"].toInt()},
                     {"count_entrust", daily(role)["commissioned"].toInt()},
                     {"max_daily", DailyTasks},
                     {"max_entrust", CommissionsPerDay}};
    const Json& task = lasting(role)["task"];
    return {{"task_global", counters.merge(taskBuffs(role))},
            {"task_detail", task},
            {"task_detail_newday", isFromEarlierDay(role, task)},
            {"boxprize", boxState(role)}};
}

/// Takes what the task asks to be handed in, or checks that it is done.
void settle(const Json& task, const Call& call, Ledger& ledger) {
    const int kind = task["task_id"].toInt();
    const int target = task["val_4"].toInt();
    // A task without a positive target has no progress to check, so like HandInStones it is
    // settled by giving up items. taken() must show only those items, which holds because
    // replaceTask opens a fresh ledger and nothing is taken from it before this.
    if (target <= 0 || kind == taskKind::HandInStones) {
        ledger.bag.takeList(call.text("re_ress", ""));
        require(!ledger.bag.taken().empty(), error::TaskNotFinished);
    } else if (kind == taskKind::HoldResource) {
        const bool gold = task["val_1"].toInt() == taskReward::Gold;
        // The role only has to hold the amount; nothing is spent.
        require(ledger.wallet.get(gold ? Currency::Gold : Currency::Diamond) >= target, error::TaskNotFinished);
    } else {
        require(task["val_x"].toInt() >= target, error::TaskNotFinished);
    }
}

void drink(Role& role, std::string_view entries) {
    for (const std::string& entry : split(entries, ',')) {
        const std::vector<int> numbers = toIntegers(entry, ';');
        // Each entry is a buff index from 0 to 5 and a number of stacks. The check keeps an entry
        // from writing outside the list that taskBuffs reports.
        require(numbers.size() == 2 && numbers[0] >= 0 && numbers[0] < BuffCount && numbers[1] >= 0);
        Json& stacks = daily(role)["buffs"][numbers[0]];
        // Stacks stop at three: two plus two gives 3. The sum is made in 64 bits, so a huge number
        // cannot overflow before it is capped.
        stacks = std::min<std::int64_t>(stacks.toInt64() + numbers[1], MostBuffStacks);
    }
}

void payPrize(Role& role, Ledger& ledger, std::string_view prize) {
    const std::vector<std::string> parts = split(prize, '#');
    // A prize is written as form, '#', content. Text that does not split in two pays nothing, yet
    // the task still counts as finished.
    if (parts.size() != 2)
        return;
    // The form decides how the content is read: item records, a number of chances, or a list of
    // buffs. Any other form is taken as a currency with its amount.
    const int form = toInteger(parts[0]);
    if (form == prizeForm::Item)
        ledger.grantRecords(parts[1]);
    else if (form == prizeForm::Chance)
        daily(role)["chances_won"] += toInteger(parts[1]);
    else if (form == prizeForm::Buff)
        drink(role, parts[1]);
    else
        ledger.grant({{taskReward::currencyOf(form), toInteger(parts[1])}});
}

// Looking at the commissions is enough, because claim fills the eight daily places before it
// counts any commission.
bool isDayComplete(Role& role) {
    return daily(role)["commissioned"].toInt() >= CommissionsPerDay;
}

void claim(Call& call, Ledger& ledger) {
    Role& role = call.role();
    const Json& task = lasting(role)["task"];
    require(!task.isNull(), error::NoSuchTask);
    // Settling comes before the prize, so an unfinished task is refused with nothing paid out.
    settle(task, call, ledger);
    payPrize(role, ledger, task["prize"].text());
    // The first eight claims of a day count as daily and the later ones as commissioned: the ninth
    // makes "commissioned" 1.
    daily(role)[daily(role)["daily"].toInt() < DailyTasks ? "daily" : "commissioned"] += 1;
    lasting(role)["finished"] += 1;
    lasting(role)["streak"] = std::min(lasting(role)["streak"].toInt() + 1, LongestStreak);
}

Json readTask(const Call& call) {
    // The day is the server's, not the client's. isFromEarlierDay compares it later to tell a
    // leftover task from one of today.
    Json task = {{"day", call.world.day()}};
    for (const char* key : {"task_id", "task_type", "val_1", "val_2", "val_3", "val_4", "val_x"})
        task[key] = call.integer(key);
    for (const char* key : {"task_desc", "prize"}) {
        task[key] = call.text(key, "");
        require(task[key].text().size() <= LongestText);
    }
    return task;
}

/// Closes the current task in the way that "type" says, and keeps the one that the client has rolled to follow it.
Json replaceTask(Call& call) {
    Role& role = call.role();
    Ledger ledger{role};
    // A reference into the role's record, so the assignment near the end is what stores the next
    // task. claim reads the old one through the same record and must run before that.
    Json& task = lasting(role)["task"];
    const int request = call.inRange("type", taskRequest::Abandon, taskRequest::ClaimLast);
    require(!isDayComplete(role), error::DailyLimit);

    if (request == taskRequest::Reroll) {
        // A reroll costs a chance but leaves the streak alone.
        require(chancesLeft(role) > 0, error::DailyLimit);
        daily(role)["chances_used"] += 1;
    } else if (request != taskRequest::Abandon) {
        claim(call, ledger);
    } else if (!task.isNull() && !isFromEarlierDay(role, task)) {
        // Giving up a task of today breaks the streak. Dropping a leftover from an earlier day, or
        // having no task, does not.
        lasting(role)["streak"] = 0;
    }
    // The day is checked again because the claim above may just have booked the twentieth
    // commission. In that case, or after ClaimLast, no task is kept and the request's new one is
    // not read.
    task = request == taskRequest::ClaimLast || isDayComplete(role) ? Json{} : readTask(call);

    return taskState(role).merge({{"task_prize", ledger.grants()}, {"task_reduce", {{"res", ledger.bag.taken()}}}});
}

Json openBox(Call& call) {
    Role& role = call.role();
    const Json box = boxState(role);
    require(box["status"].toInt() == boxStatus::Ready, error::NotClaimable);
    // Stops a repeated request from opening the following box when that one is ready too: after
    // box 1 is opened, a second request for 1 meets 2.
    require(call.integer("next_box") == box["next_box"].toInt(), error::AlreadyClaimed);

    Ledger ledger{role};
    // The count is still the index of the box being opened, so it may only rise after this line.
    ledger.grant(rewardBoxes[daily(role)["boxes"].toInt()].rewards);
    daily(role)["boxes"] += 1;
    return ledger.grants().merge({{"boxprize", boxState(role)}});
}

} // namespace

Json advanceTask(Role& role, int progress) {
    Json& task = lasting(role)["task"];
    // Does nothing without a task, without a positive step, or for a task with no target, which
    // settle closes by items instead. Progress stops at the target: 4 of 5 plus 10 gives 5. The
    // caller gets the task back either way, null if there is none.
    if (!task.isNull() && progress > 0 && task["val_4"].toInt() > 0)
        task["val_x"] = std::min(task["val_x"].toInt64() + progress, task["val_4"].toInt64());
    return task;
}

void advanceTaskOfKind(Role& role, int kind, int progress) {
    // The const view reads without adding missing keys to the record. The default of -1 keeps an
    // absent task from matching a kind numbered 0.
    if (std::as_const(lasting(role))["task"]["task_id"].toInt(-1) == kind)
        advanceTask(role, progress);
}

Json taskBuffs(Role& role) {
    Json buffs;
    // Names every buff, with 0 for those not drunk today, so the client gets a full set.
    for (int index = 0; index < BuffCount; ++index)
        buffs["buff_" + std::to_string(index)] = std::as_const(daily(role))["buffs"][index].toInt();
    return buffs;
}

int finishedTasks(Role& role) {
    return lasting(role)["finished"].toInt();
}

void addTaskActions(ActionTable& actions) {
    actions.onGameLoad([](Role& role, Json& data) { data["task"] = taskState(role); });
    actions.onRedDots([](Role& role, Json& flags) {
        // Lit while daily tasks remain or a box can be opened. Open commissions alone do not light
        // it.
        flags["task2"] =
            daily(role)["daily"].toInt() < DailyTasks || boxState(role)["status"].toInt() == boxStatus::Ready;
    });
    actions.add(api::o_taskinfo, [](Call& call) { return taskState(call.role()); });
    actions.add(api::o_taskprize, replaceTask);
    actions.add(api::o_taskboxprize, openBox);
}

} // namespace server
