/*
 * Reads, edits and writes JSON trees whose scalars are held as text. parse() lets RapidJSON build
 * a document and convert() copies it into Json values; dump() goes the other way through Writer.
 * Objects keep their fields in insertion order and are searched linearly. Null fields count as
 * absent: members() filters them out, and dump(), merge(), values() and an object's size() rely on
 * it.
 */
#include "server/Json.h"

#include "server/Params.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <limits>

namespace server {
namespace {

// The root is at depth 0, so 33 arrays nested in each other are accepted and 34 make the whole
// parse fail. This bounds the recursion of convert().
constexpr int MaxDepth = 32;

std::optional<Json> convert(const rapidjson::Value& value, int depth) {
    if (depth > MaxDepth)
        return std::nullopt;
    // Numbers land here too, because parse() asks for them as strings: 12 and "12" give the same
    // Json.
    if (value.IsString())
        return Json(std::string{value.GetString(), value.GetStringLength()});
    if (value.IsBool())
        return Json(value.GetBool());

    Json result;
    if (value.IsArray()) {
        result = Json::array();
        for (const auto& element : value.GetArray()) {
            auto converted = convert(element, depth + 1);
            if (!converted)
                return std::nullopt;
            result.push(std::move(*converted));
        }
    } else if (value.IsObject()) {
        result = Json::object();
        for (const auto& member : value.GetObject()) {
            auto converted = convert(member.value, depth + 1);
            if (!converted)
                return std::nullopt;
            // A repeated key overwrites the earlier value but keeps its place: {"a":1,"b":2,"a":3}
            // gives a as 3, then b as 2.
            result[std::string_view{member.name.GetString(), member.name.GetStringLength()}] = std::move(*converted);
        }
    }
    return result;
}

} // namespace

struct Json::Writer {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> out{buffer};

    void write(const Json& value) {
        switch (value.kind) {
        case Kind::Null: out.Null(); break;
        case Kind::Text: out.String(value.scalar); break;
        case Kind::Array:
            out.StartArray();
            // Nulls in an array are written, so the other elements keep their positions; in an
            // object they are dropped.
            for (const Json& element : value.items)
                write(element);
            out.EndArray();
            break;
        case Kind::Object:
            out.StartObject();
            for (const auto& [key, member] : value.members()) {
                out.String(key);
                write(member);
            }
            out.EndObject();
            break;
        }
    }
};

Json::Json(std::initializer_list<Member> members) : kind{Kind::Object}, fields{members} {}

// Taking the argument by value copies it before anything here changes, so a Json can be assigned
// one of its own descendants.
Json& Json::operator=(Json other) {
    kind = other.kind;
    scalar = std::move(other.scalar);
    items = std::move(other.items);
    fields = std::move(other.fields);
    return *this;
}

Json Json::object() {
    Json result;
    result.kind = Kind::Object;
    return result;
}

Json Json::array(std::vector<Json> elements) {
    Json result;
    result.kind = Kind::Array;
    std::ranges::move(elements, std::back_inserter(result.items));
    return result;
}

std::optional<Json> Json::parse(std::string_view text) {
    rapidjson::Document document;
    // Parsing is iterative, so nesting is not a matter of stack depth until convert() applies its
    // limit.
    document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag>(text.data(), text.size());
    return document.HasParseError() ? std::nullopt : convert(document, 0);
}

std::string Json::dump() const {
    Writer writer;
    writer.write(*this);
    return {writer.buffer.GetString(), writer.buffer.GetSize()};
}

int Json::toInt(int fallback) const {
    using Limits = std::numeric_limits<int>;
    // Goes through 64 bits and clamps instead of wrapping: "3000000000" gives 2147483647 where int
    // has 32 bits.
    return static_cast<int>(std::clamp<std::int64_t>(toInt64(fallback), Limits::min(), Limits::max()));
}

std::int64_t Json::toInt64(std::int64_t fallback) const {
    return parseNumber(scalar).value_or(fallback);
}

Json& Json::operator[](std::string_view key) {
    // Even a lookup turns the value into an object, and a missing key is added as null. That null
    // stays invisible to members() until something is assigned.
    kind = Kind::Object;
    const auto found = std::ranges::find(fields, key, &Member::first);
    return found != fields.end() ? found->second : fields.emplace_back(key, Json{}).second;
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null stands for every missing key, so reading through a const Json adds nothing
    // and chained lookups work.
    static const Json absent;
    const auto found = std::ranges::find(fields, key, &Member::first);
    return found != fields.end() ? found->second : absent;
}

void Json::erase(std::string_view key) {
    fields.remove_if([key](const Member& member) { return member.first == key; });
}

Json& Json::merge(const Json& other) {
    // Nulls in the other value are skipped, so merging can replace a member but not remove one.
    for (const auto& [key, value] : other.members())
        (*this)[key] = value;
    return *this;
}

// The keys are copies but the values are references into this object, so the result must not
// outlive the fields it names.
std::vector<std::pair<std::string, Json&>> Json::members() {
    std::vector<std::pair<std::string, Json&>> result;
    for (auto& [key, value] : fields)
        if (!value.isNull())
            result.emplace_back(key, value);
    return result;
}

std::vector<std::pair<std::string, const Json&>> Json::members() const {
    std::vector<std::pair<std::string, const Json&>> result;
    for (const auto& [key, value] : fields)
        if (!value.isNull())
            result.emplace_back(key, value);
    return result;
}

Json Json::values() const {
    Json list = array();
    for (const auto& [key, value] : members())
        list.push(value);
    return list;
}

Json& Json::push(Json element) {
    // Any other kind becomes an array here, so a fresh null can be filled directly.
    kind = Kind::Array;
    return items.emplace_back(std::move(element));
}

int Json::size() const {
    // Nulls count in an array but not in an object: [null] has size 1, {"a":null} has size 0.
    return static_cast<int>(kind == Kind::Array ? items.size() : members().size());
}

} // namespace server
