/*
 * Builds the scene-wide pool object on demand and hands out its renderers and sorting groups. Each
 * trail is mapped to one group, which it keeps until ReleaseGroup drops the mapping.
 */
#include "trails/PoolManager.h"

#include "engine/scene/Engine.h"

namespace Trail2D {

PoolManager& PoolManager::instance() {
    if (s_Instance) return *s_Instance;
    SceneObject* home = Engine::Current().Root()->CreateChild("SpriteTrail Pool");
    return *home->AddComponent<PoolManager>(home);
}

const TrailSettings& PoolManager::settings() {
    if (!s_Settings) s_Settings = TrailSettings::Load();
    return *s_Settings;
}

void PoolManager::Awake() {
    Publish(s_Instance);
    AtDestruction([] { s_Settings.reset(); });
    spritePool.Prepare(settings().defaultPoolCount);
}

SpriteRenderer* PoolManager::GetSpriteRenderer() {
    SpriteRenderer* renderer = spritePool.Get();
    renderer->SetEnabled(false);  // Its group draws it.
    return renderer;
}

SortingGroup* PoolManager::GetSortingGroup(const SpriteTrail* trail) {
    Ref<SortingGroup>& group = activatedGroups[trail];
    // The reference is null for a trail without a group yet, and also when its group was
    // destroyed.
    if (!group.GetInAnyUse()) group = groupPool.Get();
    return group.GetInAnyUse();
}

void PoolManager::ReleaseGroup(SortingGroup* group) {
    // Otherwise this trail could go on using a group that the pool has already lent to another.
    std::erase_if(activatedGroups,
                  [group](const auto& entry) { return entry.second.GetInAnyUse() == group; });
    groupPool.Release(group);
}

}  // namespace Trail2D
