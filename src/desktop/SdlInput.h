#pragma once

#include <vector>

#include "engine/device/InputEvent.h"

class Window;
union SDL_Event;

/// Turns SDL's events into the engine's: the mouse is a finger, Escape the back key, and minimising is going
/// to the background.
class SdlInput {
public:
    explicit SdlInput(const Window& window) : m_Window(window) {}

    /// What happened since the last call. In the background it sleeps until something does.
    const std::vector<InputEvent>& Collect();

    bool IsInBackground() const { return m_IsInBackground; }
    bool WasClosed() const { return m_WasClosed; }

private:
    void Translate(const SDL_Event& event);
    void SetInBackground(bool inBackground);

    const Window& m_Window;
    std::vector<InputEvent> m_Events;
    Vec2 m_Pointer{0};
    bool m_IsInBackground = false;
    bool m_WasClosed = false;
};
