/*
 * Runs a jelly monster from its first meal to its launch or self-burst. EatCount and the eating
 * frames lead, through Update and FullCheck, to the full look; a tap then selects the monster, and
 * a tap on a cell sends Co_Launch there. Co_SelfBurst takes the same jump without a tap. Both
 * routines raise JellyMon_Fly in Co_Jump and must reach EndFlight, which lowers it. Selection and
 * flight are shared by all monsters, so one monster's state holds back the others.
 */
#include "pieces/items/JellyMon.h"

#include "abilities/AbilityManager.h"
#include "abilities/EffectManager.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/motion/SpriteAnimation.h"
#include "engine/motion/Tween.h"
#include "engine/motion/Tweener.h"
#include "frame/ObjectPool.h"
#include "frame/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "ui/TutorialManager.h"
#include "ui/UI_ThreeMatch.h"

namespace {

// These are offsets added to the colour's index. With six colours, full pictures start at 6 and
// launching ones at 12.
constexpr int kFullSprites = MatchDefine::MaxColor, kLaunchingSprites = 2 * MatchDefine::MaxColor;
constexpr float kFullFramesPerSecond = 8;

constexpr Vec3 kLift{0, 0, -1};
constexpr float kJumpScale = 2, kRiseTime = 0.3f, kSinkTime = 0.2f;
constexpr Vec3 kMouth{0, -0.25f, 0};
constexpr float kShotTime = 0.7f;
constexpr int kBlastRange = 1;

}  // namespace

void JellyMon::Clear() {
    // Statics outlive the stage: a flight cut off by its end would leave JellyMon_Fly set and
    // block each launch in the next.
    m_BrustJellyMon = nullptr;
    JellyMon_Fly = false;
    isShowTutorial = false;
}

void JellyMon::Init(Board* board, ItemType type, ColorType color) {
    // Zeroed before a picture is chosen, because SetSprite reads the count through IsFull.
    m_EatCnt = 0;
    animplay = false;
    SpriteAnim->Pause();
    Item::Init(board, type, color);
    ShowFull(false);
    // The selection belongs to the class, so a new monster drops it whichever monster held it.
    if (m_BrustJellyMon) Select(nullptr);
}

void JellyMon::Copy(Item* item) {
    // The item has to be a jelly monster, since static_cast doesn't check.
    m_EatCnt = static_cast<JellyMon*>(item)->m_EatCnt;
    FullCheck();
}

void JellyMon::SetSprite(int index) {
    Item::SetSprite(IsFull() ? index + kFullSprites : index);
    SpriteAnim->SetFrames((IsFull() ? List_FullFrameInfo : List_FrameInfo)[ColorIndex()]);
}

void JellyMon::PlayFrames(const SpriteList& frames) {
    animplay = true;
    SpriteAnim->SetFrames(frames);
    SpriteAnim->Rewind();
    SpriteAnim->Play();
}

void JellyMon::Animation_play() {
    // At whatever pace the animation has: its own until the monster is first full, and that of being full
    // from then on.
    PlayFrames(List_FrameInfo[ColorIndex()]);
    PlaySound("jellymon_eat");
}

void JellyMon::FullAnimation_play() {
    SpriteAnim->m_FramesPerSecond = kFullFramesPerSecond;
    PlayFrames(List_FullFrameInfo[ColorIndex()]);
    ShowFull(true);
}

void JellyMon::ShowFull(bool full) {
    TouchEffect->Object()->SetActive(full);
    TutorialEffect->SetActive(full);
    m_tweenRotation->SetEnabled(full);
    m_tweenPosition->SetEnabled(full);
    if (full) return;
    // The tweens stop wherever they are, so the picture is put back upright and in its place.
    Picture()->SetLocalRotation(0);
    Picture()->SetLocalPosition(Vec3(0));
}

void JellyMon::Update() {
    // Looks for the end of a run and handles it once. For a full monster FullCheck starts the next
    // run, which keeps its frames going round.
    if (!animplay || SpriteAnim->IsPlaying()) return;
    animplay = false;
    FullCheck();
}

void JellyMon::FullCheck() {
    // While any monster is in the air, the others keep still.
    if (JellyMon_Fly) {
        if (m_Color != ColorType::None) SetSprite(ColorIndex());
        return;
    }
    if (IsFull()) return FullAnimation_play();
    SetSprite(ColorIndex());
    ShowFull(false);
}

void JellyMon::EatCount() {
    // The 19th piece sets off the burst. If another monster is in the air just then, the count
    // still grows and the 20th piece tries again, which a test for equality would miss.
    if (++m_EatCnt >= BurstEatCnt && !JellyMon_Fly) StartRoutine(Co_SelfBurst());
}

