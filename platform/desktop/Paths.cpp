/*
 * Works out where the game's resources and the player's data lie, from two paths fixed at build
 * time and from the environment. addBuiltInResources checks the folders before it adds them, so
 * when one is missing the exception leaves the engine without either root.
 */
#include "desktop/Paths.h"

#include "engine/io/Files.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

namespace desktop {

std::filesystem::path projectFolder() {
    return PROJECT_FOLDER;
}

std::filesystem::path buildFolder() {
    return BUILD_FOLDER;
}

std::filesystem::path defaultDataFolder() {
    // An empty XDG_DATA_HOME counts as unset. Without HOME as well, the data goes below the
    // current folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path{data} / "vastmach";
    const char* home = std::getenv("HOME");
    return std::filesystem::path{home ? home : "."} / ".local/share/vastmach";
}

void checkBuiltInResources(const std::filesystem::path& written, const std::filesystem::path& generated) {
    // Each folder with a part of it that every run reads.
    for (const auto& needed : {written / "layouts", generated / "csvFiles"}) {
        // With an error code, a lookup that fails counts as a missing folder instead of throwing
        // its own exception.
        if (std::error_code ignored; !std::filesystem::is_directory(needed, ignored))
            throw std::runtime_error{fmt::format("the game's resources are missing: there is no folder {}; build the "
                                                 "game again where its project folder is now",
                                                 needed.string())};
    }
}

void addBuiltInResources() {
    checkBuiltInResources();
    engine::files().addRoot(projectFolder() / "resources");
    engine::files().addRoot(buildFolder() / "resources");
}

} // namespace desktop
