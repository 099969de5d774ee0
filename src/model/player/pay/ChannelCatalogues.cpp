/*
 * Holds the store listings of two sales channels and answers for a product's store id, price and
 * name. Each getter looks up the row by our own product id and takes one field from it. An id
 * without a row gets a stand-by listing with an empty store number, so the getters need no error
 * path, and the product id functions turn that empty number into an empty result.
 */
#include "model/player/VU5PlayerInfo.h"

#include "app/Settings.h"
#include "app/ids/IdTests.h"
#include "tables/data/PayProducts.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

// Prices are ready-made text in whole currency units, while PztListing holds integers in
// hundredths: "1.99" here matches 199 there. The views point at string literals, so copies of a
// row stay valid.
struct VrmListing {
    int id;
    std::string_view skuNumber;
    std::string_view twd;
    std::string_view usd;
};

struct PztListing {
    int id;
    std::string_view sku;
    int usd;
    int twd;
    std::string_view name;
};

// clang-format off
constexpr VrmListing vrmListings[] = {
    {1, "013", "60", "1.99"},
    {2, "014", "90", "2.99"},
    {3, "015", "300", "9.99"},
    {4, "016", "360", "11.99"},
    {5, "017", "750", "24.99"},
    {6, "018", "1490", "49.99"},
    {7, "019", "2990", "99.99"},
    {107, "012", "60", "1.99"},
    {130, "011", "150", "4.99"},
    {201, "020", "30", "0.99"},
    {202, "022", "150", "4.99"},
    {203, "023", "150", "4.99"},
    {204, "024", "360", "11.99"},
    {205, "021", "60", "1.99"},
    {299, "025", "60", "1.99"},
};

// A row with an empty sku still supplies a price and a name. Ids must stay unique, because the
// search returns the first match.
constexpr PztListing pztListings[] = {
    {1, "gp.001", 199, 6000, "300钻石"},
    {2, "gp.002", 299, 9000, "600钻石"},
    {3, "gp.003", 999, 30000, "1500钻石"},
    {4, "gp.004", 1199, 36000, "2500钻石"},
    {5, "gp.005", 2499, 75000, "6500钻石"},
    {6, "gp.006", 4999, 150000, "16800钻石"},
    {7, "gp.007", 9999, 300000, "33800钻石"},
    {107, "", 99999, 9999900, "周卡"},
    {130, "", 499, 15000, "月卡"},
    {201, "giftgp.001", 99, 3000, "新手大礼包"},
    {202, "giftgp.002", 499, 15000, "开服大礼包"},
    {205, "giftgp.003", 499, 15000, "限时大礼包"},
    {206, "giftgp.005", 1999, 60000, "开服大礼包"},
    {209, "giftgp.004", 1199, 36000, "开服大礼包"},
    {301, "pfgp.001", 1599, 48000, "皮肤礼包"},
    {302, "pfgp.002", 1599, 48000, "皮肤礼包"},
    {303, "pfgp.003", 1599, 48000, "皮肤礼包"},
    {1201, "giftgp.006", 499, 15000, "进阶礼包"},
    {1202, "giftgp.007", 499, 15000, "材料礼包"},
    {1203, "giftgp.008", 1199, 36000, "钥匙礼包"},
    {1204, "giftgp.009", 1199, 36000, "钻石礼包"},
    {1205, "giftgp.010", 4999, 150000, "豪华礼包"},
};
// clang-format on

VrmListing vrmListing(int id) {
    // Compares id with the id member of each row in turn; the end of the array means that no row
    // matched.
    const auto* found = std::ranges::find(vrmListings, id, &VrmListing::id);
    return found != std::end(vrmListings) ? *found : VrmListing{id, "", "999", "999"};
}

PztListing pztListing(int id) {
    if (const auto* found = std::ranges::find(pztListings, id, &PztListing::id); found != std::end(pztListings))
        return *found;
    // Reached only for ids without a row. Id 304 thus gets the price and name of the listed skin
    // packs but no sku, while an id such as 400 gets the high placeholder price and no name.
    const bool isSkinPack = isBetween(id, 300, 399);
    return isSkinPack ? PztListing{id, "", 1599, 48000, "皮肤礼包"} : PztListing{id, "", 99999, 9999900, ""};
}

} // namespace

std::string VU5PlayerInfo::getVRMProductId(int id) {
    const std::string_view number = vrmListing(id).skuNumber;
    // Product 1 becomes the prefix followed by ".sku.013". Without the test, an unlisted product
    // would get an id that ends in a bare ".sku.".
    return number.empty() ? "" : fmt::format("{}.sku.{}", settings().vrmSkuPrefix, number);
}

std::string VU5PlayerInfo::getVRMPriceTWD(int id) {
    return std::string{vrmListing(id).twd};
}

std::string VU5PlayerInfo::getVRMPriceUSD(int id) {
    return std::string{vrmListing(id).usd};
}

std::string VU5PlayerInfo::getPZTProductId(int id) {
    // Answered before the table is searched, and returned without the configured prefix.
    if (id == product::MonthCard)
        return "diamond";
    const std::string_view sku = pztListing(id).sku;
    // The prefix is joined on with no separator, so any dot between the two must be part of the
    // setting.
    return sku.empty() ? "" : settings().pztSkuPrefix + std::string{sku};
}

int VU5PlayerInfo::getPZTPriceUSD(int id) {
    return pztListing(id).usd;
}

int VU5PlayerInfo::getPZTPriceTWD(int id) {
    return pztListing(id).twd;
}

std::string VU5PlayerInfo::getPZTProductName(int id) {
    return std::string{pztListing(id).name};
}
