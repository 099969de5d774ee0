#pragma once

#include <string>
#include <vector>

/// The folders below the resource root in which files named without a folder are looked for, in order.
std::vector<std::string> resourceSearchPaths();
