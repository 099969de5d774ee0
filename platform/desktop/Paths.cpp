#include "desktop/Paths.h"

#include "engine/io/Files.h"

#include <cstdlib>

namespace desktop {

std::filesystem::path projectFolder() {
    return PROJECT_FOLDER;
}

std::filesystem::path buildFolder() {
    return BUILD_FOLDER;
}

std::filesystem::path defaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path{data} / "vastmach";
    const char* home = std::getenv("HOME");
    return std::filesystem::path{home ? home : "."} / ".local/share/vastmach";
}

void addBuiltInResources() {
    engine::files().addRoot(projectFolder() / "resources");
    engine::files().addRoot(buildFolder() / "resources");
}

} // namespace desktop
