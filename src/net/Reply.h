#pragma once

#include <rapidjson/fwd.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using rapidjson::Document;

/// A view of one value somewhere in a reply. Any path may be followed and any value read, whatever the server really
/// sent: what is missing, null or of the wrong shape is "absent" and reads as the fallback or as an empty list.
/// The view does not own the value; a NetJasonStruct keeps one beyond the handler.
///
///     const int gold = reply.data()["attr"]["gold"].toInt();
///     for (const ReplyValue item : reply.data()["res"])
///         add(item["res_id"].toInt());
class ReplyValue {
public:
    ReplyValue() = default;
    explicit ReplyValue(const rapidjson::Value& value) : value{&value} {}

    /// True when the value is there and not null.
    explicit operator bool() const;
    bool isText() const;
    bool isArray() const;
    bool isObject() const;

    /// The member of an object.
    ReplyValue operator[](std::string_view key) const;
    /// True when the member is there and not null.
    bool has(std::string_view key) const { return static_cast<bool>((*this)[key]); }
    /// The element of an array, or the value of an object's member, by position.
    ReplyValue at(int index) const;
    /// The number of elements of an array or members of an object.
    int size() const;
    bool empty() const { return size() == 0; }
    /// The members of an object with their names, in order. An array's elements are named "0", "1" and so on.
    std::vector<std::pair<std::string, ReplyValue>> members() const;

    /// A text as it stands, or a number in decimal.
    std::string text(std::string_view fallback = {}) const;
    /// The leading number of a text (0 when it has none), held within the range of the type.
    int toInt(int fallback = 0) const;
    std::int64_t toInt64(std::int64_t fallback = 0) const;
    float toFloat(float fallback = 0) const;
    /// True for any number but 0.
    bool toBool(bool fallback = false) const { return toInt(fallback) != 0; }

    /// Stores a text or number in the field; anything else leaves the field as it is.
    void readInto(std::string& field) const { field = text(field); }
    void readInto(int& field) const { field = toInt(field); }
    void readInto(std::int64_t& field) const { field = toInt64(field); }
    void readInto(float& field) const { field = toFloat(field); }
    void readInto(bool& field) const { field = toBool(field); }

    /// Walks the elements of an array or the values of an object.
    class Iterator;
    Iterator begin() const;
    Iterator end() const;

private:
    friend class NetJasonStruct;
    bool isScalar() const;

    const rapidjson::Value* value = nullptr;
};

class ReplyValue::Iterator {
public:
    Iterator(ReplyValue list, int index) : list{list}, index{index} {}
    ReplyValue operator*() const { return list.at(index); }
    Iterator& operator++() {
        ++index;
        return *this;
    }
    bool operator==(const Iterator& other) const { return index == other.index; }

private:
    ReplyValue list;
    int index;
};

/// A whole reply: its status, its error number and its payload.
class Reply : public ReplyValue {
public:
    explicit Reply(const Document& document);

    /// True when "status" is 1.
    bool succeeded() const { return (*this)["status"].toInt() == 1; }
    /// The text of "errno"; empty when there is none.
    std::string errorNumber() const { return (*this)["errno"].text(); }
    ReplyValue data() const { return (*this)["data"]; }

    /// As succeeded(); a reported failure also shows the warning of its game error number.
    bool succeededOrAlert() const;
    /// The same for the login phase, whose error numbers have their own texts.
    bool succeededOrAccountAlert() const;
};
