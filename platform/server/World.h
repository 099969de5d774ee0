#pragma once

#include "server/Json.h"

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace server {

class ActionTable;
class Database;
class World;

inline constexpr std::int64_t SecondsPerDay = 24 * 60 * 60;

/// Named records of any shape. A feature area keeps its state under names of its own; a record is null until it is
/// first written, and changes are stored when the request succeeds.
class Records {
public:
    Records(World& world, int owner) : owner{owner}, home{world} {}
    Records(const Records&) = delete;

    Json& record(std::string_view name);
    /// A record, apart from record(name), that starts afresh every day: daily counts and limits.
    Json& today(std::string_view name);

    World& world() const { return home; }

protected:
    const int owner;

private:
    friend class World;
    struct Loaded {
        Json value;
        std::string storedText;
    };

    void save();

    World& home;
    std::map<std::string, Loaded, std::less<>> loaded;
};

/// One player's character on this server.
class Role : public Records {
public:
    using Records::Records;

    /// The "roleid" that the client sees.
    int id() const { return owner; }
    /// "nickname", "avatar", "role" and "create_time", under the names they have in replies.
    Json& profile() { return record("profile"); }
};

/// Everything on the server as one request sees it, at one moment.
class World {
public:
    /// What outlives a request.
    struct Setting {
        Database& database;
        const ActionTable& actions;
        std::mt19937& random;
        std::string url;
        std::string fixedKey;
    };

    World(const Setting& setting, std::int64_t now) : setting{setting}, moment{now} {}

    /// Seconds since 1970.
    std::int64_t now() const { return moment; }
    /// The number of the day. Days begin at midnight eight hours ahead of UTC, the zone in which the game shows dates.
    int day() const;
    /// Seconds since the day began.
    int secondOfDay() const;
    /// A number from least to most, both included.
    int roll(int least, int most);

    /// Records that belong to no role: rankings, events.
    Records& shared() { return sharedRecords; }
    /// Null when there is no such role.
    Role* findRole(int id);
    Role* roleOfAccount(int account);
    /// Every role, by id.
    std::vector<Role*> roles();
    /// A role in the starting state that the feature areas give it. With no account, nobody can sign in as it.
    Role& createRole(std::optional<int> account = {});

    /// Writes the changed records to the database.
    void save();

    const Setting& setting;

private:
    Role& role(int id);

    std::int64_t moment;
    Records sharedRecords{*this, 0};
    std::map<int, Role> loadedRoles;
};

} // namespace server
