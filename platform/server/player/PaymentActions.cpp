// Real-money orders. The channel tells the server that an order is paid; the client then reports it with what it
// grants, and the server grants each order once.

#include "app/ids/ItemIds.h"
#include "app/ids/UnitIds.h"
#include "net/wire/PaymentNotice.h"
#include "server/Features.h"
#include "server/ledger/Ledger.h"
#include "server/player/Payments.h"
#include "server/player/Prizes.h"
#include "tables/data/PayProducts.h"

namespace server {
namespace {

// Follows a paid order from the channel's notice to the grant of its goods. notePayment checks the
// notice and writes the order into the record of the role that the notice names; grantOrder later
// finds it there, marks it granted and books the items, the honour and the yuan paid. The "orders"
// record is the link between the two, and it also answers how often a product was bought and which
// orders a loading client still has to report. Week card and month card orders pass on to the
// prize functions, and skin packs add a skin to the roster.
constexpr std::size_t LongestOrderId = 64;

struct SkinPack {
    int productId;
    int hero;
    int position; ///< in the hero's list of skins, from 1
};

// Product id, hero, position. One hero can have several products: 303 and 307 are the first and
// second skin of hero 62.
constexpr SkinPack skinPacks[] = {
    {301, 60, 2}, {302, 61, 1}, {303, 62, 1}, {304, 63, 1}, {305, 64, 1}, {306, 65, 1}, {307, 62, 2}, {308, 67, 1},
};

/// Honour is the VIP points: five for every two yuan.
int honorFor(int yuan) {
    return yuan * 5 / 2;
}

/// By order id: "order_id", "product_id", "f" (the first of its product) and "granted".
Json& ordersOf(Role& role) {
    return role.record("orders");
}

// notePayment writes no "granted" key, and a missing one reads as false, so an order stays in this
// list until grantOrder sets the key.
Json ungrantedOrders(Role& role) {
    Json list = ordersOf(role).values();
    list.elements().remove_if([](const Json& order) { return order["granted"].toBool(); });
    return list;
}

/// The channel may repeat a notice until it is answered.
Json notePayment(Call& call) {
    const wire::PaymentNotice notice{call.text("order_id"), call.text("extras")};
    // Comes before the extras are parsed or a role is looked up, so a notice with a wrong
    // signature changes nothing.
    require(notice.isSignedBy(call.text("sign"), call.world.setting.fixedKey), error::ChannelCheckFailed);
    // The product id comes first and the role's id third. The second number must be present but is
    // not used here.
    const std::vector<int> extras = toIntegers(notice.extras, ',');
    require(extras.size() == 3 && notice.orderId.size() <= LongestOrderId);
    const int productId = extras[0];
    Role* role = call.world.findRole(extras[2]);
    require(role != nullptr, error::NoSuchPlayer);
    require(findPayProduct(productId) != nullptr, error::NoSuchGoods);

    // A repeated notice leaves the stored order as it is. Writing it again would drop "granted"
    // and let the same order pay out twice.
    if (!ordersOf(*role).has(notice.orderId)) {
        // Must be worked out before the order is stored, because purchasesOf would then count this
        // order too.
        const bool first = purchasesOf(*role, productId) == 0;
        ordersOf(*role)[notice.orderId] = {{"order_id", notice.orderId}, {"product_id", productId}, {"f", first}};
    }
    return {};
}

Json grantOrder(Call& call) {
    Role& role = call.role();
    // Asked before the order is indexed below: indexing is also how notePayment creates an order,
    // so an unknown id has to be turned away first.
    require(ordersOf(role).has(call.text("order_id")), error::UnknownOrder);
    Json& order = ordersOf(role)[call.text("order_id")];
    const int productId = order["product_id"].toInt();
    require(!order["granted"].toBool() && call.integer("product_id") == productId, error::OrderAlreadyGranted);
    order["granted"] = true;

    Ledger ledger{role};
    ledger.grantNamed(call);
    // Used without a null check because notePayment stores only product ids that the table knows.
    // A product must therefore stay in the table while orders for it can still be granted.
    const int yuan = findPayProduct(productId)->yuan;
    ledger.wallet.add(Currency::Honor, honorFor(yuan));
    role.record("yuan_paid") += yuan;
    role.today("yuan_paid") += yuan;
    if (productId == product::WeekCard)
        startWeekCard(role);
    if (productId == product::MonthCard)
        extendMonthCard(role);

    Json data = ledger.grants();
    if (const auto* pack = std::ranges::find(skinPacks, productId, &SkinPack::productId); pack != std::end(skinPacks))
        data["skininfo"] = ledger.roster.addSkin(pack->hero, pack->position);
    return data;
}

void addOffersAndOrders(Role& role, Json& data) {
    data.merge({{"oldorder", ungrantedOrders(role)},
                {"skingiftbag", skinOffers(role)},
                {"ty203", packOffer(product::CharacterPack)},
                {"avatar_rmb", yuanPaid(role) > 0}});
}

} // namespace

// Counts noted orders whether or not they are granted, so a skin's "f" in skinOffers turns false
// as soon as the payment is noted.
int purchasesOf(Role& role, int productId) {
    const Json orders = ordersOf(role).values();
    return std::ranges::count(orders.elements(), productId,
                              [](const Json& order) { return order["product_id"].toInt(); });
}

int yuanPaid(Role& role) {
    return role.record("yuan_paid").toInt();
}

int yuanPaidToday(Role& role) {
    return role.today("yuan_paid").toInt();
}

// Any id other than CharacterPack is answered with the materials pack.
Json packOffer(int productId) {
    using namespace item;
    const ItemAmounts characterPack = {{soulStoneOf(unit::GundamBow), 0}, {ArcherStuff, 10}, {TrainingBook, 5}};
    const ItemAmounts materialsPack = {{FighterStuff, 5}, {ArcherStuff, 5}, {MageStuff, 5}, {RaptorFur, 3}};
    return {{"have", true},
            {"subp", "1"},
            {"data", describeRewards(productId == product::CharacterPack ? characterPack : materialsPack)}};
}

Json skinOffers(Role& role) {
    Json offers;
    for (const SkinPack& pack : skinPacks)
        offers[pack.productId] = {{"skinnumber", std::to_string(pack.hero) + ":" + std::to_string(pack.position)},
                                  {"f", purchasesOf(role, pack.productId) == 0}};
    return offers;
}

void addPaymentActions(ActionTable& actions) {
    actions.onGameLoad(addOffersAndOrders);
    // notePayment never asks for the caller's role; it takes the role from the notice itself.
    actions.addOpen(wire::PaymentNotice::Action, notePayment);
    actions.add(api::a_cvrecharge, grantOrder);
    actions.add(api::o_oldorder, [](Call& call) { return ungrantedOrders(call.role()); });
}

} // namespace server
