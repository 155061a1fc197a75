/*
 * Hands out copies of templates and takes them back, using a copy's active flag as the only mark
 * of whether it is free. GetObject finds or makes the template's pool, picks its first inactive
 * copy or adds one, and activates it. The ways back all go through TakeBack, which deactivates the
 * copy and so frees it.
 */
#include "frame/ObjectPool.h"

#include "match/Board.h"

// Waking, activating or deactivating a copy may come back into the pool, so its lists are walked by index.

bool ObjectPool::CreatePool(const TemplatePtr& recipe, int initialPoolSize) {
    if (!recipe || m_PoolByTemplate.contains(recipe.get())) return false;
    Pool& pool = PoolOf(recipe);
    for (int i = 0; i < initialPoolSize; ++i) AddCopy(pool);
    return true;
}

ObjectPool::Pool& ObjectPool::PoolOf(const TemplatePtr& recipe) {
    Pool*& pool = m_PoolByTemplate[recipe.get()];
    // A deque keeps its elements in place when it grows at the end, so the pointers in the map and
    // the references in callers stay valid.
    if (!pool) pool = &objectPools.emplace_back(Pool{recipe});
    return *pool;
}

SceneObject* ObjectPool::AddCopy(Pool& pool) {
    SceneObject* copy = Object()->Instantiate(*pool.recipe, false);
    pool.copies.emplace_back(copy);
    return copy;
}

SceneObject* ObjectPool::FindFreeCopy(Pool& pool) {
    for (auto entry = pool.copies.begin(); entry != pool.copies.end();) {
        SceneObject* copy = entry->GetInAnyUse();
        // Copies that are gone or about to go are dropped during the search. Erasing already
        // yields the next entry, so only the other branch advances.
        if (!copy || copy->IsDoomed()) {
            entry = pool.copies.erase(entry);
        } else if (copy->IsActive()) {
            ++entry;
        } else {
            return copy;
        }
    }
    return nullptr;
}

SceneObject* ObjectPool::GetObject(const TemplatePtr& recipe, SceneObject* parent) {
    Pool& pool = PoolOf(recipe);
    SceneObject* copy = FindFreeCopy(pool);
    if (!copy) copy = AddCopy(pool);
    // The parent is set first, so that whatever activation sets off finds the copy in its new
    // place.
    copy->SetParent(parent ? parent : Object());
    copy->SetActive(true);
    return copy;
}

void ObjectPool::TakeBack(SceneObject* object) {
    object->SetActive(false);
    if (object->Parent() != Object()) object->SetParent(Object());
    // Comes last, to end also the tweens that deactivating or moving the object may have started.
    object->KillTweens();
}

void ObjectPool::Restore(SceneObject* object) {
    TakeBack(object);
    object->SetLocalScale(1);
}

// Unlike Restore, this leaves the scale of the copies alone.
void ObjectPool::TakeBackAll(const Pool& pool) {
    for (size_t i = 0; i < pool.copies.size(); ++i) {
        if (SceneObject* copy = pool.copies[i].GetInAnyUse()) TakeBack(copy);
    }
}

void ObjectPool::Restore_Obj(const TemplatePtr& recipe) {
    const auto found = m_PoolByTemplate.find(recipe.get());
    if (found != m_PoolByTemplate.end()) TakeBackAll(*found->second);
}

void ObjectPool::Restore_All() {
    for (size_t i = 0; i < objectPools.size(); ++i) {
        const Pool& pool = objectPools[i];
        // One copy can stand for the whole pool, as all are made from the same template.
        const SceneObject* sample = pool.copies.empty() ? nullptr : pool.copies.front().GetInAnyUse();
        if (!sample || !sample->GetComponent<Board>()) TakeBackAll(pool);
    }
}
