/*
 * Holds string pairs in a sorted map and mirrors them in a JSON file with one flat object.
 * Construction reads the file; content that does not parse or has another shape is moved aside and
 * the map starts empty. Numbers and truth values are stored as text and converted on reading.
 * Every actual change rewrites the whole file, unless the path is empty, which turns writing off.
 */
#include "engine/io/StoredSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "engine/io/Files.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>

#include <charconv>

namespace fs = std::filesystem;

namespace engine {
namespace {

/// False if the file could not be moved, and must not be written over.
bool keepAside(const fs::path& file) {
    std::error_code error;
    fs::path aside = file.string() + ".damaged";
    // Looks for a free name, since a rename would replace an earlier damaged copy: ".damaged",
    // then ".damaged2", ".damaged3".
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged{}", file.string(), number);
    fs::rename(file, aside, error);
    if (error) {
        logError("{} is damaged and cannot be kept aside ({}); nothing is written to it", file.string(),
                 error.message());
        return false;
    }
    logError("{} is damaged; it is kept as {}", file.string(), aside.filename().string());
    return true;
}

// Passing the length keeps text that contains zero characters whole.
std::string textOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

} // namespace

StoredSettings::StoredSettings() : StoredSettings(files().writableFile("settings.json")) {}

StoredSettings::StoredSettings(fs::path path) : file(std::move(path)) {
    // A file that cannot be read is not taken as damaged. Loading may have stored some pairs
    // before it failed, so they are cleared; clearing the path stops later saves from overwriting
    // the file.
    if (const auto content = readFile(file); content && !load(*content)) {
        values.clear();
        if (!keepAside(file))
            file.clear();
    }
}

bool StoredSettings::load(std::string_view content) {
    rapidjson::Document document;
    // The iterative parser does not recurse, so deeply nested content cannot exhaust the stack.
    if (document.Parse<rapidjson::kParseIterativeFlag>(content.data(), content.size()).HasParseError() ||
        !document.IsObject())
        return false;
    for (const auto& member : document.GetObject()) {
        // One value that is not a string rejects the whole file, even a plain number.
        if (!member.value.IsString())
            return false;
        values[textOf(member.name)] = textOf(member.value);
    }
    return true;
}

void StoredSettings::save() const {
    if (file.empty())
        return;
    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer{text};
    writer.StartObject();
    for (const auto& [key, value] : values) {
        writer.Key(key.data(), key.size());
        writer.String(value.data(), value.size());
    }
    writer.EndObject();
    writeFileAtomically(file, {text.GetString(), text.GetSize()});
}

std::string StoredSettings::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string{fallback} : found->second;
}

int StoredSettings::getInt(std::string_view key, int fallback) const {
    const std::string text = getString(key);
    int value = fallback;
    // Without leading digits, or with a number out of range, the value keeps the fallback; "12px"
    // gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool StoredSettings::getBool(std::string_view key, bool fallback) const {
    // Any stored text other than "true" reads as false; the fallback serves only for an absent
    // key.
    return contains(key) ? getString(key) == "true" : fallback;
}

void StoredSettings::setString(std::string_view key, std::string_view value) {
    // Skips the file write when nothing changes. The check for the key matters because an absent
    // one also reads as empty, and storing an empty value must still add it.
    if (contains(key) && getString(key) == value)
        return;
    values[std::string{key}] = value;
    save();
}

void StoredSettings::remove(std::string_view key) {
    if (values.erase(std::string{key}) > 0)
        save();
}

StoredSettings& storedSettings() {
    return singleton<StoredSettings>();
}

} // namespace engine
