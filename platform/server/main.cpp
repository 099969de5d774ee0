/*
 * Reads the command line and runs the local server in the foreground until a stop signal arrives.
 * The main thread only waits while the server works. Errors thrown at the start are printed and
 * end the process with status 1.
 */
#include "desktop/FolderLock.h"
#include "desktop/Paths.h"
#include "server/LocalServer.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>
#include <cstdio>

namespace {

/// Serves until the process is interrupted or told to end.
void serve(const server::LocalServer::Options& options) {
    // Blocked before the server's threads start, so that the signals come to this one.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Locked before the server opens the folder. Locals are destroyed in reverse order, so the
    // lock outlasts the server.
    const desktop::FolderLock lock{options.dataFolder, desktop::FolderLock::Server};
    const server::LocalServer localServer{options};
    fmt::print("listening on {}\n", localServer.url());
    // Output to a pipe is buffered, and the wait below would hold the line back from a program
    // reading it.
    std::fflush(stdout);
    int received = 0;
    // Takes the signal instead of letting it kill the process, so the destructors run.
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    server::LocalServer::Options options{.dataFolder = desktop::defaultDataFolder(), .port = wire::DefaultPort};
    CLI::App app{"The game's login and game server, on the loopback interface."};
    app.add_option("--port", options.port, "The port to listen on; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--data-dir", options.dataFolder, "The folder of the database");
    app.add_option("--fixed-key", options.fixedKey, "The key that logins are scrambled under");
    // Returns from main by itself for --help or a bad option, before anything is locked.
    CLI11_PARSE(app, argc, argv);

    try {
        serve(options);
    } catch (const std::exception& fault) {
        fmt::print(stderr, "vastmach-server: {}\n", fault.what());
        return 1;
    }
}
