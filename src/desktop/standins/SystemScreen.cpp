/*
 * Hangs each overlay under the interface root at a depth set by its layer, and passes the back key
 * to the screen enabled last. TakeBackKey only marks that screen, whose next Update then runs its
 * action. An object laid without a SystemScreen component, like a banner, never takes the key.
 */
#include "desktop/standins/SystemScreen.h"

#include "engine/scene/Engine.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIRoot.h"

namespace {
constexpr float kFirstZ = -40;
constexpr int kFirstDepth = 700, kDepthsPerLayer = 10;
}  // namespace

UIRoot& SystemScreen::Root() {
    return *Engine::Current().Root()->GetComponentInChildren<UIRoot>();
}

SceneObject* SystemScreen::Lay(std::string name, Layer layer,
                               const std::function<void(SceneObject&)>& build) {
    const auto buildInLayer = [&build, level = static_cast<int>(layer)](SceneObject& object) {
        // Later layers come nearer and higher: Banner gets z -40 and depth 700, Advertisement z
        // -42 and depth 720. The ten depths of a layer leave room for panels inside it.
        object.SetLocalPosition({0, 0, kFirstZ - static_cast<float>(level)});
        object.AddComponent<UIPanel>(kFirstDepth + level * kDepthsPerLayer);
        build(object);
    };
    return Root().Object()->Instantiate({std::move(name), buildInLayer});
}

bool SystemScreen::TakeBackKey() {
    if (!s_Open.empty()) s_Open.back()->m_WasBackPressed = true;
    return !s_Open.empty();
}

void SystemScreen::Update() {
    // The mark is cleared before the action, which may destroy this screen. Two presses before one
    // Update count as one.
    if (std::exchange(m_WasBackPressed, false)) m_OnBack();
}
