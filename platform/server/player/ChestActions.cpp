// The camp's chests. The client rolls a draw; the server charges for it, keeps the free draws and books the loot.

#include "app/ids/IdTests.h"
#include "app/ids/ItemIds.h"
#include "app/ids/TechIds.h"
#include "app/ids/UnitIds.h"
#include "server/Features.h"
#include "server/ledger/Ledger.h"
#include "server/player/Tasks.h"
#include "tables/data/ChestDraws.h"

#include <algorithm>

namespace server {
namespace {

constexpr int FreeDrawsPerDay = 3;
constexpr int FreeDrawsWithResearch = 5;
constexpr int SecondsBetweenFreeDraws = 10 * 60;
constexpr int StonesForOwnedClass = 5;

/// A role's free single draws of one chest. The gold chest has one every 24 hours.
class FreeDraws {
public:
    FreeDraws(Role& role, chest::Kind kind) : role{role}, kind{kind} {}

    bool isReady() const { return secondsLeft() == 0 && usedToday().toInt() < dailyLimit(); }

    void use() {
        require(isReady(), error::NotFreeYet);
        usedToday() += 1;
        nextTime() = role.world().now() + (kind == chest::Gold ? SecondsPerDay : SecondsBetweenFreeDraws);
    }

    Json describe() const {
        return {{"lottery", isReady()},
                {"info", {{"cdsec", secondsLeft()}, {"day_lmt", dailyLimit()}, {"today_count", usedToday().toInt()}}}};
    }

private:
    Json& usedToday() const { return role.today("free chests")[static_cast<int>(kind)]; }
    Json& nextTime() const { return role.record("free chests")[static_cast<int>(kind)]; }
    std::int64_t secondsLeft() const { return std::max<std::int64_t>(nextTime().toInt64() - role.world().now(), 0); }

    int dailyLimit() const {
        if (kind == chest::Gold)
            return 1;
        return Progress{role}.hasTech(tech::FreeChests) ? FreeDrawsWithResearch : FreeDrawsPerDay;
    }

    Role& role;
    chest::Kind kind;
};

Json freeDrawState(Call& call) {
    Json state;
    for (const chest::Kind kind : chest::All)
        state["l_" + std::to_string(kind + 1)] = FreeDraws{call.role(), kind}.describe();
    return state;
}

void payForDraw(const Call& call, Ledger& ledger, chest::Kind kind, int draws) {
    if (call.flag("truefree")) { // the tutorial's gift, which the class that it brings makes unrepeatable
        require(kind == chest::Gold && call.integer("l_heroid") == ::unit::Bishop);
        require(!ledger.roster.owns(::unit::Bishop), error::AlreadyClaimed);
    } else if (call.flag("free")) {
        require(draws == 1);
        FreeDraws{call.role(), kind}.use();
    } else {
        ledger.wallet.spend(kind == chest::Gold ? Currency::Key : Currency::Gold, chestTerms[kind].priceOf(draws));
    }
}

/// A class that was owned already is not named in the request: it is the largest heap of class stones. Takes its
/// stones out of the records.
std::optional<int> takeOwnedClass(std::vector<ItemRecord>& records) {
    const auto classStones = [](const ItemRecord& record) {
        return isBetween(record.id, item::soulStoneOf(::unit::HeavySwordman), item::soulStoneOf(::unit::Bard))
                   ? record.amount
                   : 0;
    };
    const auto heap = std::ranges::max_element(records, {}, classStones);
    if (heap == records.end() || classStones(*heap) < StonesForOwnedClass)
        return std::nullopt;
    heap->amount -= StonesForOwnedClass;
    return heap->id - item::SoulStoneBase;
}

/// Splits merged records into at most `places` cards. Each item is a card, but dream bottles come several to one.
Json cardsOf(const std::vector<ItemRecord>& records, int places) {
    std::int64_t placesForBottles = places;
    for (const ItemRecord& record : records)
        if (record.id != item::DreamBottle)
            placesForBottles -= record.amount;

    Json cards = Json::array();
    for (const ItemRecord& record : records) {
        const std::int64_t count =
            record.id == item::DreamBottle ? std::min<std::int64_t>(record.amount, placesForBottles) : record.amount;
        for (int i = 0; i < count && cards.size() < places; ++i)
            cards.push({{"res_id", record.id}, {"quality", record.quality}});
    }
    return cards;
}

/// The reply's "show": the cards of the items, and the unit that takes the last card.
Json describeReveal(const Call& call, int draws) {
    std::vector<ItemRecord> records = parseItemRecords(call.text("l_ress", ""));
    Json show;
    if (call.has("l_heroid"))
        show = {{"show_heroid", call.integer("l_heroid")}, {"l_heroid", call.integer("l_heroid")}};
    else if (const auto owned = call.flag("val1plus") ? takeOwnedClass(records) : std::nullopt)
        show["show_heroid"] = *owned;
    const int places = show.has("show_heroid") ? draws - 1 : draws;
    show["show"] = cardsOf(records, places);
    return show;
}

Json draw(Call& call) {
    const chest::Kind kind = chest::All[call.inRange("typeid", 1, std::size(chest::All)) - 1];
    const int draws = call.integer("drawcount");
    require(draws == 1 || draws == chest::TenDraw);

    Ledger ledger{call.role()};
    payForDraw(call, ledger, kind, draws);
    ledger.grantRecords(call.text("l_ress", ""));
    Json data = {{"gold", ledger.wallet.get(Currency::Gold)},
                 {"diamond", ledger.wallet.get(Currency::Diamond)},
                 {"lkey", ledger.wallet.get(Currency::Key)},
                 {"show", describeReveal(call, draws)},
                 {"res", ledger.bag.added()},
                 {"freeinfo", FreeDraws{call.role(), kind}.describe()}};
    if (call.has("l_heroid")) {
        ledger.roster.unlock(call.integer("l_heroid"));
        data["hero"] = ledger.roster.describe(call.integer("l_heroid"));
    }
    if (call.flag("taskup"))
        data["taskup"] = advanceTask(call.role(), draws);
    return data;
}

} // namespace

void addChestActions(ActionTable& actions) {
    actions.add(api::l_getme, freeDrawState);
    actions.add(api::l_draw, draw);
    actions.onRedDots([](Role& role, Json& flags) {
        flags["lott"] = std::ranges::any_of(chest::All, [&](auto kind) { return FreeDraws{role, kind}.isReady(); });
    });
}

} // namespace server
