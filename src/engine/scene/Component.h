#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/device/InputEvent.h"
#include "engine/scene/Routine.h"

class SceneObject;

using Action = std::function<void()>;

/// Empties the action and then runs it, if there was one; it may set itself anew.
inline void RunOnce(Action& action) {
    if (const Action call = std::exchange(action, {})) call();
}

struct PointerEvent {
    Vec2 position{0};  ///< Screen point.
    Vec2 delta{0};     ///< Pixels moved since the last event.
    PointerButton button = PointerButton::Left;
    bool isPressed = false;
    int clicks = 1;
    float wheel = 0;
};

/// One piece of behaviour on a scene object. It is *live* while it is enabled and its object is active in the
/// hierarchy; only then does it get per-frame and pointer calls. Its routines and delayed calls end when its
/// object is deactivated (not when it is merely disabled).
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    /// Once, when the scene or template that holds it is fully built, whether its object is active or not.
    /// All the Awakes of a scene come before its first OnEnable.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first updates that find it live.
    virtual void Start() {}
    /// Once a step, unless the time scale is 0.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// When a scene is unloaded, all its OnDisables and then all its OnDestroys run while everything still
    /// exists.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Pointer calls, for the components of an object that has a Collider.
    virtual void OnPress(const PointerEvent&) {}
    /// Goes to the object that was pressed, wherever the pointer is now.
    virtual void OnRelease(const PointerEvent&) {}
    /// After a release over the pressed object, unless a DragArea took the press over.
    virtual void OnClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnWheel(const PointerEvent&) {}

    /// Not available in a constructor.
    SceneObject* Object() const { return m_Object; }
    bool IsEnabled() const { return m_IsEnabled; }
    bool IsLive() const { return m_IsLive; }
    void SetEnabled(bool enabled);

    /// Runs the routine at once, up to its first wait. On an inactive object it is dropped unstarted.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// A delayed call, in scaled game time. On an inactive object it is dropped.
    RoutineHandle Invoke(float seconds, Action call);
    void CancelInvokes();

    /// Runs when this component is destroyed, after every OnDestroy: the place to reset statics.
    void AtDestruction(Action cleanUp) { m_CleanUps.push_back(std::move(cleanUp)); }

    /// Expires when this component is destroyed; for callbacks that come from outside the scene.
    std::weak_ptr<const void> Lifetime();

    /// Points a static instance at this component for as long as it exists: `Publish(Instance);`.
    template <class T>
    void Publish(T*& instance) {
        T* self = static_cast<T*>(this);
        instance = self;
        AtDestruction([&instance, self] {
            if (instance == self) instance = nullptr;
        });
    }

private:
    friend class SceneObject;
    friend class Scheduler;
    friend class Engine;
    friend class UpdateList;

    enum Hook { kFixedUpdate, kUpdate, kLateUpdate, kStart, kHookCount };
    static constexpr int kUnlisted = -1;

    void RefreshLive();

    SceneObject* m_Object = nullptr;
    std::vector<Action> m_CleanUps;
    std::shared_ptr<const void> m_Lifetime;
    int m_ListIndex[kHookCount] = {kUnlisted, kUnlisted, kUnlisted, kUnlisted};
    bool m_Wants[kHookCount] = {};
    int m_RoutineCount = 0;
    bool m_IsEnabled = true;
    bool m_IsAwake = false;
    bool m_IsLive = false;
};
