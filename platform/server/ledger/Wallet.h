#pragma once

#include "server/World.h"

#include <optional>

namespace server {

enum class Currency {
    Gold,
    Diamond,
    Food,
    Honor,
    PvpCoin,
    Key,
    ShopCoin,
    Chip,
    Page,
    BossCoin,
    PlayerExp,
    HeroExp,
    Research
};

/// How a currency is called on the wire and among the items.
struct CurrencyInfo {
    Currency currency;
    std::string_view key;
    int itemId;
    /// The refusal when there is too little of it.
    std::string_view shortage;
};

const std::vector<CurrencyInfo>& currencies();
std::optional<Currency> currencyOfItem(int itemId);

/// A role's currencies. Food grows back by itself, up to a cap that gifts and purchases may exceed.
class Wallet {
public:
    explicit Wallet(Role& role) : role{role} {}

    int get(Currency currency) const;
    /// Both refuse a negative amount, and spending refuses more than there is.
    void add(Currency currency, int amount);
    void spend(Currency currency, int amount);

    /// The "attr" block: every total but the technology points, which replies carry apart.
    Json attr() const;
    /// The "foodnature" block: the server's time, the food, and the seconds until more of it grows.
    Json foodNature() const;
    /// The VIP level that the honour reaches.
    int vipLevel() const;

private:
    Json& totals() const;
    int secondsPerFood() const;

    Role& role;
};

} // namespace server
