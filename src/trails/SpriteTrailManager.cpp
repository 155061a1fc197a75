/*
 * Keeps a list of living copies for each trail, oldest first, and ages them all in LateUpdate. A
 * copy leaves its list when it expires or is removed, and ReleaseElement then returns its record,
 * its renderer and, if empty, its group to the pools. Lists that run empty are dropped at the end
 * of the update.
 */
#include "trails/SpriteTrailManager.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "trails/PoolManager.h"

namespace Trail2D {

SpriteTrailManager& SpriteTrailManager::instance() {
    if (s_Instance) return *s_Instance;
    return *Engine::Current().Root()->CreateChild("SpriteTrailManager")->AddComponent<SpriteTrailManager>();
}

void SpriteTrailManager::AddElement(const SpriteTrail* parent, TrailElement* element) {
    auto entry = std::ranges::find(m_ElementTable, parent, &Entry::trail);
    if (entry == m_ElementTable.end()) entry = m_ElementTable.insert(entry, {parent, {}});
    entry->elements.push_back(element);
}

void SpriteTrailManager::RemoveElement(TrailElement* element) {
    if (!element) return;
    // The caller doesn't name the trail, so every list is searched.
    for (Entry& entry : m_ElementTable) std::erase(entry.elements, element);
    ReleaseElement(element);
}

void SpriteTrailManager::RemoveAll(const SpriteTrail* parent) {
    const auto entry = std::ranges::find(m_ElementTable, parent, &Entry::trail);
    if (entry == m_ElementTable.end()) return;
    for (TrailElement* element : entry->elements) ReleaseElement(element);
    m_ElementTable.erase(entry);
}

int SpriteTrailManager::GetElementCount(const SpriteTrail* parent) const {
    return static_cast<int>(ElementsOf(parent).size());
}

std::vector<TrailElement*> SpriteTrailManager::ElementsOf(const SpriteTrail* parent) const {
    const auto entry = std::ranges::find(m_ElementTable, parent, &Entry::trail);
    return entry == m_ElementTable.end() ? std::vector<TrailElement*>{} : entry->elements;
}

void SpriteTrailManager::LateUpdate() {
    for (Entry& entry : m_ElementTable) {
        std::vector<TrailElement*>& elements = entry.elements;
        int sequence = 0;
        // Walks from newest to oldest: of three copies the last gets sequence 0 and the first gets
        // 2. Going backwards also lets an expired copy be erased without shifting those still to
        // be visited.
        for (auto i = std::ssize(elements) - 1; i >= 0; --i) {
            elements[i]->Update(Time::DeltaTime(), sequence);
            if (elements[i]->IsComplete()) {
                ReleaseElement(elements[i]);
                elements.erase(elements.begin() + i);
            } else {
                ++sequence;
            }
        }
    }
    std::erase_if(m_ElementTable, [](const Entry& entry) { return entry.elements.empty(); });
}

void SpriteTrailManager::ReleaseElement(TrailElement* element) {
    PoolManager& pools = PoolManager::instance();
    // A record that is already free stops here, before its renderer or group could be released
    // again.
    if (!pools.elementPool.Release(element)) return;
    pools.spritePool.Release(element->spriteRenderer());
    SortingGroup* group = element->group();
    // Releasing the renderer has just moved it out of the group, so the last copy leaves no
    // children behind.
    if (group && group->Object()->Children().empty()) pools.ReleaseGroup(group);
}

}  // namespace Trail2D
