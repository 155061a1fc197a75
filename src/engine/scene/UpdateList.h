#pragma once

#include "engine/scene/Component.h"

/// The components that want one per-frame hook, in the order in which they became live. Components may come
/// and go while it runs; a newcomer waits for the next run.
class UpdateList {
public:
    explicit UpdateList(int hook) : m_Hook(hook) {}

    bool IsEmpty() const { return m_Components.size() == m_Holes; }

    void Add(Component* component) {
        component->m_ListIndex[m_Hook] = static_cast<int>(m_Components.size());
        m_Components.push_back(component);
    }

    void Remove(Component* component) {
        int& index = component->m_ListIndex[m_Hook];
        if (index == Component::kUnlisted) return;
        m_Components[index] = nullptr;
        index = Component::kUnlisted;
        ++m_Holes;
    }

    template <class Call>
    void Run(Call call) {
        if (m_Holes > 0) Compact();
        for (size_t i = 0, count = m_Components.size(); i < count; ++i) {
            if (Component* component = m_Components[i]) call(component);
        }
    }

private:
    void Compact() {
        std::erase(m_Components, nullptr);
        for (size_t i = 0; i < m_Components.size(); ++i)
            m_Components[i]->m_ListIndex[m_Hook] = static_cast<int>(i);
        m_Holes = 0;
    }

    int m_Hook;
    std::vector<Component*> m_Components;
    size_t m_Holes = 0;
};
