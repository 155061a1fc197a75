/*
 * Builds and rearranges the scene tree and passes its changes on to the components. Components
 * from a builder are attached first, woken next and refreshed last, and the phase kept on each
 * object tells a nested build how far to go by itself. A change of activity sets the flags of the
 * whole subtree before a component is called. Both paths list their components on one shared
 * stack.
 */
#include "engine/scene/SceneObject.h"

#include "engine/motion/TweenRunner.h"
#include "engine/scene/Engine.h"

namespace {

/// Components that are about to be called. Callbacks may rearrange the hierarchy, so they are listed before
/// the first is called; a nested change stacks its own above them.
std::vector<Component*> pending;

// Goes by index up to a fixed end, because a call may push more entries and move the storage. A
// nested change with 3 entries below it uses positions 3 and up, and cuts the length back to 3
// before it returns.
template <class Call>
void CallPendingFrom(size_t first, Call call) {
    for (size_t i = first, end = pending.size(); i < end; ++i) call(pending[i]);
    pending.resize(first);
}

}  // namespace

SceneObject* SceneObject::CreateChild(std::string name, Vec3 localPosition) {
    SceneObject* child = Engine::Current().NewObject();
    child->m_Name = std::move(name);
    child->m_LocalPosition = localPosition;
    child->m_Parent = this;
    child->m_Phase = m_Phase;
    child->m_IsActiveInHierarchy = m_IsActiveInHierarchy;
    m_Children.push_back(child);
    return child;
}

SceneObject* SceneObject::Instantiate(const Template& recipe, bool active) {
    SceneObject* copy = CreateChild(recipe.name);
    // Set before the build, so that the components of an inactive copy still wake but are
    // refreshed on an inactive object.
    copy->SetActive(active);
    copy->Build(recipe.build);
    return copy;
}

// Only the outermost build goes through to the end. Inside another builder this one stops after
// attaching, as the outer one wakes the whole subtree; under a waking object it wakes its own part
// and leaves the last stage to the outer build.
void SceneObject::Build(const std::function<void(SceneObject&)>& build) {
    const Phase outer = m_Phase;
    m_Phase = Phase::Building;
    build(*this);
    if (outer == Phase::Building) return;

    SetPhase(Phase::Waking);
    Wake();
    if (outer == Phase::Waking) return;

    SetPhase(Phase::Ready);
    RefreshComponents();
}

void SceneObject::RefreshComponents() {
    const size_t first = pending.size();
    ListComponents(pending);
    CallPendingFrom(first, [](Component* component) { component->RefreshLive(); });
}

void SceneObject::SetPhase(Phase phase) {
    m_Phase = phase;
    for (SceneObject* child : m_Children) child->SetPhase(phase);
}

void SceneObject::Wake() {
    const size_t first = pending.size();
    ListComponents(pending);
    CallPendingFrom(first, [](Component* component) {
        // The flag skips a component that was woken after it was listed, such as one whose object
        // an earlier Awake moved to a finished parent.
        if (!std::exchange(component->m_IsAwake, true)) component->Awake();
    });
}

void SceneObject::ListComponents(std::vector<Component*>& list) const {
    for (const auto& component : m_Components) list.push_back(component.get());
    for (const SceneObject* child : m_Children) child->ListComponents(list);
}

void SceneObject::Adopt(std::unique_ptr<Component> owned) {
    Component* component = m_Components.emplace_back(std::move(owned)).get();
    component->m_Object = this;
    if (m_Phase == Phase::Building) return;

    component->m_IsAwake = true;
    component->Awake();
    component->RefreshLive();
}

void SceneObject::Destroy() {
    // Marked first, so that an OnDisable which destroys the object again returns here, and
    // SetActive refuses one which reactivates it.
    if (std::exchange(m_IsDoomed, true)) return;
    SetActive(false);
    Engine::Current().Doom(this);
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == m_Parent) return;
    // Read while the old ancestors still apply; SetPosition converts it through the new ones. The
    // new parent must not be null.
    const Vec3 position = Position();
    Detach();
    m_Parent = parent;
    parent->m_Children.push_back(this);
    SetPosition(position);
    RefreshActive();

    // It has left the scene that is waking, whose last stage will never reach it.
    if (m_Phase == Phase::Waking && parent->m_Phase == Phase::Ready) {
        Wake();
        SetPhase(Phase::Ready);
        RefreshComponents();
    }
}

void SceneObject::Detach() {
    if (m_Parent) std::erase(m_Parent->m_Children, this);
    m_Parent = nullptr;
}

SceneObject* SceneObject::Find(std::string_view name) const {
    for (SceneObject* child : m_Children) {
        if (child->m_Name == name) return child;
        if (SceneObject* found = child->Find(name)) return found;
    }
    return nullptr;
}

void SceneObject::SetActive(bool active) {
    // An OnDisable may reuse its object; the components that it came before still end their old use first.
    if (active && !m_IsActive && !pending.empty()) RefreshComponents();
    if (active == m_IsActive || (active && m_IsDoomed)) return;
    m_IsActive = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    const size_t first = pending.size();
    PropagateActive();
    // Routines end before any OnDisable runs, so that one which reactivates the object finds it at rest.
    if (!m_IsActiveInHierarchy) {
        for (size_t i = first, end = pending.size(); i < end; ++i) {
            pending[i]->StopAllRoutines();
            pending[i]->CancelInvokes();
        }
    }
    CallPendingFrom(first, [](Component* component) { component->RefreshLive(); });
}

// Stops where the result stays the same, since nothing below can change then: activating a parent
// goes no further than a child whose own flag is off. The use count rises before the callbacks, so
// a Ref to the object is already null when they run.
void SceneObject::PropagateActive() {
    const bool active = m_IsActive && (!m_Parent || m_Parent->m_IsActiveInHierarchy);
    if (active == m_IsActiveInHierarchy) return;

    m_IsActiveInHierarchy = active;
    if (!active) {
        ++m_UseCount;
        KillTweens();
    }
    for (const auto& component : m_Components) pending.push_back(component.get());
    for (SceneObject* child : m_Children) child->PropagateActive();
}

Vec3 SceneObject::Position() const {
    Vec3 position = m_LocalPosition;
    for (const SceneObject* above = m_Parent; above; above = above->m_Parent) {
        position = above->LocalTransform().Apply(position);
    }
    return position;
}

void SceneObject::SetPosition(Vec3 position) {
    m_LocalPosition = m_Parent ? m_Parent->WorldTransform().Unapply(position) : position;
}

void SceneObject::SetLocalRotation(float degrees) {
    m_LocalRotation = degrees;
    // Kept beside the angle, because LocalTransform builds both of its axes from it.
    m_Axis = Direction(degrees);
}

Affine SceneObject::WorldTransform() const {
    return m_Parent ? m_Parent->WorldTransform() * LocalTransform() : LocalTransform();
}

void SceneObject::KillTweens() {
    if (m_TweenCount > 0) Engine::Current().Tweens().KillAll(this);
}
