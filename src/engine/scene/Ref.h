#pragma once

#include "engine/scene/SceneObject.h"

/// A pointer to a component or scene object that is kept across a wait. It turns null once the object has
/// been deactivated or destroyed, so it never reaches a pooled object's next use.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : m_Target(target), m_Object(ObjectOf(target)) {  // NOLINT(google-explicit-constructor)
        if (!m_Object) return;
        m_UseCount = m_Object->UseCount();
        m_Generation = m_Object->Generation();
    }

    T* Get() const { return m_Object && m_Object->UseCount() == m_UseCount ? m_Target : nullptr; }
    /// The target as long as it is not destroyed, deactivated or not.
    T* GetInAnyUse() const { return m_Object && m_Object->Generation() == m_Generation ? m_Target : nullptr; }

    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }

private:
    static const SceneObject* ObjectOf(const SceneObject* object) { return object; }
    static const SceneObject* ObjectOf(const Component* component) {
        return component ? component->Object() : nullptr;
    }

    T* m_Target = nullptr;
    const SceneObject* m_Object = nullptr;
    uint32_t m_UseCount = 0;
    uint32_t m_Generation = 0;
};
