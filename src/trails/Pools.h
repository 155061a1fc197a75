#pragma once

/// The two kinds of pool behind the trails: one for plain records, one for components on objects of their
/// own.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"

namespace Trail2D {

inline void ReportSecondRelease() {
    std::fputs("Internal error. Trying to destroy object that is already released to pool.\n", stderr);
}

/// It owns every record that it has made, so that none outlives it and none that is still in use is ever
/// freed.
template <class T>
class ObjectPool {
public:
    int countAll() const { return m_CountAll; }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }
    int countActive() const { return countAll() - countInactive(); }

    T* Get() {
        if (m_Stack.empty()) {
            ++m_CountAll;
            return m_Made.emplace_back(std::make_unique<T>()).get();
        }
        T* element = m_Stack.back();
        m_Stack.pop_back();
        return element;
    }

    /// False when it is in the pool already, or is none of its records.
    bool Release(T* element) {
        if (std::ranges::count(m_Stack, element) > 0 || !IsMine(element)) {
            ReportSecondRelease();
            return false;
        }
        m_Stack.push_back(element);
        return true;
    }

    /// Ends the free records and starts the count again. Those in use live on, and come back as usual.
    void Clear() {
        std::erase_if(m_Made, [this](const std::unique_ptr<T>& made) {
            return std::ranges::count(m_Stack, made.get()) > 0;
        });
        m_Stack.clear();
        m_CountAll = 0;
    }

private:
    bool IsMine(const T* element) const {
        return std::ranges::any_of(
            m_Made, [element](const std::unique_ptr<T>& made) { return made.get() == element; });
    }

    std::vector<std::unique_ptr<T>> m_Made;
    std::vector<T*> m_Stack;
    int m_CountAll = 0;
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
