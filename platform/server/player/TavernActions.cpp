// The tavern's dispatch tasks. Once a day the client proposes a few, and the server makes records of them.

#include "server/Features.h"
#include "server/player/Tasks.h"

namespace server {
namespace {

// Both the most proposals that addTasks accepts and the "canadd_count" that tavernState reports
// while the day is still open.
constexpr int TasksPerDay = 3;
// Kinds 0 to 8 are accepted: makeTask refuses larger ones here and negative ones with its check on
// the smallest field.
constexpr int LastKind = 8;

/// The fields of a proposed task that mean something here.
namespace descriptor {
// Positions in a proposal's colon-separated numbers. In "2:0:0:5:7:0:0:10:0:0" the kind is 2, the
// target 5, the subject 7 and the diamonds 10. The other six are not used, but must be present and
// not negative.
constexpr std::size_t Kind = 0;
constexpr std::size_t Target = 3;
constexpr std::size_t Subject = 4;
constexpr std::size_t Diamonds = 7;
constexpr std::size_t FieldCount = 10;
} // namespace descriptor

Json makeTask(const std::string& serial, std::string_view proposal) {
    const std::vector<int> fields = toIntegers(proposal, ':');
    // The count is tested first, since std::ranges::min must not get an empty range, and the
    // indexing further down has no bounds check of its own.
    require(fields.size() == descriptor::FieldCount && std::ranges::min(fields) >= 0);
    require(fields[descriptor::Kind] <= LastKind);
    // Four values come from the proposal or the serial counter's caller; progress starts at 0, and
    // the rewards other than diamonds are fixed at 0.
    return {{"case_id", fields[descriptor::Kind]},
            {"sn_id", serial},
            {"finished", false},
            {"val_now", 0},
            {"val_max", fields[descriptor::Target]},
            {"gold", 0},
            {"diamond", fields[descriptor::Diamonds]},
            {"food", 0},
            {"honor", 0},
            {"title_id", 0},
            {"ext_1", fields[descriptor::Subject]},
            {"ext_2", 0}};
}

/// A second proposal on the same day changes nothing.
Json addTasks(Call& call) {
    Role& role = call.role();
    // The flag marks the day as used, not the presence of tasks, so an empty list of proposals
    // also closes the day.
    if (!role.today("tavern")["proposed"].toBool()) {
        role.today("tavern")["proposed"] = true;
        const std::vector<std::string> proposals = call.list("tasks");
        // Tested before the loop, so that an overlong list yields no task at all.
        require(proposals.size() <= TasksPerDay);
        for (const std::string& proposal : proposals) {
            // The counter is kept in role.record and not with the day's data, so a new day's tasks
            // do not start again at old serials. If it holds 6, the next task gets "7", both as
            // its key and as its "sn_id".
            const std::string serial = (role.record("last_tavern_serial") += 1).text();
            tavernTasks(role)[serial] = makeTask(serial, proposal);
        }
    }
    return tavernState(role);
}

} // namespace

Json& tavernTasks(Role& role) {
    // Returns a reference into the role's own data: addTasks and advanceTavernTasks change the
    // stored tasks through it.
    return role.today("tavern")["tasks"];
}

Json tavernState(Role& role) {
    // The count is either the full three or zero, never a remainder, because the day's proposals
    // come in one batch.
    const bool open = !role.today("tavern")["proposed"].toBool();
    return {{"canadd", open}, {"canadd_count", open ? TasksPerDay : 0}, {"ls", tavernTasks(role).values()}};
}

Json advanceTavernTasks(Role& role, std::string_view entries) {
    Json results = Json::object();
    for (const std::string& entry : split(entries, ',')) {
        const std::vector<std::string> fields = split(entry, ':');
        // An entry with another number of fields, or with a serial that is not among today's
        // tasks, is passed over without spoiling the rest.
        if (fields.size() != 4 || !tavernTasks(role).has(fields[0]))
            continue;
        Json& task = tavernTasks(role)[fields[0]];
        // A negative count adds nothing, so progress cannot go back. It is not capped at the
        // target either: with a target of 5, a task at 4 that gets "7:0:2:0" ends at 6 and is
        // finished.
        task["val_now"] += std::max(toInteger(fields[2]), 0);
        task["finished"] = task["val_now"].toInt64() >= task["val_max"].toInt64();
        // Results are keyed by serial, so a task named twice in one report appears once, as it
        // stands after the later entry.
        results[fields[0]] = {{"status", 1}, {"data", task}};
    }
    return {{"status", 1}, {"data", results}};
}

void addTavernActions(ActionTable& actions) {
    actions.onGameLoad([](Role& role, Json& data) { data["td"] = {{"status", 1}, {"data", tavernState(role)}}; });
    actions.add(api::d_add, addTasks);
}

} // namespace server
