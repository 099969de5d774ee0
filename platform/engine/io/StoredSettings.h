#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Small values that last from one run to the next. They are held in memory and written at every change.
/// A damaged file is kept aside under another name, and the settings start empty. One that cannot be moved is left as
/// it is, and nothing is written for the rest of the run.
class StoredSettings {
public:
    /// The game's settings, in the writable folder.
    StoredSettings();
    /// With an empty path, nothing is written.
    explicit StoredSettings(std::filesystem::path file);

    bool contains(std::string_view key) const { return values.contains(key); }
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;

    void setString(std::string_view key, std::string_view value);
    void setInt(std::string_view key, int value) { setString(key, std::to_string(value)); }
    void setBool(std::string_view key, bool value) { setString(key, value ? "true" : "false"); }
    void remove(std::string_view key);

private:
    bool load(std::string_view content);
    void save() const;

    std::filesystem::path file;
    std::map<std::string, std::string, std::less<>> values;
};

StoredSettings& storedSettings();

} // namespace engine
