#pragma once

#include "engine/core/Geometry.h"

#include <functional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace desktop {

/// The game's window. The mouse is the finger, Escape the back key, and minimising is going to the background.
class Window {
public:
    /// Throws std::runtime_error when there is no display.
    explicit Window(engine::Size pixels);
    Window(const Window&) = delete;
    ~Window();

    SDL_Window* handle() const { return window; }
    void setTitle(const std::string& title);
    /// Hands everything that has happened since the last call to the engine.
    void pollEvents();

    std::function<void(bool inBackground)> onVisibilityChanged;

private:
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void reportSize() const;

    SDL_Window* window = nullptr;
};

} // namespace desktop
