#pragma once

#include <memory>

#include "engine/scene/Component.h"

/// A list of callbacks, each belonging to a component and ending with it. Handlers may subscribe and
/// unsubscribe while the event is being raised; a new one waits for the next raise.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// One handler for each owner: subscribing again replaces it and moves it to the end.
    void Subscribe(Component* owner, Handler handler) {
        Unsubscribe(owner);
        m_Entries.push_back({owner, owner->Lifetime(), std::make_shared<Handler>(std::move(handler))});
    }

    void Unsubscribe(const Component* owner) {
        for (Entry& entry : m_Entries) {
            if (entry.owner == owner) entry.lifetime.reset();
        }
        Sweep();
    }

    void Clear() {
        for (Entry& entry : m_Entries) entry.lifetime.reset();
        Sweep();
    }

    void Raise(Args... args) {
        ++m_Raising;
        for (size_t i = 0, count = m_Entries.size(); i < count; ++i) {
            if (!m_Entries[i].lifetime.expired()) (*m_Entries[i].handler)(args...);
        }
        --m_Raising;
        Sweep();
    }

private:
    struct Entry {
        const Component* owner;
        std::weak_ptr<const void> lifetime;
        std::shared_ptr<Handler>
            handler;  ///< On the heap, so that it stays put while the list grows under it.
    };

    void Sweep() {
        if (m_Raising == 0)
            std::erase_if(m_Entries, [](const Entry& entry) { return entry.lifetime.expired(); });
    }

    std::vector<Entry> m_Entries;
    int m_Raising = 0;
};
