#pragma once

#include "server/World.h"

namespace server {

/// An item as the client rolled it.
struct ItemRecord {
    int id = 0;
    int amount = 1;
    std::string addition = {};
    int quality = 0;
};

/// Reads "id;mold;count;multi;addition;quality" records joined by commas. A merged record has no quality. Refuses the
/// request when one is malformed.
std::vector<ItemRecord> parseItemRecords(std::string_view text);

/// A role's items. Every record has a serial, stacks too, and is stored in the shape in which replies list it:
/// "res_id", "sn_id", "amount", "addition", "quality", "hero_id", "equip_index", "special_effects", "equiplock".
/// The bag remembers what this request added and took, for the reply.
class Bag {
public:
    explicit Bag(Role& role) : role{role} {}

    /// Adds to the stack of that id, or makes a record for each piece of equipment. Returns the last record.
    /// It never refuses for lack of room: the client leaves out what does not fit.
    Json& add(const ItemRecord& item);
    /// Takes from one record. Refuses what is missing, too few, worn or locked.
    void take(std::string_view serial, int count);
    /// Takes "serial:count" entries joined by commas.
    void takeList(std::string_view entries);
    /// Takes from the stack of an item id.
    void takeStack(int itemId, int count);

    /// The stored record, to be read or changed. Refuses an unknown serial.
    Json& record(std::string_view serial) const;
    /// How many of an item id there are.
    int count(int itemId) const;
    /// Every record, as an array.
    Json all() const;

    /// Slots: what VIP level and technology give, and those bought with extend().
    int capacity() const;
    void extend(int slots);
    int freeSlots() const;

    /// The records that this request added to, with their new totals: a reply's "res".
    Json added() const;
    /// Those that it took from, each with the amount that remains.
    Json taken() const;

private:
    Json& items() const;
    Json* findStack(int itemId) const;
    Json& makeRecord(const ItemRecord& item);

    Role& role;
    /// Both by serial.
    Json additions;
    Json removals;
};

} // namespace server
