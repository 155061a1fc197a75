#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Trail2D {

class SpriteTrail;
class TrailElement;

/// Ages every copy of every trail once a frame, and hands the expired ones back to the pools. It makes itself
/// on first use and ends with the scene.
class SpriteTrailManager final : public Component {
public:
    static SpriteTrailManager& instance();
    static bool Exists() { return s_Instance != nullptr; }

    void AddElement(const SpriteTrail* parent, TrailElement* element);
    /// Takes one copy off its trail before its time.
    void RemoveElement(TrailElement* element);
    void RemoveAll(const SpriteTrail* parent);
    int GetElementCount(const SpriteTrail* parent) const;
    /// Oldest first.
    std::vector<TrailElement*> ElementsOf(const SpriteTrail* parent) const;

    void Awake() override { Publish(s_Instance); }
    void LateUpdate() override;

private:
    struct Entry {
        const SpriteTrail* trail;
        std::vector<TrailElement*> elements;
    };

    /// Its group goes too, when it was the last in it.
    static void ReleaseElement(TrailElement* element);

    static inline SpriteTrailManager* s_Instance = nullptr;

    std::vector<Entry> m_ElementTable;
};

}  // namespace Trail2D
