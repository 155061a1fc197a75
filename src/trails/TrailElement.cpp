/*
 * Holds the state of one copy and applies it to a pooled renderer. Init takes over the source's
 * look and a copy of the properties, so later changes to the trail don't reach it; Update then
 * derives colour, scale and order from the age.
 */
#include "trails/TrailElement.h"

#include "engine/draw/SpriteRenderer.h"
#include "trails/SortingGroup.h"

namespace Trail2D {
namespace {

constexpr float kDepthInGroup = -1;

/// A mirror shows as a negative y.
Vec2 WorldScaleOf(const SceneObject& object) {
    const Affine world = object.WorldTransform();
    // Axes (1, 0) and (0, -1) give -1 < 0, hence a scale of (1, -1). The x length stays positive
    // because the direction of that axis is already in the pose's rotation.
    const bool isMirrored = world.x.x * world.y.y < world.x.y * world.y.x;
    return {glm::length(world.x), isMirrored ? -glm::length(world.y) : glm::length(world.y)};
}

}  // namespace

void TrailElement::Init(const SpriteTrail* parent, SortingGroup* group, const SpriteRenderer& source,
                        SpriteRenderer* target, const TrailProperties& properties) {
    m_Time = 0;
    m_Parent = parent;
    m_Group = group;
    m_SpriteRenderer = target;
    m_Properties = properties;
    m_StartSortingOrder = source.m_SortingOrder;
    m_StartScale = WorldScaleOf(*source.Object());

    target->Object()->SetLocalScale(m_StartScale);
    target->m_Sprite = source.m_Sprite;
    target->m_Color = source.m_Color;
    target->m_Additive = properties.overrideRenderer && properties.material == Material::Additive;
}

void TrailElement::Update(float deltaTime, int sequence) {
    // Counted before the renderer is checked, so a copy whose renderer was destroyed still
    // expires.
    m_Time += deltaTime;
    SpriteRenderer* renderer = spriteRenderer();
    if (!renderer) return;

    const TrailProperties& p = m_Properties;
    // A copy without a lifetime is at its end from the start.
    const float factor = p.lifeTime > 0 ? m_Time / p.lifeTime : 1;
    SceneObject* object = renderer->Object();
    if (p.overrideColor) {
        renderer->m_Color = p.lifeColorType == LifeColorType::Solid
                                ? p.lifeColor.WithAlpha(p.lifeColor.a * p.alphaCurve.Evaluate(factor))
                                : p.lifeGradient.Evaluate(factor);
    }
    if (p.overrideScale) {
        const Vec2 scale = p.scaleType == ScaleType::Static
                               ? p.scale
                               : Vec2(p.scaleCurveX.Evaluate(factor), p.scaleCurveY.Evaluate(factor));
        // Starts from the scale kept at Init, so that the factors don't pile up over the frames.
        object->SetLocalScale(m_StartScale * scale);
    }
    // From a source order of 5, the newest copy gets 4 and the next older one 3.
    renderer->m_SortingOrder = m_StartSortingOrder - sequence - 1;
    object->SetLocalPosition({Vec2(object->LocalPosition()), kDepthInGroup});
}

}  // namespace Trail2D
