// Linked into the programs of the sanitizer build only, which check for leaks as they end.

/// A window loads the graphics driver, which keeps blocks in its own variables. Once the driver were unloaded they
/// would look lost, and a report without the library's name could not be told from a leak of the game's own; so the
/// program keeps every library that it loads until it ends.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

/// The system's D-Bus library, loaded with the window, keeps a block until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}
