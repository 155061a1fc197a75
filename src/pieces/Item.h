#pragma once

#include "data/GameTypes.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"
#include "pieces/ItemDrop.h"

class Board;
class ItemAni;
class SpriteRenderer;

/// A piece: whatever stands in a cell, falls, is swapped and bursts. The cell decides when these things
/// happen; the piece decides how it looks and what its burst does. Pieces are pooled, and each use begins
/// with Init.
class Item : public Component {
public:
    static constexpr float kDestroyTime = 0.25f;

    /// Raised by a press on a piece while the stage waits for input.
    static inline Event<Item*> OnClickItem;
    /// The piece that the last press began on, and the one it was dragged onto.
    static inline Item* Swap_A = nullptr;
    static inline Item* Swap_B = nullptr;
    /// The press may still become a swap.
    static inline bool SwitchStart = false;
    /// The press has moved onto another piece.
    static inline bool SwitchingTouch = false;

    /// Forgets the press in progress and the last swapped pair.
    static void ClearTouch();

    // Authored

    /// A coloured piece shows the entry of its colour, from 0.
    SpriteList List_KindSprite;
    int CreateScore = 0;
    int DestoryScore = 0;
    bool Match = true;
    bool Switch = true;
    bool Drop = true;
    /// A burst of its cell bursts it.
    bool m_Brust = true;
    /// A burst beside it bursts it.
    bool ArountBrust = false;
    /// Its burst leaves a piece behind, so a match puts its special piece elsewhere.
    bool HaveNextItem = false;

    // State

    SpriteRenderer* m_SpriteRender = nullptr;
    Board* m_Board = nullptr;
    ItemType m_ItemType = ItemType::None;
    ColorType m_Color = ColorType::None;
    /// The partner's kind, when this piece performed a combination.
    ItemType m_Conbinetype = ItemType::None;
    ItemDrop m_ItemDrop;
    bool m_BrustEffect = true;
    bool m_BrustScore = true;
    /// Its burst hits the four neighbours.
    bool m_BrustArround = true;
    bool m_BrustSound = true;
    /// Set by the cell while the piece appears; a fall waits for it.
    bool m_CreateAnim = false;
    int m_WarpPassCount = 0;
    /// Seconds that its cell stays occupied after the burst.
    float m_ItemDestoryTime = kDestroyTime;
    bool m_MissionApplied = false;

    virtual void Init(Board* board, ItemType type, ColorType color);
    /// Takes over the counter of the piece that it stands in for beyond a warp or the end of a belt.
    virtual void Copy(Item* /*item*/) {}
    /// Returns it to the pool.
    void Destroy();

    // The cell calls these three, and each calls `Complete` once, when the cell may take the piece away.
    virtual void Brust(Action Complete) { Complete(); }
    virtual void Take(Action Complete) { Complete(); }
    /// With `None`, or a kind that it doesn't accept, it goes without releasing anything.
    virtual void CombineBrust(ItemType combinetype, Action Complete);

    /// Whether this piece, swapped with one of that kind, releases a combined ability.
    virtual bool CheckCombine(ItemType /*combinetype*/) const { return false; }
    virtual int GetDestoryScore(bool /*combo*/) { return DestoryScore; }
    /// Counts it for the goals, once in each use.
    void MissionApply();

    virtual void SetSprite(int index);
    /// The object of `m_SpriteRender`, which may move without the piece leaving its place.
    SceneObject* Picture() const;
    /// Shows or hides the picture; the piece itself stays in use.
    void SetVisible(bool visible);
    void SetDestroyTime(float DestoryTime, bool bBust);
    void SetColorRandom();
    /// Keeps its colour only when no other can be drawn.
    void SetColorRandomOther();
    /// Whether `_item` stands directly above, below or beside it.
    bool CheackNeighbor(const Item* _item) const;

    /// Falls to `des`, once it has appeared. The cell runs this as a routine of its own.
    Routine DropAnim(Vec3 des, bool Create, bool side, Board* bd, Action onComplete, DROP_DIR drop_Dir);

    void Awake() override;
    void OnPress(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnRelease(const PointerEvent&) override;

protected:
    static bool IsWaitingForInput();

    /// Its colour as an index from 0; the first for a piece without one.
    int ColorIndex() const;
    void SetColor(ColorType color);
    void Report(MissionType type, MissionKind kind);
    /// The default burst in its own colour, with a sound, as far as this burst is to be seen and heard.
    void PlayDefaultBurst(int effect, std::string_view sound);
    void CompleteNextFrame(Action Complete) { Invoke(0, std::move(Complete)); }

private:
    virtual void ReportGoals() {}

    ItemAni* m_ItemAni = nullptr;
    RoutineHandle m_Fall;
};
