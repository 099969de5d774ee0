/*
 * Opens an SDL window and turns its events into calls on the engine's input and director.
 * pollEvents empties SDL's queue, handle sorts the events by type, and mouse positions pass
 * through toDesign, so input gets design coordinates and not window pixels. The director is told
 * the window's size on opening and again at each change.
 */
#include "desktop/Window.h"

#include "engine/scene/Director.h"

#include <SDL.h>

#include <stdexcept>

using namespace engine;

namespace desktop {
namespace {

// Just the keys that edit text. Characters arrive as SDL_TEXTINPUT events instead, already shaped
// by the keyboard layout and the input method.
constexpr std::pair<SDL_Keycode, Key> editingKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},      {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
};

Point toDesign(int x, int y) {
    return director().convertToDesign({x, y});
}

Point mousePosition() {
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    return toDesign(x, y);
}

/// Without a display, SDL falls back to drivers that show nothing.
bool hasRealDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

} // namespace

Window::Window(Size pixels) {
    // The click that brings the window to the front counts as a touch too, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // The order matters: SDL has a driver to name only once the video subsystem has started.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && hasRealDisplay())
        window = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(pixels.width),
                                  static_cast<int>(pixels.height), SDL_WINDOW_RESIZABLE);
    if (!window) {
        // The destructor does not run for an object whose constructor throws, so the subsystem is
        // closed here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error{"cannot open a window: there is no display (--headless runs a script without one)"};
    }
    SDL_StartTextInput();
    reportSize();
}

Window::~Window() {
    // The window has to go before the subsystem that it belongs to.
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::setTitle(const std::string& title) {
    SDL_SetWindowTitle(window, title.c_str());
}

void Window::pollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: director().end(); break;
    case SDL_WINDOWEVENT: handleWindowEvent(event); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input().touchBegan(toDesign(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        // The mouse is the finger only while its button is down; a pointer that merely passes over the window
        // must not drag a touch that a script holds.
        if (event.motion.state & SDL_BUTTON_LMASK)
            input().touchMoved(toDesign(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input().touchEnded(toDesign(event.button.x, event.button.y));
        break;
    // The position is asked for separately, and preciseY keeps the fractions of a step that
    // touchpads send.
    case SDL_MOUSEWHEEL: input().wheel(mousePosition(), event.wheel.preciseY); break;
    case SDL_TEXTINPUT: input().typeText(event.text.text); break;
    case SDL_TEXTEDITING: input().composeText(event.edit.text); break;
    // SDL repeats this event while a key is held, so holding Backspace goes on deleting. Escape is
    // handled on release instead, and so acts once however long it is held.
    case SDL_KEYDOWN:
        for (const auto& [code, key] : editingKeys)
            if (code == event.key.keysym.sym)
                input().pressKey(key);
        break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE)
            input().pressKey(Key::Back);
        break;
    }
}

void Window::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: reportSize(); break;
    // The owner must set onVisibilityChanged before it polls, since calling an empty std::function
    // throws.
    case SDL_WINDOWEVENT_MINIMIZED: onVisibilityChanged(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: onVisibilityChanged(false); break;
    }
}

void Window::reportSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    director().setFrameSize({width, height});
}

} // namespace desktop
