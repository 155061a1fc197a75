/*
 * Shows the goals of the stage and flies their pictures from the field to the slots. Both flight
 * routines take a pooled sprite through LaunchGoalSprite, play their own lead-in and end in
 * Co_FlyToGoal, which gives the sprite back and runs the caller's action. m_loadedMissionItemTemps
 * holds the sprites under way, so that ClearMissionItemAnim can return them when flights are cut
 * off.
 */
#include <fmt/format.h>

#include "abilities/Bezier.h"
#include "data/Stage.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/widgets/UIGrid.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "frame/ObjectPool.h"
#include "frame/SoundManager.h"
#include "match/MatchManager.h"
#include "services/FirebaseManager.h"
#include "ui/GoalItem.h"
#include "ui/UI_ThreeMatch.h"

namespace {

// Speeds are parts of the whole way per frame.
constexpr float kFlightSpeed = 0.025f;
constexpr float kSteleFlightSpeed = 0.02f;
/// Each later flight of a wave starts this much slower, so that they land one by one.
constexpr float kStagger = 0.003f;
constexpr float kAcceleration = 0.01f;

constexpr float kSwellTime = 0.2f;

// Flight 3 of an ordinary wave starts at 0.025 - 0.009 = 0.016. From flight 9 on the difference is
// negative and is cut to 0; such a flight still arrives, because Co_FlyToGoal speeds it up each
// frame.
float StartSpeed(float first, int sequence) {
    return std::max(0.0f, first - kStagger * static_cast<float>(sequence));
}

}  // namespace

void UI_ThreeMatch::MissionInit(std::span<const MissionInfo> listInfo) {
    FirebaseManager::Instance->LogEvent_Start(MatchManager::Instance->m_StageIndex);
    m_stage->SetText(MatchManager::Instance->GetStageText());
    // The loop goes over the slots, so spare ones are hidden, and goals beyond the last slot are
    // not shown.
    for (size_t i = 0; i < m_listGoalItem.size(); ++i) {
        SceneObject* slot = m_listGoalItem[i]->Object();
        slot->SetActive(i < listInfo.size());
        slot->SetLocalScale(1);
        if (i < listInfo.size()) m_listGoalItem[i]->SetInfo(listInfo[i]);
    }
    m_GoalGrid->Reposition();
}

void UI_ThreeMatch::MissionUpdate(int index, const MissionInfo& info) {
    GoalItem* goal = m_listGoalItem[index];
    goal->SetLabel(info.count);
    SceneObject* slot = goal->Object();
    Tween::Sequence(slot).Append(Tween::Scale(slot, 1.2f, 0.1f)).Append(Tween::Scale(slot, 1, 0.05f));
}

Ref<SceneObject> UI_ThreeMatch::LaunchGoalSprite(SceneObject* target, std::string_view sprite) {
    SceneObject* object = TakeFromPool(PF_GetMissionItem);
    auto* picture = object->GetComponent<UISprite>();
    picture->SetSpriteName(sprite);
    picture->MakePixelPerfect();
    object->SetLocalRotation(0);
    object->SetPosition(FromField(target->Position()));
    return m_loadedMissionItemTemps.emplace_back(object);
}

Routine UI_ThreeMatch::GetMissionItemAnim(SceneObject* target, int index, MissionKind kind, int sequence,
                                          bool scale, Action action) {
    const Ref<SceneObject> sprite = LaunchGoalSprite(target, GoalItem::GetMissionSpriteName(kind));
    const Vec3 goal = m_listGoalItem[index]->Object()->Position();
    // The x is a world position between -1 and 1, not an offset from the start, so flights from
    // one spot fan out on their way to the slot.
    const Vec3 control(Random::Visual.Range(-1.0f, 1.0f), (sprite->Position().y + goal.y) / 2, goal.z);
    if (scale) {
        // The swelling takes 0.2 seconds and the shrinking as long, but the wait covers only the
        // first, so the sprite shrinks while it flies.
        Tween::Scale(sprite.Get(), 1.5f, kSwellTime).SetLoops(2, LoopType::Yoyo);
        co_await Seconds(kSwellTime);
    }
    co_await Co_FlyToGoal(sprite, control, goal, StartSpeed(kFlightSpeed, sequence), std::move(action));
}

Routine UI_ThreeMatch::GetMissionItemAnim_Stele(SceneObject* target, int index, MissionKind kind,
                                                int sequence, bool scale, int steletype, Action action) {
    constexpr float kWobble = 10, kWobbleTime = 0.1f, kSwing = 0.9f;
    const Ref<SceneObject> sprite =
        LaunchGoalSprite(target, fmt::format("{}_0{}", GoalItem::GetMissionSpriteName(kind), steletype));
    SceneObject* stele = sprite.Get();
    if (scale) Tween::Scale(stele, 1.3f, kSwellTime);
    // One turn to -10 degrees, six swings that end at -10 again, and one back to 0: eight times
    // 0.1, or 0.8 seconds.
    const Tween wobble =
        Tween::Sequence(stele)
            .Append(Tween::Rotate(stele, -kWobble, kWobbleTime).SetEase(Ease::Linear))
            .Append(
                Tween::Rotate(stele, kWobble, kWobbleTime).SetEase(Ease::Linear).SetLoops(6, LoopType::Yoyo))
            .Append(Tween::Rotate(stele, 0, kWobbleTime).SetEase(Ease::Linear));
    while (wobble.IsPlaying()) co_await NextFrame();
    // The raw pointer `stele` may be used again only after this check, as the sprite can be
    // cleared away during the wobble.
    if (!sprite) co_return;

    if (scale) Tween::Scale(stele, 1, kSwellTime);
    PlaySound("object_down");
    const Vec3 goal = m_listGoalItem[index]->Object()->Position();
    const Vec3 control(kSwing, (stele->Position().y + goal.y) / 2, goal.z);
    co_await Co_FlyToGoal(sprite, control, goal, StartSpeed(kSteleFlightSpeed, sequence), std::move(action));
}

/// A flight whose sprite has been cleared away ends without arriving.
Routine UI_ThreeMatch::Co_FlyToGoal(Ref<SceneObject> sprite, Vec3 control, Vec3 goal, float speed,
                                    Action action) {
    if (!sprite) co_return;
    const Vec3 start = sprite->Position();
    for (float t = 0;;) {
        // At 60 frames a second, a start at 0.025 passes t = 1 on the 36th step, after about 0.6
        // seconds.
        speed += Time::DeltaTime() * kAcceleration;
        t += speed;
        sprite->SetLocalRotation(t * 360);
        sprite->SetPosition(Bezier::Bezier2(start, control, goal, t));
        if (t > 1) break;
        co_await NextFrame();
        if (!sprite) co_return;
    }

    PlaySound("mission");
    ObjectPool::instance->Restore(sprite.Get());
    // Restore has ended this sprite's use, so its Ref now tests as empty and is dropped here. The
    // action comes last, when the list is already in order for whatever it starts.
    std::erase_if(m_loadedMissionItemTemps, [](const Ref<SceneObject>& flying) { return !flying; });
    action();
}

void UI_ThreeMatch::ClearMissionItemAnim() {
    // Hiding the screen has ended each sprite's use already, but has not freed it.
    for (const Ref<SceneObject>& flying : std::exchange(m_loadedMissionItemTemps, {})) {
        if (SceneObject* sprite = flying.GetInAnyUse()) ObjectPool::instance->Restore(sprite);
    }
}
