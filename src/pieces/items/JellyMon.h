#pragma once

#include "pieces/Item.h"

class ParticleSystem;
class SpriteAnimation;
class TweenPosition;
class TweenRotation;

/// The jelly monster eats the pieces that are matched with it. Once full it can be tapped and launched at any
/// cell; overfed, it bursts where it stands. Its sprites are the six colours, then the same full, then
/// launching.
class JellyMon final : public Item {
public:
    static constexpr int MaxEatCnt = 7;
    static constexpr int BurstEatCnt = 19;

    /// The selected monster.
    static inline JellyMon* m_BrustJellyMon = nullptr;
    /// A launch or a self-burst is under way, and no other may start.
    static inline bool JellyMon_Fly = false;
    static inline bool isShowTutorial = false;

    /// Forgets the selection and the launch of a stage that has ended.
    static void Clear();
    /// Launches the selected monster at a cell, unless a monster stands there.
    static void JellyMonDrop(Board* bd);

    /// The frames of eating and of being full, for each colour.
    std::vector<SpriteList> List_FrameInfo, List_FullFrameInfo;
    SpriteAnimation* SpriteAnim = nullptr;
    ParticleSystem* TouchEffect = nullptr;
    /// Invites a tap while it is full.
    SceneObject* TutorialEffect = nullptr;
    TweenRotation* m_tweenRotation = nullptr;
    TweenPosition* m_tweenPosition = nullptr;

    int m_EatCnt = 0;

    bool IsFull() const { return m_EatCnt >= MaxEatCnt; }
    void EatCount();
    void Animation_play();
    void FullAnimation_play();
    /// Brings the look in line with what it has eaten.
    void FullCheck();

    void Init(Board* board, ItemType type, ColorType color) override;
    void Copy(Item* item) override;
    void SetSprite(int index) override;

    void OnEnable() override { isShowTutorial = false; }
    void Update() override;
    void OnRelease(const PointerEvent& event) override;

private:
    static void Select(JellyMon* monster);

    void PlayFrames(const SpriteList& frames);
    void ShowFull(bool full);
    Routine Co_Jump();
    Routine Co_Launch(Board* target);
    Routine Co_SelfBurst();
    void EndFlight(Board* target, Action Complete);

    /// A run of frames was started, and its end has not been seen yet.
    bool animplay = false;
};
