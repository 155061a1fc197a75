#pragma once

#include "engine/scene/Component.h"

class UIPanel;

/// A pop-up. It is built on its first opening and then only activated and deactivated, so OnInit resets all
/// it relies on.
///
/// From Close until it is opened again a window takes neither taps nor the back key, so a handler that closes
/// it runs at most once an opening. A handler that first waits for something else guards itself with ActOnce.
class BaseWindow : public Component {
public:
    /// The window shows the bottom banner through a NativeAd.
    bool isNativeAd = false;
    /// Its place in the back stack, in steps of 10.
    int Depth = 0;
    /// Each runs once: when the window becomes active, and when it is deactivated.
    Action OpenCall, CloseCall;

    /// Fills the window, at every opening.
    virtual void OnInit() = 0;

    /// Through the close animation, when there is one.
    void Close();
    bool IsClosing() const { return m_IsClosing; }

    void OnEnable() final;
    void OnDisable() final;

protected:
    /// After OpenCall, before OnInit.
    virtual void OnActivated() {}
    /// After CloseCall. Neither runs when the scene is unloaded.
    virtual void OnDeactivated() {}

    /// True the first time it is asked in an opening.
    bool ActOnce() { return !std::exchange(m_HasActed, true); }

private:
    friend class WindowManager;

    void BeginOpening();
    void SetTouchable(bool touchable);

    bool m_IsClosing = false;
    bool m_HasActed = false;
};

/// A window that stacks over others and answers the back key.
class BackBaseWindow : public BaseWindow {
public:
    virtual void BackButtonClick() = 0;
};
