#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

class Camera;
class Collider;
class Renderer;
class UIPanel;

/// A recipe for an object and everything under it. Pools tell templates apart by address, so holders keep a
/// TemplatePtr.
struct Template {
    std::string name;
    std::function<void(SceneObject&)> build;
};
using TemplatePtr = std::shared_ptr<const Template>;

inline TemplatePtr MakeTemplate(std::string name, std::function<void(SceneObject&)> build) {
    return std::make_shared<const Template>(Template{std::move(name), std::move(build)});
}

/// A node of the scene: a place, an active flag, children and components. The engine owns it.
class SceneObject {
public:
    SceneObject() = default;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    // Hierarchy

    SceneObject* CreateChild(std::string name, Vec3 localPosition = Vec3(0));
    /// Builds a copy of the template as a child and wakes it. It keeps the local position that the template
    /// gives it.
    SceneObject* Instantiate(const Template& recipe, bool active = true);
    /// Deactivates it now; it and everything under it are gone after this step.
    void Destroy();
    bool IsDoomed() const { return m_IsDoomed; }

    SceneObject* Parent() const { return m_Parent; }
    const std::vector<SceneObject*>& Children() const { return m_Children; }
    /// Makes it the last child. Its world position stays; local scale and rotation are left as they are.
    void SetParent(SceneObject* parent);
    /// The first descendant of that name, depth first, active or not.
    SceneObject* Find(std::string_view name) const;

    bool IsActive() const { return m_IsActive; }
    bool IsActiveInHierarchy() const { return m_IsActiveInHierarchy; }
    /// Deactivating ends the routines, delayed calls and tweens of everything that stops being active in the
    /// hierarchy.
    void SetActive(bool active);

    // Place. A negative scale mirrors.

    Vec3 LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vec3 position) { m_LocalPosition = position; }
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    Vec2 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vec2 scale) { m_LocalScale = scale; }
    void SetLocalScale(float scale) { m_LocalScale = Vec2(scale); }
    /// Degrees about the view axis, as they were set: never wrapped to a turn.
    float LocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(float degrees);
    Affine LocalTransform() const {
        return {m_Axis * m_LocalScale.x, Vec2(-m_Axis.y, m_Axis.x) * m_LocalScale.y, m_LocalPosition};
    }
    Affine WorldTransform() const;

    // Components

    /// While a scene or template is being built the component waits for the end of it; otherwise it wakes at
    /// once.
    template <std::derived_from<Component> T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* component = owned.get();
        // A hook that T inherits untouched still has Component's member type, and is never called.
        using Inherited = void (Component::*)();
        Component& base = *component;
        base.m_Wants[Component::kFixedUpdate] = !requires {
            { &T::FixedUpdate } -> std::same_as<Inherited>;
        };
        base.m_Wants[Component::kUpdate] = !requires {
            { &T::Update } -> std::same_as<Inherited>;
        };
        base.m_Wants[Component::kLateUpdate] = !requires {
            { &T::LateUpdate } -> std::same_as<Inherited>;
        };
        base.m_Wants[Component::kStart] = !requires {
            { &T::Start } -> std::same_as<Inherited>;
        };
        Adopt(std::move(owned));
        return component;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_Components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// This object first, then its descendants depth first, active or not.
    template <class T>
    T* GetComponentInChildren() const {
        if (T* found = GetComponent<T>()) return found;
        for (const SceneObject* child : m_Children) {
            if (T* found = child->GetComponentInChildren<T>()) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        if (T* found = GetComponent<T>()) return found;
        return m_Parent ? m_Parent->GetComponentInParent<T>() : nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    /// Ends the tweens and sequences that this object owns, without completing them.
    void KillTweens();

    /// Counts deactivations, so that whoever kept a pointer can tell that a pooled object has been reused.
    /// See Ref.
    uint32_t UseCount() const { return m_UseCount; }
    /// Changes when the object is destroyed. The memory of a SceneObject stays readable as long as the engine
    /// lives.
    uint32_t Generation() const { return m_Generation; }

    /// The components that drawing and picking look for on every object, found once.
    struct Roles {
        std::vector<Renderer*> renderers;
        Camera* camera = nullptr;
        UIPanel* panel = nullptr;
        Collider* collider = nullptr;
    };
    Roles& GetRoles() { return m_Roles; }
    const Roles& GetRoles() const { return m_Roles; }

private:
    friend class Engine;
    friend class TweenRunner;
    friend class Component;

    /// Components wake once building is over, and become live once all have woken.
    enum class Phase : uint8_t { Building, Waking, Ready };

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : m_Components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const SceneObject* child : m_Children) child->Collect(found);
    }

    void Adopt(std::unique_ptr<Component> component);
    void Build(const std::function<void(SceneObject&)>& build);
    void SetPhase(Phase phase);
    void Wake();
    void RefreshActive();
    void RefreshComponents();
    void PropagateActive();
    void ListComponents(std::vector<Component*>& list) const;
    void Detach();

    Vec3 m_LocalPosition{0};
    Vec2 m_LocalScale{1};
    Vec2 m_Axis{1, 0};
    float m_LocalRotation = 0;
    Phase m_Phase = Phase::Ready;
    bool m_IsActive = true;
    bool m_IsActiveInHierarchy = false;
    bool m_IsDoomed = false;
    uint32_t m_UseCount = 0;
    uint32_t m_Generation = 0;
    int m_TweenCount = 0;
    SceneObject* m_Parent = nullptr;
    std::vector<SceneObject*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    Roles m_Roles;
    std::string m_Name;
};
