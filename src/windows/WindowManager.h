#pragma once

#include <map>

#include "engine/scene/SceneObject.h"
#include "windows/BaseWindow.h"
#include "windows/WindowIds.h"

enum class TextId : int;

/// Opens and closes windows by id, stacks them over one dimmed background, turns the back key into the right
/// action, and pauses a stage when the game comes back from the background.
class WindowManager final : public Component {
public:
    static inline WindowManager* instance = nullptr;

    SceneObject* m_windowRoot = nullptr;
    /// Carries a UIPanel.
    SceneObject* m_background = nullptr;

    /// `build` adds the window's class to the root that it is given, and everything that it shows.
    void Register(WindowIds id, std::function<void(SceneObject&)> build);

    /// OnInit has run when this returns, so the opener's filling comes on top. Null without a template.
    BaseWindow* Open(WindowIds id);
    /// Null, too, when the window is not a T; it is open all the same.
    template <class T>
    T* Open(WindowIds id) {
        return dynamic_cast<T*>(Open(id));
    }
    /// The notice window with this text; `onOk` runs when its button is pressed.
    void ShowNotice(std::string text, Action onOk = {});
    void ShowNotice(TextId text, Action onOk = {});

    /// At once, without the close animation.
    void Close(BaseWindow* win);
    void Close(WindowIds id) { Close(GetWindow(id)); }
    /// At once and silently. Each window's CloseCall runs; what that opens stays open.
    void CloseAll();

    bool IsActive(WindowIds id) const;
    /// Null until the window has been opened once.
    BaseWindow* GetWindow(WindowIds id) const;
    template <class T>
    T* GetWindow(WindowIds id) const {
        return dynamic_cast<T*>(GetWindow(id));
    }
    /// Null when the stack is empty.
    BackBaseWindow* TopWindow() const { return m_backWindowList.empty() ? nullptr : m_backWindowList.back(); }

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    SceneObject* Load(const std::string& path);
    void Stack(BackBaseWindow* window);
    void Dismiss(BaseWindow* window);
    void BackgroundSetting();
    void OnBackKey();
    void OnBackKeyWithoutWindow();

    std::map<std::string, Template> m_Templates;
    std::map<WindowIds, BaseWindow*> m_windowList;
    /// Bottom first.
    std::vector<BackBaseWindow*> m_backWindowList;
    bool isPause = false;
};
