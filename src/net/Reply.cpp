/*
 * Reads values out of a parsed reply without ever failing on their shape. Lookups return an empty
 * view when nothing fits, so chained paths simply end as absent, and the number readers all go
 * through text(), which gives texts and numbers the same rules. Reply adds the status check and
 * its alerts on top.
 */
#include "net/Reply.h"

#include "util/GameDataUtils.h"

#include <rapidjson/document.h>

#include <cfloat>
#include <climits>

ReplyValue::operator bool() const {
    return value && !value->IsNull();
}

bool ReplyValue::isText() const {
    return value && value->IsString();
}

bool ReplyValue::isArray() const {
    return value && value->IsArray();
}

bool ReplyValue::isObject() const {
    return value && value->IsObject();
}

bool ReplyValue::isScalar() const {
    return value && (value->IsString() || value->IsNumber());
}

ReplyValue ReplyValue::operator[](std::string_view key) const {
    // A linear search in which the first of several equal names wins.
    if (isObject())
        for (const auto& member : value->GetObject())
            if (key == std::string_view{member.name.GetString(), member.name.GetStringLength()})
                return ReplyValue{member.value};
    return {};
}

ReplyValue ReplyValue::at(int index) const {
    // Also covers values that are no list, since their size() is 0.
    if (index < 0 || index >= size())
        return {};
    return ReplyValue{isArray() ? value->Begin()[index] : value->MemberBegin()[index].value};
}

int ReplyValue::size() const {
    return static_cast<int>(isArray() ? value->Size() : isObject() ? value->MemberCount() : 0);
}

std::vector<std::pair<std::string, ReplyValue>> ReplyValue::members() const {
    std::vector<std::pair<std::string, ReplyValue>> named;
    for (int i = 0; i < size(); ++i)
        named.emplace_back(isArray() ? std::to_string(i) : value->MemberBegin()[i].name.GetString(), at(i));
    return named;
}

std::string ReplyValue::text(std::string_view fallback) const {
    // Booleans are not scalars here, so true and false read as the fallback.
    if (!isScalar())
        return std::string{fallback};
    if (isText())
        return value->GetString();
    // A fraction gets six decimals: 2.5 becomes "2.500000".
    return value->IsInt64() ? std::to_string(value->GetInt64()) : fmt::format("{:f}", value->GetDouble());
}

int ReplyValue::toInt(int fallback) const {
    // Clamped rather than cut off: "3000000000" gives 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(toInt64(fallback), INT_MIN, INT_MAX));
}

std::int64_t ReplyValue::toInt64(std::int64_t fallback) const {
    // Parsing stops at the first character that is no digit, so "12abc" gives 12 and the number
    // 2.9, written "2.900000", gives 2.
    return isScalar() ? std::strtoll(text().c_str(), nullptr, 10) : fallback;
}

float ReplyValue::toFloat(float fallback) const {
    if (!isScalar())
        return fallback;
    const float number = std::strtof(text().c_str(), nullptr);
    // The text "nan" gives 0, and an overflow to infinity is held at the largest finite float.
    return std::isnan(number) ? 0 : std::clamp(number, -FLT_MAX, FLT_MAX);
}

ReplyValue::Iterator ReplyValue::begin() const {
    return {*this, 0};
}

ReplyValue::Iterator ReplyValue::end() const {
    return {*this, size()};
}

Reply::Reply(const Document& document) : ReplyValue{document} {}

bool Reply::succeededOrAlert() const {
    // A reply without "status" fails silently; only a failure the server reported raises an alert.
    if (!succeeded() && has("status"))
        GameDataUtils::networkGameAlert(errorNumber());
    return succeeded();
}

bool Reply::succeededOrAccountAlert() const {
    if (!succeeded() && has("status"))
        GameDataUtils::networkAlert(errorNumber());
    return succeeded();
}
