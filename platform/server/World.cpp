/*
 * Gives one request its view of the stored state. Records are read from the database on first use
 * and changed in memory through references; save() then writes back those whose text differs from
 * what was read. Each role is loaded once per world, so every lookup of an id reaches the same
 * object.
 */
#include "server/World.h"

#include "server/ActionTable.h"
#include "server/Database.h"

namespace server {
namespace {

constexpr std::int64_t ZoneOffset = 8 * 60 * 60;

// The client keys its per-role settings by the role id alone, so ids are drawn and not counted: two servers, or a
// server that was reset, must not hand out the same ones.
constexpr int FirstRoleId = 10'000'000;
constexpr int LastRoleId = 99'999'999;

} // namespace

Json& Records::record(std::string_view name) {
    if (const auto found = loaded.find(name); found != loaded.end())
        return found->second.value;

    const std::string key{name};
    const auto rows = home.setting.database.run("SELECT json FROM records WHERE owner = ? AND name = ?", {owner, key});
    // A missing row starts as the text of a null value, so a record that is looked up but left
    // null compares equal in save() and is not written.
    std::string text = rows.empty() ? Json{}.dump() : rows[0][0];
    auto value = Json::parse(text);
    if (!value)
        throw std::runtime_error{"the stored record \"" + key + "\" is damaged"};
    return loaded.emplace(key, Loaded{std::move(*value), std::move(text)}).first->second.value;
}

Json& Records::today(std::string_view name) {
    Json& daily = record("today");
    // A missing day reads as -1 and so counts as old. Replacing the whole object discards all of
    // the earlier day's records together.
    if (daily["day"].toInt(-1) != home.day())
        daily = {{"day", home.day()}};
    return daily["records"][name];
}

void Records::save() {
    for (const auto& [name, record] : loaded)
        if (const std::string text = record.value.dump(); text != record.storedText)
            home.setting.database.run("INSERT OR REPLACE INTO records VALUES (?, ?, ?)", {owner, name, text});
}

// At 57,600 seconds, 16:00 UTC, adding 28,800 gives 86,400: day 1 begins, and secondOfDay() is 0.
int World::day() const {
    return static_cast<int>((moment + ZoneOffset) / SecondsPerDay);
}

int World::secondOfDay() const {
    return static_cast<int>((moment + ZoneOffset) % SecondsPerDay);
}

int World::roll(int least, int most) {
    return std::uniform_int_distribution{least, most}(setting.random);
}

// Does not check that the role exists in the database, so callers pass an id they have just found
// or inserted. The map never moves its roles, which keeps references valid.
Role& World::role(int id) {
    return loadedRoles.try_emplace(id, *this, id).first->second;
}

Role* World::findRole(int id) {
    return setting.database.run("SELECT 1 FROM roles WHERE id = ?", {id}).empty() ? nullptr : &role(id);
}

Role* World::roleOfAccount(int account) {
    const auto rows = setting.database.run("SELECT id FROM roles WHERE account = ?", {account});
    return rows.empty() ? nullptr : &role(std::stoi(rows[0][0]));
}

std::vector<Role*> World::roles() {
    std::vector<Role*> all;
    for (const auto& row : setting.database.run("SELECT id FROM roles ORDER BY id"))
        all.push_back(&role(std::stoi(row[0])));
    return all;
}

Role& World::createRole(std::optional<int> account) {
    int id = 0;
    do
        id = roll(FirstRoleId, LastRoleId);
    while (findRole(id));
    // NULLIF stores NULL for a role without an account, so roleOfAccount() cannot match it. The
    // row goes in before startRole() fills the records.
    setting.database.run("INSERT INTO roles VALUES (?, NULLIF(?, 0))", {id, account.value_or(0)});

    Role& created = role(id);
    setting.actions.startRole(created);
    return created;
}

void World::save() {
    sharedRecords.save();
    for (auto& [id, role] : loadedRoles)
        role.save();
}

} // namespace server
