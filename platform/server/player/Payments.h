#pragma once

#include "server/World.h"

namespace server {

/// How often the role has paid for a product.
int purchasesOf(Role& role, int productId);
/// The yuan of all its granted orders, ever and today.
int yuanPaid(Role& role);
int yuanPaidToday(Role& role);

/// A pack whose contents the server decides, 203 or 205: "have" (it is on offer), "subp" and "data".
Json packOffer(int productId);
/// By skin product, its "skinnumber" and, in "f", whether the role can still buy it.
Json skinOffers(Role& role);

} // namespace server