void JellyMon::OnRelease(const PointerEvent& event) {
    // With a monster selected, this call also tries a launch at this cell, which JellyMonDrop
    // refuses because a monster stands here.
    Item::OnRelease(event);
    if (!IsWaitingForInput() || SwitchingTouch || !IsFull() || JellyMon_Fly) return;
    // A tap on a full monster, the selected one or another, takes the selection back instead of
    // moving it.
    if (m_BrustJellyMon) return Select(nullptr);

    Select(this);
    if (!isShowTutorial && TutorialManager::Instance)
        isShowTutorial = TutorialManager::Instance->JellyMonPickedUp();
}

void JellyMon::Select(JellyMon* monster) {
    m_BrustJellyMon = monster;
    UI_ThreeMatch::Instance->JellyMon_Select(monster != nullptr);
    // The touch mode has to change along with the selection: Item::OnRelease calls JellyMonDrop in
    // no other mode.
    MatchManager::Instance->m_TouchState = monster ? TouchState::JellyMonDrop : TouchState::Switching;
}

void JellyMon::JellyMonDrop(Board* bd) {
    if (JellyMon_Fly || !m_BrustJellyMon || bd->ItemKind() == ItemType::JellyMon) return;
    m_BrustJellyMon->StartRoutine(m_BrustJellyMon->Co_Launch(bd));
}

Routine JellyMon::Co_Jump() {
    JellyMon_Fly = true;
    // A bursting cell keeps its piece: the monster can't fall, or leave through a warp, before it is done.
    m_Board->IsItemBrusting = true;
    // A self-burst gets here too, and it drops the selection even when another monster holds it.
    if (m_BrustJellyMon) Select(nullptr);
    PlaySound("jellymon_jump");
    PlaySound("CrossBombCash");
    ShowFull(false);

    // It stays this much nearer than its cell until it next falls. Measured from the cell, so that a monster
    // that launches again and again without falling doesn't creep toward the camera.
    Object()->SetPosition(m_Board->GetBoardPos() + kLift);
    Tween::Sequence(Object())
        .Append(Tween::Scale(Object(), kJumpScale, kRiseTime).SetEase(Ease::OutCubic))
        .Append(Tween::Scale(Object(), 1, kSinkTime).SetEase(Ease::InCubic));
    co_await Seconds(kRiseTime + kSinkTime);
}

Routine JellyMon::Co_Launch(Board* target) {
    // A local of the routine, so the hold lasts through the jump's 0.5 seconds, the shot's 0.7 and
    // the landing.
    const auto hold = MatchManager::Instance->HoldTurn();
    co_await Co_Jump();

    SceneObject* shot = ObjectPool::instance->GetObject(EffectManager::Instance->PF_CashItem2,
                                                        MatchManager::Instance->m_gameField);
    shot->SetPosition(Object()->Position() + kMouth);
    shot->SetLocalRotation(AngleOf(target->GetBoardPos() - Object()->Position()));
    Tween::Move(shot, target->GetBoardPos() + kLift, kShotTime);
    // With this still set, Update would call FullCheck when the frames stop, and the launching
    // picture would be replaced.
    animplay = false;
    SpriteAnim->Pause();
    // Goes past this class's own SetSprite, which would add the offset for full, as the count
    // isn't reset until the shot lands.
    Item::SetSprite(ColorIndex() + kLaunchingSprites);
    const Ref<SceneObject> flying = shot;
    co_await Seconds(kShotTime);

    // The shot may have gone during the wait, so it is returned to the pool only if it still
    // exists.
    if (flying) ObjectPool::instance->Restore(shot);
    m_EatCnt = 0;
    SetColorRandom();
    // The new colour may line up with the neighbours.
    m_Board->IsMatchingCheck = true;
    EndFlight(target, nullptr);
}

Routine JellyMon::Co_SelfBurst() {
    const auto hold = MatchManager::Instance->HoldTurn();
    co_await Co_Jump();
    // The monster's own cell is the target, and the piece stays until the ability completes. By
    // then it may be gone, hence the Ref.
    EndFlight(m_Board, [self = Ref<JellyMon>(this)] {
        if (self) self->m_Board->ItemDestroy();
    });
}

void JellyMon::EndFlight(Board* target, Action Complete) {
    JellyMon_Fly = false;
    m_Board->IsItemBrusting = false;
    // Jam under the monster is carried to the target cell before the blast.
    if (m_Board->IsJamBoard) target->JamPanelCreate(0);
    AbilityManager::Instance->Ability_JellyMon(target, kBlastRange, std::move(Complete));
}
