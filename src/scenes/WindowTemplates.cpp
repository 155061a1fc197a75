/*
 * Sets up the window layer: a WindowManager on its own node, a dimmed background that fades in,
 * and then the templates, which each Register function adds to that one manager.
 */
#include "scenes/WindowTemplates.h"

#include "engine/widgets/UIPanel.h"
#include "scenes/Kit.h"
#include "windows/WindowManager.h"

void BuildWindows(SceneObject& uiRoot) {
    constexpr float kDepth = -20, kFadeTime = 0.15f;
    SceneObject* root = uiRoot.CreateChild("Windows", {0, 0, kDepth});
    auto* windows = root->AddComponent<WindowManager>();
    windows->m_windowRoot = root;

    windows->m_background = Kit::Node(root, "Background");
    auto* panel = windows->m_background->AddComponent<UIPanel>();
    Kit::Dim(windows->m_background);
    auto* fade = windows->m_background->AddComponent<Animator>();
    // Opening a window may go with a stopped game clock; the fade must still run then, or the
    // background would stay at alpha 0.
    fade->m_IgnoreTimeScale = true;
    fade->AddState("FadeIn", kFadeTime).Alpha(panel, {{0, 0}, {kFadeTime, 1}});

    RegisterDialogs(*windows);
    RegisterStageWindows(*windows);
    RegisterResultWindow(*windows);
    RegisterRewardWindows(*windows);
    RegisterSettingsWindows(*windows);
    RegisterHowToPlay(*windows);
}
