#pragma once

#include "engine/scene/Ref.h"
#include "trails/TrailProperties.h"

class SpriteRenderer;

namespace Trail2D {

class SortingGroup;
class SpriteTrail;

/// One copy that a trail has left behind. It drives a pooled renderer until its life is over.
class TrailElement {
public:
    void Init(const SpriteTrail* parent, SortingGroup* group, const SpriteRenderer& source,
              SpriteRenderer* target, const TrailProperties& properties);
    /// `sequence` counts the newer copies of the same trail.
    void Update(float deltaTime, int sequence);
    bool IsComplete() const { return m_Properties.lifeTime <= m_Time; }

    const SpriteTrail* parent() const { return m_Parent; }
    /// Both are null once their objects have been destroyed.
    SortingGroup* group() const { return m_Group.GetInAnyUse(); }
    SpriteRenderer* spriteRenderer() const { return m_SpriteRenderer.GetInAnyUse(); }

private:
    const SpriteTrail* m_Parent = nullptr;
    Ref<SortingGroup> m_Group;
    Ref<SpriteRenderer> m_SpriteRenderer;
    TrailProperties m_Properties;
    float m_Time = 0;
    int m_StartSortingOrder = 0;
    Vec2 m_StartScale{1};
};

}  // namespace Trail2D
