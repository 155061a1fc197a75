#pragma once

#include "pieces/Item.h"

class SpriteAnimation;

/// Combines with anything, and turns three plain pieces into bombs that go off at once.
class GhostItem final : public Item {
public:
    /// One wisp for each piece that it can haunt.
    std::vector<SceneObject*> ParticleObjs;
    SpriteAnimation* SpriteAnim = nullptr;
    /// The frames of acting and of waiting.
    SpriteList m_listSprite, m_ListIdleSprite;
    int idleSpeedFrame = 5;

    void Animation_Bomb() { Loop(m_listSprite); }

    void Init(Board* board, ItemType type, ColorType color) override;
    void Brust(Action Complete) override;
    bool CheckCombine(ItemType /*combinetype*/) const override { return true; }
    void CombineBrust(ItemType combinetype, Action Complete) override;

private:
    void Loop(const SpriteList& frames);
};
