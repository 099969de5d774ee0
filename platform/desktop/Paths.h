#pragma once

#include <filesystem>

namespace desktop {

/// The checkout that this program was built from.
std::filesystem::path projectFolder();

/// The folder it was built in. Programs are in its "bin", generated resources in its "resources".
std::filesystem::path buildFolder();

/// Where saves and settings go unless an option says otherwise: the game's folder in the user's XDG data folder.
std::filesystem::path defaultDataFolder();

/// Lets the engine find the resources that come with the game, written and generated.
void addBuiltInResources();

} // namespace desktop
