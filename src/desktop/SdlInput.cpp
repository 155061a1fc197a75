/*
 * Empties SDL's queue on each call and turns what it finds into the engine's events: none, one or,
 * for typed text, one per byte. The list is reused, so the reference that Collect returns holds
 * its events only until the next call. The pointer's position, the closing and the background
 * state last from call to call, and the background state decides whether the next Collect blocks.
 */
#include "desktop/SdlInput.h"

#include <SDL.h>

#include <utility>

#include "desktop/Window.h"

namespace {

using Kind = InputEvent::Kind;

// Other keys give nothing here. What they type arrives by way of SDL_TEXTINPUT.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_LCTRL: return Key::Control;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        default: return std::nullopt;
    }
}

}  // namespace

const std::vector<InputEvent>& SdlInput::Collect() {
    m_Events.clear();
    // Given null, SDL leaves the event in the queue, so the loop below still finds it.
    if (m_IsInBackground) SDL_WaitEvent(nullptr);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Translate(event);
    return m_Events;
}

void SdlInput::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: m_WasClosed = true; break;
        case SDL_MOUSEMOTION:
            m_Pointer = m_Window.ToScreen({event.motion.x, event.motion.y});
            m_Events.push_back({.kind = Kind::PointerMove, .position = m_Pointer});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) break;
            m_Pointer = m_Window.ToScreen({event.button.x, event.button.y});
            m_Events.push_back(
                {.kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                 .position = m_Pointer,
                 .button =
                     event.button.button == SDL_BUTTON_LEFT ? PointerButton::Left : PointerButton::Right,
                 .clicks = event.button.clicks});
            break;
        case SDL_MOUSEWHEEL:
            // The place is that of the last motion or button event, and 0, 0 before the first.
            m_Events.push_back({.kind = Kind::Wheel, .position = m_Pointer, .wheel = event.wheel.preciseY});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats SDL_KEYDOWN while a key is held. Only Backspace passes the repeats on,
            // so holding Escape goes back once.
            if (const auto key = KeyOf(event.key.keysym.sym);
                key && (event.key.repeat == 0 || key == Key::Backspace))
                m_Events.push_back(
                    {.kind = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, .key = *key});
            break;
        case SDL_TEXTINPUT:
            // The text is UTF-8, so a letter outside ASCII is spread over several events: é gives
            // two, 0xC3 and 0xA9.
            for (const char character : std::string_view(event.text.text))
                m_Events.push_back({.kind = Kind::Character, .character = character});
            break;
        case SDL_WINDOWEVENT:
            // The flags are read afresh on every window event, whatever its kind. If the window is
            // already gone, the state stays as it was.
            if (SDL_Window* window = SDL_GetWindowFromID(event.window.windowID))
                SetInBackground((SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) !=
                                0);
            break;
        default: break;
    }
}

void SdlInput::SetInBackground(bool inBackground) {
    // Many window events leave the state alone; an event goes out only when it changes.
    if (std::exchange(m_IsInBackground, inBackground) != inBackground)
        m_Events.push_back({.kind = inBackground ? Kind::ToBackground : Kind::ToForeground});
}
