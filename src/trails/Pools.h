#pragma once

/// The two kinds of pool behind the trails: one for plain records, one for components on objects of their
/// own.

#include <algorithm>
#include <cstdio>
#include <deque>

#include "engine/scene/Ref.h"

namespace Trail2D {

inline void ReportSecondRelease() {
    std::fputs("Internal error. Trying to destroy object that is already released to pool.\n", stderr);
}

template <class T>
class ObjectPool {
public:
    int countAll() const { return static_cast<int>(m_All.size()); }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }
    int countActive() const { return countAll() - countInactive(); }

    T* Get() {
        if (m_Stack.empty()) return &m_All.emplace_back();
        T* element = m_Stack.back();
        m_Stack.pop_back();
        return element;
    }

    /// False when it is in the pool already.
    bool Release(T* element) {
        if (std::ranges::count(m_Stack, element) > 0) {
            ReportSecondRelease();
            return false;
        }
        m_Stack.push_back(element);
        return true;
    }

    /// Ends every record, also those in use.
    void Clear() {
        m_Stack.clear();
        m_All.clear();
    }

private:
    std::deque<T> m_All;
    std::vector<T*> m_Stack;
};

/// Its objects are inactive while they are free, and when they are handed out.
template <class T>
class ComponentPool {
public:
    /// Free objects wait under `home`.
    ComponentPool(std::string name, SceneObject* home) : m_ObjectName(std::move(name)), m_Home(home) {}

    int countAll() const { return m_CountAll; }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }
    int countActive() const { return countAll() - countInactive(); }

    void Prepare(int count) {
        if (countAll() >= count) return;
        while (countInactive() < count) m_Stack.emplace_back(Create());
    }

    T* Get() {
        while (!m_Stack.empty()) {
            T* component = m_Stack.back().GetInAnyUse();
            m_Stack.pop_back();
            if (component) return component;
            --m_CountAll;
        }
        return Create();
    }

    void Release(T* component) {
        if (!component) return;
        if (std::ranges::count(m_Stack, component, &Ref<T>::GetInAnyUse) > 0) {
            ReportSecondRelease();
            return;
        }
        component->Object()->SetActive(false);
        component->Object()->SetParent(m_Home);
        m_Stack.emplace_back(component);
    }

    /// Forgets the free objects.
    void Clear() {
        m_Stack.clear();
        m_CountAll = 0;
    }

    void DestroyAll() {
        for (const Ref<T>& entry : m_Stack) {
            if (T* component = entry.GetInAnyUse()) component->Object()->Destroy();
        }
        Clear();
    }

private:
    T* Create() {
        ++m_CountAll;
        SceneObject* object = m_Home->CreateChild(m_ObjectName);
        object->SetActive(false);
        return object->AddComponent<T>();
    }

    std::string m_ObjectName;
    SceneObject* m_Home;
    std::vector<Ref<T>> m_Stack;
    int m_CountAll = 0;
};

}  // namespace Trail2D
