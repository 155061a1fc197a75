#pragma once

#include "engine/scene/Engine.h"

/// A component of which the scene has one. `T::Instance->` reaches it, and adds one to a scene that lacks it.
/// T names that object in `kTypeName`.
template <class T>
class Singleton : public Component {
public:
    class Access {
    public:
        operator T*() const { return Get(); }  // NOLINT(google-explicit-constructor)
        T* operator->() const { return Get(); }

    private:
        static T* Get() {
            if (s_Instance) return s_Instance;
            SceneObject* root = Engine::Current().Root();
            T* found = root->GetComponentInChildren<T>();
            if (!found) found = root->CreateChild(T::kTypeName)->template AddComponent<T>();
            found->Publish(s_Instance);
            return found;
        }
    };

    static constexpr Access Instance{};

    void Awake() override {
        if (!s_Instance) Publish(s_Instance);
    }

private:
    static inline T* s_Instance = nullptr;
};
