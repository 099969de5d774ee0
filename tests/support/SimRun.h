#pragma once

#include "desktop/Paths.h"
#include "support/TestEngine.h"

#include <cstdio>

/// Runs vastmach-sim and returns its standard output, or fails the test.
inline std::string runSim(const std::string& arguments) {
    const std::string command =
        fmt::format("'{}' {} 2>/dev/null", (desktop::buildFolder() / "bin/vastmach-sim").string(), arguments);
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    for (std::size_t read = 0; pipe && (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, read);
    EXPECT_TRUE(pipe && pclose(pipe) == 0) << command;
    return output;
}

/// The JSON line that the sim prints for a fight.
inline rapidjson::Document parseLine(const std::string& line) {
    rapidjson::Document fight;
    fight.Parse(line);
    EXPECT_FALSE(fight.HasParseError()) << line;
    return fight;
}
