#pragma once

#include <sys/types.h>

#include <string>

/// An X server of the test's own, on which windows open while it lives.
class VirtualDisplay {
public:
    VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    /// Works the real mouse and keyboard with an xdotool command line.
    bool operate(const std::string& commands) const;

private:
    pid_t server = 0;
};
