/*
 * Runs a private Xvfb server for tests that open windows: the constructor starts it as a child
 * process, waits for its display number and points DISPLAY and SDL at it, and the destructor stops
 * it.
 */
#include "support/VirtualDisplay.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

VirtualDisplay::VirtualDisplay() {
    // The server picks a free display and writes its number to the pipe once it is ready.
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::runtime_error{"cannot make a pipe"};
    const std::string writingEnd = std::to_string(pipeEnds[1]);
    server = fork();
    if (server == 0) {
        execlp("Xvfb", "Xvfb", "-displayfd", writingEnd.c_str(), "-screen", "0", "1136x640x24", "-noreset", nullptr);
        _exit(EXIT_FAILURE);
    }
    // If this copy stayed open, the read below would never see end of file when Xvfb fails to
    // start, and would block.
    close(pipeEnds[1]);
    std::string display = ":";
    for (char digit = 0; read(pipeEnds[0], &digit, 1) == 1 && digit != '\n';)
        display += digit;
    close(pipeEnds[0]);
    if (display == ":")
        throw std::runtime_error{"Xvfb did not start"};
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("DISPLAY");
    kill(server, SIGTERM);
    // Reaps the child so that no zombie is left.
    waitpid(server, nullptr, 0);
}

bool VirtualDisplay::operate(const std::string& commands) const {
    return std::system(("xdotool " + commands).c_str()) == 0;
}
