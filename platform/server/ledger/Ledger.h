#pragma once

#include "server/Params.h"
#include "server/ledger/Bag.h"
#include "server/ledger/Progress.h"
#include "server/ledger/Roster.h"
#include "server/ledger/Wallet.h"
#include "tables/data/ItemAmount.h"

namespace server {

/// Everything a role holds, opened for one request. An action books costs and gains in it and answers with the new
/// totals; a cost that cannot be met refuses the request, which undoes all of it.
///
///     Ledger ledger{call.role()};
///     ledger.chargeNamed(call);
///     ledger.grantNamed(call);
///     return ledger.grants();
class Ledger {
public:
    explicit Ledger(Role& role) : wallet{role}, bag{role}, roster{role, bag}, progress{role} {}
    Ledger(const Ledger&) = delete;

    /// Grants a reward that the server decides. An entry of amount 0 is a unit, named by its soul stone.
    void grant(const ItemAmounts& rewards);
    /// Grants item records as the client writes them; those of currencies go to the wallet.
    void grantRecords(std::string_view records);
    /// Grants what a request names: currencies under their keys, items in "ress" and units in "heros", all behind the
    /// prefix.
    void grantNamed(const Params& request, std::string_view prefix = {});
    /// Takes currencies and stacks.
    void charge(const ItemAmounts& price);
    /// Takes what a request offers: currencies under "re_" and their keys, and items in "re_ress".
    void chargeNamed(const Params& request);

    /// The usual "data" of a reward: "attr", "research", "res" and "hero".
    Json grants() const;

    Wallet wallet;
    Bag bag;
    Roster roster;
    Progress progress;

private:
    void grantItem(const ItemRecord& item);
};

/// A reward list as replies describe it: an array of {"res", "amount"}.
Json describeRewards(const ItemAmounts& rewards);

} // namespace server
