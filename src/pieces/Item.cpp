/*
 * Holds what pieces have in common: the reset for pooled reuse, colour and sprite, the default
 * burst, the report to the goals and the start of a fall. Kinds of pieces override the virtual
 * methods, while the cell drives them. A piece goes from Init through its falls and burst to
 * Destroy, which hands its object back to the pool.
 */
#include "pieces/Item.h"

#include "abilities/EffectManager.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Ref.h"
#include "frame/ObjectPool.h"
#include "frame/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "pieces/ItemAni.h"

namespace {

/// Enough draws to find another colour whenever there is one.
constexpr int kOtherColorDraws = 64;

}  // namespace

void Item::Awake() {
    m_SpriteRender = Object()->GetComponentInChildren<SpriteRenderer>();
    m_ItemAni = Object()->GetComponentInChildren<ItemAni>();
}

// Whatever an earlier use may have changed has to be reset here, because the same object comes
// back from the pool. ItemManager::Instance must exist by now, as the reset of the fall reads its
// start speed.
void Item::Init(Board* board, ItemType type, ColorType color) {
    m_Board = board;
    m_ItemType = type;
    m_Conbinetype = ItemType::None;
    m_WarpPassCount = 0;
    m_CreateAnim = false;
    m_MissionApplied = false;
    m_BrustArround = true;
    SetDestroyTime(kDestroyTime, true);
    m_ItemDrop.Init();
    StopAllRoutines();

    SetVisible(true);
    // The picture can be scaled or turned apart from the piece, so both are put back.
    for (SceneObject* object : {Object(), Picture()}) {
        object->SetLocalScale(1);
        object->SetLocalRotation(0);
    }
    Picture()->SetLocalPosition(Vec3(0));
    m_SpriteRender->m_SortingOrder = 0;

    if (color == ColorType::Rnd) {
        SetColorRandom();
    } else {
        SetColor(color);
    }
}

void Item::Destroy() {
    ObjectPool::instance->Restore(Object());
}

void Item::CombineBrust(ItemType combinetype, Action Complete) {
    m_Conbinetype = combinetype;
    Complete();
}

// One flag switches score, sound and effect together; the time is set either way.
void Item::SetDestroyTime(float DestoryTime, bool bBust) {
    m_BrustScore = m_BrustSound = m_BrustEffect = bBust;
    m_ItemDestoryTime = DestoryTime;
}

void Item::PlayDefaultBurst(int effect, std::string_view sound) {
    if (m_BrustEffect) {
        EffectManager::Instance->GetDefaultEffect()->DefaultBrustEffect(m_Board->GetBoardPos(), m_Color,
                                                                        effect);
    }
    if (m_BrustSound) PlaySound(sound);
}

void Item::MissionApply() {
    // The flag is set before reporting, so a second call in the same use does nothing; Init arms
    // it again.
    if (!std::exchange(m_MissionApplied, true)) ReportGoals();
}

void Item::Report(MissionType type, MissionKind kind) {
    MissionManager::Instance->MissionApply(Object(), type, kind);
}

SceneObject* Item::Picture() const {
    return m_SpriteRender->Object();
}

void Item::SetVisible(bool visible) {
    Picture()->SetActive(visible);
}

void Item::SetSprite(int index) {
    // An index outside the list leaves the old sprite in place, but the animated looks still
    // receive it and fall back to their first entry.
    if (index >= 0 && index < std::ssize(List_KindSprite)) m_SpriteRender->m_Sprite = List_KindSprite[index];
    if (m_ItemAni) m_ItemAni->SetColor(index);
}

int Item::ColorIndex() const {
    // A colour of value 3 gives index 2; value 0 would give -1 and is raised to 0.
    return std::max(static_cast<int>(m_Color) - 1, 0);
}

void Item::SetColor(ColorType color) {
    m_Color = color;
    // Without a colour the sprite stays as it was.
    if (color != ColorType::None) SetSprite(ColorIndex());
}

void Item::SetColorRandom() {
    SetColor(MatchManager::Instance->GetRandomColor());
}

void Item::SetColorRandomOther() {
    ColorType color = m_Color;
    // The colour starts out equal to the current one, so at least one draw is made. The limit ends
    // the loop when the stage offers no other colour.
    for (int draw = 0; draw < kOtherColorDraws && color == m_Color; ++draw) {
        color = MatchManager::Instance->GetRandomColor();
    }
    SetColor(color);
}

bool Item::CheackNeighbor(const Item* _item) const {
    for (SQR_DIR side : kSides) {
        const Board* neighbour = m_Board->Neighbour(side);
        // A null `_item` must not match a neighbour that has no piece.
        if (_item && neighbour && neighbour->m_item == _item) return true;
    }
    return false;
}

Routine Item::DropAnim(Vec3 des, bool Create, bool /*side*/, Board* bd, Action onComplete,
                       DROP_DIR drop_Dir) {
    // This is the cell's routine, so it goes on when the piece is replaced under it.
    const Ref<Item> self = this;
    while (self && m_CreateAnim) co_await NextFrame();
    // The piece may have gone during the wait; then nothing falls and onComplete isn't called.
    if (!self) co_return;

    // Two falls at once would both move the object, so the earlier one is ended first. The new one
    // belongs to the piece, and Init's StopAllRoutines ends it on reuse.
    m_Fall.Stop();
    m_Fall = StartRoutine(m_ItemDrop.Co_ItemDrop(this, des, Create, bd, std::move(onComplete), drop_Dir));
}
