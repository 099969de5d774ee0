#pragma once

#include "app/VU5Global.h"
#include "model/item/VU5ItemStruct.h"
#include "support/TestEngine.h"
#include "tables/data/ItemAmount.h"

#include <ostream>

/// A fresh engine with the definition tables loaded, a player who owns nothing, and seeded dice.
class TestModels : public TestEngine {
public:
    TestModels() {
        global().initInfo();
        randomSource().seed(7);
    }
};

/// A piece of equipment as the bag would hold it.
inline VU5ItemStruct* piece(int id, std::string serial = "", std::string addition = "") {
    VU5ItemStruct* record = make<VU5ItemStruct>();
    record->setResID(id);
    record->snId = std::move(serial);
    record->addition = std::move(addition);
    return record;
}

inline void PrintTo(const ItemAmount& entry, std::ostream* out) {
    *out << entry.id << "x" << entry.amount;
}
