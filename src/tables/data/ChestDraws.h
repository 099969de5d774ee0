#pragma once

#include "app/ids/TaskIds.h"

#include <string_view>

/// The three chests of the camp. Requests and replies number them from 1.
namespace chest {
enum Kind { Copper, Silver, Gold };
constexpr Kind All[] = {Copper, Silver, Gold};
constexpr int TenDraw = 10;
} // namespace chest

/// What a chest costs, and the task that counts its draws.
struct ChestTerms {
    std::string_view currencyKey;
    int singlePrice;
    int tenPrice;
    int task;

    constexpr int priceOf(int draws) const { return draws == chest::TenDraw ? tenPrice : singlePrice; }
};

/// By chest::Kind.
constexpr ChestTerms chestTerms[] = {
    {"gold", 1500, 13800, taskKind::OpenKeyBoxes},
    {"gold", 1500, 13800, taskKind::OpenNormalBoxes},
    {"lkey", 1, 9, taskKind::OpenFineBoxes},
};
