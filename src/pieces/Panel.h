#pragma once

#include <string>

#include "data/GameTypes.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/SceneObject.h"

class Board;
class SpriteRenderer;

/// What a kind of panel allows on its cell.
struct PanelFlags {
    // The cell's piece may...
    bool ItemExist = true;
    bool ItemDrop = true;
    bool ItemMatch = true;
    bool ItemSwitch = true;
    bool ItemBrust = true;
    /// Bursts hit it.
    bool PanelBrust = true;
    /// It can go one day. While it can't be hit, it shields what lies under it.
    bool PanelDestroy = true;
    /// Bursts beside its cell hit it too.
    bool ArountBrust = true;
    /// Its cell counts for the jam goal. A panel that lacks this and never goes keeps jam off for good.
    bool TogetherMission = true;
};

/// One layer on a cell: the floor, a hole, a blocker, a cage, a creator. Panels are pooled, and each use
/// begins with Init.
class Panel : public Component, public PanelFlags {
public:
    /// Says whether the hit counted. A panel that answers true with no Defence left is taken away.
    using HitAnswer = std::function<void(bool, Panel*)>;

    /// Entry d - 1 shows a Defence of d.
    SpriteList List_Sprite;
    int DestoryScore = 0;

    SpriteRenderer* m_SpriteRender = nullptr;
    Board* m_Board = nullptr;
    PanelType m_PanelType = PanelType::Default_Full;
    /// Hits left; for some kinds a colour or a shape.
    int Defence = 1;
    /// A stele's anchor cell, or the number of a pair of warps.
    int Value = 0;

    virtual void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo);
    /// One hit, answered once. `arroundRoot` is the bursting neighbour, or null for a burst of its own cell.
    virtual void Brust(Board* /*arroundRoot*/, HitAnswer Complete) { Complete(false, this); }
    /// It has just appeared by spreading.
    virtual void Create() {}
    /// Reports one unit of its kind's goal, if it has one.
    virtual void MissionApply();
    /// A value without a sprite leaves the picture as it is.
    virtual void SetSprite(int def);
    /// Its one-shot animation.
    virtual void AddAction() {}
    /// A piece has passed through it.
    virtual void PlayEffect() {}
    /// Swells to this size and back.
    virtual void PlaySpriteTweenScale(float size);

    void SetVisible(bool visible);

    void Awake() override;
    void OnPress(const PointerEvent&) override;

protected:
    static void Pulse(SceneObject* object, float size, float holdSeconds, float backSeconds);

    /// Shows the colour that a Defence names, drawing one of the stage's for `Rnd`.
    ColorType ShowColor(int def);
    /// Credits its score, for the kinds that go without a hit from the cell.
    void AddScore(ColorType color = ColorType::None);
};
