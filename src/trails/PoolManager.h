#pragma once

#include <optional>
#include <unordered_map>

#include "engine/draw/SpriteRenderer.h"
#include "trails/Pools.h"
#include "trails/SortingGroup.h"
#include "trails/TrailElement.h"
#include "trails/TrailSettings.h"

namespace Trail2D {

/// The renderers, groups and records that all the trails of a scene share. It makes itself on first use and
/// ends with the scene.
class PoolManager final : public Component {
public:
    ComponentPool<SpriteRenderer> spritePool;
    ComponentPool<SortingGroup> groupPool;
    ObjectPool<TrailElement> elementPool;

    explicit PoolManager(SceneObject* home)
        : spritePool("SpriteTrail", home), groupPool("TrailGroup", home) {}

    static PoolManager& instance();
    /// Read when the first pool manager starts, and kept until its scene ends.
    static const TrailSettings& settings();

    TrailElement* GetElement() { return elementPool.Get(); }
    SpriteRenderer* GetSpriteRenderer();
    /// The same one for as long as the trail has copies.
    SortingGroup* GetSortingGroup(const SpriteTrail* trail);
    void ReleaseGroup(SortingGroup* group);

    void Awake() override;

private:
    static inline PoolManager* s_Instance = nullptr;
    static inline std::optional<TrailSettings> s_Settings;

    std::unordered_map<const SpriteTrail*, Ref<SortingGroup>> activatedGroups;
};

}  // namespace Trail2D
