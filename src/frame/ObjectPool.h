#pragma once

#include <deque>
#include <unordered_map>

#include "engine/scene/Ref.h"

/// Copies of templates, kept for reuse. An active copy is in use and an inactive one is free, so whoever
/// takes a copy sets all of its state.
class ObjectPool final : public Component {
public:
    static inline ObjectPool* instance = nullptr;

    /// False, and nothing is made, when the template is null or has a pool already.
    bool CreatePool(const TemplatePtr& recipe, int initialPoolSize);

    /// An active copy under `parent`, or under the pool when that is null.
    SceneObject* GetObject(const TemplatePtr& recipe, SceneObject* parent);
    template <class T>
    T* GetObject(const TemplatePtr& recipe, SceneObject* parent) {
        return GetObject(recipe, parent)->GetComponent<T>();
    }

    /// Deactivates it, takes it back under the pool and resets its scale.
    void Restore(SceneObject* object);
    /// Takes back every copy of one template.
    void Restore_Obj(const TemplatePtr& recipe);
    /// Takes back everything but the cells.
    void Restore_All();

    void Awake() override { Publish(instance); }

private:
    struct Pool {
        TemplatePtr recipe;
        std::vector<Ref<SceneObject>> copies;
    };

    Pool& PoolOf(const TemplatePtr& recipe);
    SceneObject* AddCopy(Pool& pool);
    static SceneObject* FindFreeCopy(Pool& pool);
    void TakeBack(SceneObject* object);
    void TakeBackAll(const Pool& pool);

    /// In the order of their making, so that returning them all is the same in every run.
    std::deque<Pool> objectPools;
    std::unordered_map<const Template*, Pool*> m_PoolByTemplate;
};
