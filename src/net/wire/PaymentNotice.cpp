/*
 * Builds and checks a channel's payment post. The sender signs the order and scrambles the JSON,
 * and the receiver rebuilds the signature from the same two fields.
 */
#include "net/wire/PaymentNotice.h"

#include "engine/io/Digest.h"
#include "net/wire/HMDataSecurity.h"
#include "net/wire/Protocol.h"

#include <openssl/crypto.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace wire {
namespace {

// The line break marks where the order id ends; without it "ab" with "c" would sign like "a" with
// "bc".
std::string signatureOf(const PaymentNotice& notice, std::string_view key) {
    return engine::toHex(engine::hmacSha256(key, notice.orderId + '\n' + notice.extras));
}

} // namespace

std::string PaymentNotice::formBody(std::string_view fixedKey) const {
    const std::pair<std::string, std::string> pairs[] = {
        {"f", Action}, {"order_id", orderId}, {"extras", extras}, {"sign", signatureOf(*this, fixedKey)}};
    rapidjson::StringBuffer text;
    rapidjson::Writer writer{text};
    writer.StartObject();
    writer.Key("data");
    writer.StartObject();
    for (const auto& [key, value] : pairs) {
        writer.Key(key.c_str());
        writer.String(value);
    }
    writer.EndObject();
    writer.EndObject();
    // Form's key stays at its default, Key::Fixed, which matches the key used here.
    return Form{.payload = HMDataSecurity::encrypt(text.GetString(), fixedKey)}.body();
}

bool PaymentNotice::isSignedBy(std::string_view signature, std::string_view fixedKey) const {
    const std::string expected = signatureOf(*this, fixedKey);
    // CRYPTO_memcmp reads the same number of bytes from both sides, so the lengths must agree
    // first.
    return signature.size() == expected.size() &&
           CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) == 0;
}

} // namespace wire
