#pragma once

#include <string>
#include <string_view>

namespace wire {

/// What a channel posts to an order's callback address once the order is paid. It is signed with the fixed key.
struct PaymentNotice {
    static constexpr char Action[] = "quickcallback";

    std::string orderId;
    /// As the game gave them with the order: product id, server id and role id, joined by commas.
    std::string extras;

    /// The body of the post.
    std::string formBody(std::string_view fixedKey) const;
    bool isSignedBy(std::string_view signature, std::string_view fixedKey) const;
};

} // namespace wire
