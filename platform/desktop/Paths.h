#pragma once

#include <filesystem>

namespace desktop {

/// The checkout that this program was built from.
std::filesystem::path projectFolder();

/// The folder it was built in. Programs are in its "bin", generated resources in its "resources".
std::filesystem::path buildFolder();

/// Where saves and settings go unless an option says otherwise: the game's folder in the user's XDG data folder.
std::filesystem::path defaultDataFolder();

/// Throws std::runtime_error, with a message for the player, unless the resources that come with the game, written and
/// generated, are where the build left them. They are gone when the project folder was moved or deleted afterwards.
void checkBuiltInResources(const std::filesystem::path& written = projectFolder() / "resources",
                           const std::filesystem::path& generated = buildFolder() / "resources");

/// Lets the engine find the resources that come with the game, once they are checked.
void addBuiltInResources();

} // namespace desktop
