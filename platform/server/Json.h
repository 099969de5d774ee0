#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

/// A tree of objects, arrays and texts: the shape of both replies and stored records. Every scalar becomes a text, as
/// the client expects. Null members are never written, so looking a member up leaves no trace. References to members
/// and elements stay valid until those are erased.
///
///     record["days"] += 1;
///     return {{"days", record["days"].toInt()}, {"attr", {{"gold", gold}}}, {"res", Json::array()}};
class Json {
public:
    using Member = std::pair<std::string, Json>;

    Json() = default;
    Json(std::string text) : kind{Kind::Text}, scalar{std::move(text)} {}
    Json(std::string_view text) : Json(std::string{text}) {}
    Json(const char* text) : Json(std::string{text}) {}
    /// A bool becomes "1" or "0".
    Json(std::integral auto number) : Json(std::to_string(number)) {}
    /// An object.
    Json(std::initializer_list<Member> members);
    Json(const Json&) = default;
    Json(Json&&) = default;
    /// By value, so that a tree may be replaced by one of its own branches.
    Json& operator=(Json other);
    static Json object();
    static Json array(std::vector<Json> elements = {});

    /// Nothing when the text is not JSON or is nested absurdly deep.
    static std::optional<Json> parse(std::string_view text);
    std::string dump() const;

    bool isNull() const { return kind == Kind::Null; }
    bool isText() const { return kind == Kind::Text; }
    bool isObject() const { return kind == Kind::Object; }
    /// Empty for anything but a text.
    const std::string& text() const { return scalar; }
    /// The fallback for anything but a whole number.
    int toInt(int fallback = 0) const;
    std::int64_t toInt64(std::int64_t fallback = 0) const;
    bool toBool() const { return toInt64() != 0; }
    /// Counts on from the number held, or from 0.
    Json& operator+=(std::int64_t amount) { return *this = toInt64() + amount; }
    Json& operator-=(std::int64_t amount) { return *this += -amount; }

    /// The member with this name, which may be a number such as an id. Makes a null value an object.
    Json& operator[](std::string_view key);
    Json& operator[](std::integral auto key) { return (*this)[std::to_string(key)]; }
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::integral auto key) const { return (*this)[std::to_string(key)]; }
    bool has(std::string_view key) const { return !(*this)[key].isNull(); }
    bool has(std::integral auto key) const { return has(std::to_string(key)); }
    void erase(std::string_view key);
    void erase(std::integral auto key) { erase(std::to_string(key)); }
    /// Sets every member of the other object in this one.
    Json& merge(const Json& other);
    /// The members that are not null, in the order they were made.
    std::vector<std::pair<std::string, Json&>> members();
    std::vector<std::pair<std::string, const Json&>> members() const;

    /// The members that are not null, as an array.
    Json values() const;

    /// Appends an element and returns it. Makes a null value an array.
    Json& push(Json element);
    std::list<Json>& elements() { return items; }
    const std::list<Json>& elements() const { return items; }

    /// The number of elements, or of members that are not null.
    int size() const;
    bool empty() const { return size() == 0; }

private:
    enum class Kind { Null, Text, Array, Object };
    struct Writer;

    Kind kind = Kind::Null;
    std::string scalar;
    std::list<Json> items;
    std::list<Member> fields;
};

} // namespace server
