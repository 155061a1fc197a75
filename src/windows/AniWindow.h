#pragma once

#include <string_view>

#include "engine/scene/Component.h"

/// A window's close animation. It sits on the window's root beside an Animator, whose clip calls the end
/// event.
class IAniWindow : public Component {
public:
    /// The state that the animator is sent back to when a closing window is opened again.
    static constexpr std::string_view kOpenState = "Open";

    /// Runs once, at the end of the animation.
    Action EndAniCall;

    void CloseAni();
    void CancelCloseAni();
    /// The animator bool that starts the animation.
    std::string_view Parameter() const { return m_Parameter; }

protected:
    explicit IAniWindow(std::string_view parameter) : m_Parameter(parameter) {}
    void End(std::string_view parameter);

private:
    std::string_view m_Parameter;
};

class Banner final : public IAniWindow {
public:
    Banner() : IAniWindow("TO_BOTTOM") {}
    void Popup_pop() { End(Parameter()); }
};

class Child final : public IAniWindow {
public:
    Child() : IAniWindow("TO_TOP") {}
    void Popup_pop() { End(Parameter()); }
};

class Parent final : public IAniWindow {
public:
    Parent() : IAniWindow("TO_BOTTOM") {}
    void Popup_pop_WorldMap() { End(Parameter()); }
    void Popup_pop_Game() { End("COMEBACK_GAME"); }
};
