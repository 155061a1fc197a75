#pragma once

#include "engine/scene/Ref.h"

class UIRoot;

/// A screen that a service lays over the game. The game knows nothing of it, and loses the back key to it.
class SystemScreen final : public Component {
public:
    enum class Layer { Banner, Records, Advertisement };

    /// The scene's interface root, which all such screens hang from.
    static UIRoot& Root();
    /// Builds an object before everything that the game shows.
    static SceneObject* Lay(std::string name, Layer layer, const std::function<void(SceneObject&)>& build);
    /// Hands the back key to the topmost screen, if there is one.
    static bool TakeBackKey();

    explicit SystemScreen(Action onBack) : m_OnBack(std::move(onBack)) {}

    void OnEnable() override { s_Open.push_back(this); }
    void OnDisable() override { std::erase(s_Open, this); }
    void Update() override;

private:
    static inline std::vector<SystemScreen*> s_Open;

    Action m_OnBack;
    bool m_WasBackPressed = false;
};
