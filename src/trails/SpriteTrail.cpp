/*
 * Watches the pose of its object from frame to frame and drops copies along the way between the
 * last pose and the present one. LateUpdate decides whether to emit, EmitAlong splits the way into
 * intervals, and MakeCopy takes a group, a renderer and a record from the pools and gives the
 * record to SpriteTrailManager, which ages it from then on. What is left of an unfinished interval
 * is carried into the next frame.
 */
#include "trails/SpriteTrail.h"

#include "engine/draw/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "trails/PoolManager.h"
#include "trails/SpriteTrailManager.h"

namespace Trail2D {
namespace {

/// A shorter delay or distance than this would ask for copies without end.
constexpr float kShortestInterval = 1e-4f;

SpriteTrail::Pose Toward(SpriteTrail::Pose from, const SpriteTrail::Pose& to, float fraction) {
    from.position = Lerp(from.position, to.position, fraction);
    // The remainder picks the shorter turn: halfway from 350 to 10 degrees adds 10 and gives 360,
    // not 180.
    from.rotation += std::remainder(to.rotation - from.rotation, 360.0f) * fraction;
    return from;
}

}  // namespace

const TrailProperties& SpriteTrail::currentProperties() const {
    return m_PropertyAsset ? m_PropertyAsset->properties : m_Properties;
}

void SpriteTrail::Awake() {
    m_Source = Object()->GetComponent<SpriteRenderer>();
}

void SpriteTrail::OnEnable() {
    if (m_PlayOnAwake) Play();
    // Without this, the first update would fill the whole way moved while the trail was disabled.
    m_LastPose = CurrentPose();
}

void SpriteTrail::OnDisable() {
    if (m_RemoveTrailOnDisabled) RemoveAll();
}

void SpriteTrail::Stop() {
    m_IsPlaying = false;
    m_MovingTime = 0;
    m_MovingDistance = 0;
}

void SpriteTrail::LateUpdate() {
    const TrailProperties& properties = currentProperties();
    const Pose now = CurrentPose();
    const bool needsMotion = properties.emitMethod == EmitMethod::Distance || properties.onlyWhenMoved;
    if (m_IsPlaying && (!needsMotion || now != m_LastPose)) EmitAlong(now, properties);
    // Kept up even while stopped, so that a later Play starts from where the object is then.
    m_LastPose = now;
}

/// Drops a copy at each point of this frame's way where an interval was completed.
void SpriteTrail::EmitAlong(const Pose& now, const TrailProperties& properties) {
    const bool byTime = properties.emitMethod == EmitMethod::Time;
    const float interval = byTime ? properties.emitDelay : properties.emitDistance;
    float& carried = byTime ? m_MovingTime : m_MovingDistance;
    float left = byTime ? Time::DeltaTime() : glm::distance(m_LastPose.position, now.position);
    if (left <= 0) return;
    if (interval < kShortestInterval) {
        MakeCopy(now, 0, properties);
        return;
    }

    Pose pose = m_LastPose;
    // With a delay of 0.1, 0.04 carried and a frame of 0.2, the first factor is 0.3 and leaves
    // 0.14. The second is about 0.71 and leaves 0.04. That makes two copies, aged 0.14 and 0.04,
    // and 0.04 is carried on.
    for (float factor = 0; GetFactor(interval, carried, left, factor); carried = 0) {
        pose = Toward(pose, now, factor);
        left *= 1 - factor;
        MakeCopy(pose, byTime ? left : Time::DeltaTime() * (1 - factor), properties);
    }
    carried += left;
}

bool SpriteTrail::GetFactor(float delay, float lastValue, float movingValue, float& factor) {
    // An interval that is met exactly waits for the next movement, which then gets a factor of 0.
    const bool isReached = delay < lastValue + movingValue;
    factor = isReached && movingValue > 0 ? Clamp01((delay - lastValue) / movingValue) : 0;
    return isReached;
}

void SpriteTrail::Emit(const TrailProperties& properties) {
    MakeCopy(CurrentPose(), 0, properties);
}

void SpriteTrail::Emit(const TrailPropertyAsset* asset) {
    if (asset) Emit(asset->properties);
}

void SpriteTrail::Emit(Vec3 position, float rotation, const TrailProperties& properties) {
    MakeCopy({.position = position, .rotation = rotation}, 0, properties);
}

void SpriteTrail::RemoveAll() {
    // Asking for the instance would create a manager only to find nothing in it.
    if (SpriteTrailManager::Exists()) SpriteTrailManager::instance().RemoveAll(this);
}

void SpriteTrail::Remove(TrailElement* element) {
    SpriteTrailManager::instance().RemoveElement(element);
}

SpriteTrail::Pose SpriteTrail::CurrentPose() const {
    const Affine world = Object()->WorldTransform();
    // The scale only serves the comparison in LateUpdate; copies take theirs from the source
    // renderer.
    return {world.origin, AngleOf(world.x), {glm::length(world.x), glm::length(world.y)}};
}

void SpriteTrail::MakeCopy(const Pose& pose, float age, const TrailProperties& properties) {
    if (!m_Source) return;
    PoolManager& pools = PoolManager::instance();

    SortingGroup* group = pools.GetSortingGroup(this);
    group->m_SortingOrder = properties.sortingOrder;
    // Groups leave the pool inactive, so this runs for the first copy and not again while the
    // group stays active.
    if (SceneObject* holder = group->Object(); !holder->IsActive()) {
        // A camera only draws what is under it.
        if (const Camera* camera = Object()->GetComponentInParent<Camera>())
            holder->SetParent(camera->Object());
        holder->SetPosition(Vec3(0));
        holder->SetActive(true);
    }

    SpriteRenderer* renderer = pools.GetSpriteRenderer();
    SceneObject* copy = renderer->Object();
    copy->SetParent(group->Object());
    copy->SetPosition({Vec2(pose.position), 0});
    copy->SetLocalRotation(pose.rotation);
    copy->SetActive(true);

    TrailElement* element = pools.GetElement();
    element->Init(this, group, *m_Source, renderer, properties);
    // Gives the copy its colour, scale and order at once, already aged by the time since its point
    // was passed.
    element->Update(age, 0);
    SpriteTrailManager::instance().AddElement(this, element);
}

}  // namespace Trail2D
