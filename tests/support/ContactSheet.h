#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Writes a PNG file that shows the pictures side by side with their names, large ones scaled down.
/// It needs a running engine.
bool writeContactSheet(const std::vector<std::string>& pictureNames, const std::filesystem::path& file);
