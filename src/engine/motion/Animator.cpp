/*
 * Clips are built by chained calls on AnimationState, which turn each curve into a function of
 * time in one list of tracks. Animator plays one state at a time: Enter resets the clock and poses
 * the first moment, and LateUpdate then takes transitions, advances the time, applies the tracks,
 * fires due events and handles the end of the clip. Tracks and events may call back into the
 * animator, so m_Run changes on each entry or disabling and tells LateUpdate that its state is no
 * longer the one playing.
 */
#include "engine/motion/Animator.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/widgets/UIPanel.h"

namespace {
// Summed float steps can land just short of an event or the end; without this slack those would
// come one frame late.
constexpr float kTimeTolerance = 1e-4f;
}

// The depth is read afresh on each call, so changes made to it elsewhere survive. As in the other
// tracks, the target is a plain pointer and must outlive its use here.
AnimationState& AnimationState::Position(SceneObject* target, Path path) {
    return Track([target, path = std::move(path)](float time) {
        target->SetLocalPosition({path.Evaluate(time), target->LocalPosition().z});
    });
}

AnimationState& AnimationState::Scale(SceneObject* target, Curve scale) {
    return Track(
        [target, scale = std::move(scale)](float time) { target->SetLocalScale(scale.Evaluate(time)); });
}

AnimationState& AnimationState::Stretch(SceneObject* target, Path scale) {
    return Track(
        [target, scale = std::move(scale)](float time) { target->SetLocalScale(scale.Evaluate(time)); });
}

AnimationState& AnimationState::Rotation(SceneObject* target, Curve degrees) {
    return Track([target, degrees = std::move(degrees)](float time) {
        target->SetLocalRotation(degrees.Evaluate(time));
    });
}

AnimationState& AnimationState::Alpha(Renderer* target, Curve alpha) {
    return Track(
        [target, alpha = std::move(alpha)](float time) { target->m_Color.a = alpha.Evaluate(time); });
}

AnimationState& AnimationState::Alpha(UIPanel* target, Curve alpha) {
    return Track([target, alpha = std::move(alpha)](float time) { target->m_Alpha = alpha.Evaluate(time); });
}

// Four frames over 0.5 seconds make 8 per second, so 0.3 seconds shows frame 2. At the very end
// the index would be 4, and is held at 3. A clip without length gets no track, which avoids
// dividing by 0.
AnimationState& AnimationState::Frames(SpriteRenderer* target, SpriteList frames) {
    if (frames.empty() || m_Length <= 0) return *this;
    const float framesPerSecond = static_cast<float>(frames.size()) / m_Length;
    return Track([target, framesPerSecond, frames = std::move(frames)](float time) {
        target->m_Sprite = frames[std::min(static_cast<size_t>(time * framesPerSecond), frames.size() - 1)];
    });
}

AnimationState& AnimationState::Track(std::function<void(float)> apply) {
    m_Tracks.push_back(std::move(apply));
    return *this;
}

AnimationState& AnimationState::At(float seconds, Action event) {
    // Inserting after equal times keeps the order of adding, and LateUpdate relies on the list
    // being sorted.
    m_Events.insert(std::ranges::upper_bound(m_Events, seconds, {}, &TimedEvent::time),
                    {seconds, std::move(event)});
    return *this;
}

AnimationState& AnimationState::Loop() {
    m_Loop = true;
    return *this;
}

AnimationState& AnimationState::Then(std::string state) {
    m_Next = std::move(state);
    return *this;
}

// Transitions are tested in the order they were added, and the first match wins.
AnimationState& AnimationState::When(std::string parameter, bool value, std::string state) {
    m_Transitions.push_back({std::move(parameter), value, std::move(state)});
    return *this;
}

// The states are in a deque, so this reference and m_Current stay valid when more are added.
AnimationState& Animator::AddState(std::string name, float length) {
    return m_States.emplace_back(std::move(name), length);
}

void Animator::Play(std::string_view state) {
    const auto found = std::ranges::find(m_States, state, &AnimationState::m_Name);
    if (found != m_States.end()) Enter(&*found);
}

// Only parameters that are true are listed, so one never set reads as false. Erasing first
// prevents duplicates.
void Animator::SetBool(std::string_view parameter, bool value) {
    std::erase(m_SetParameters, parameter);
    if (value) m_SetParameters.emplace_back(parameter);
}

bool Animator::GetBool(std::string_view parameter) const {
    return std::ranges::find(m_SetParameters, parameter) != m_SetParameters.end();
}

std::string_view Animator::CurrentState() const {
    return m_Current ? std::string_view(m_Current->m_Name) : "";
}
float Animator::CurrentLength() const {
    return m_Current ? m_Current->m_Length : 0;
}

void Animator::OnEnable() {
    // A current state here was chosen by Play before the animator was enabled; it starts again
    // from 0.
    if (!m_States.empty()) Enter(m_Current ? m_Current : &m_States.front());
}

void Animator::OnDisable() {
    m_Current = nullptr;
    m_SetParameters.clear();
    ++m_Run;
}

// Entering the state that is already playing counts as a new run too. Everything is reset before
// Pose, since a track may itself call Play.
void Animator::Enter(AnimationState* state) {
    m_Current = state;
    m_Time = 0;
    m_NextEvent = 0;
    m_HasEnded = false;
    ++m_Run;
    Pose();
}

void Animator::Pose() {
    const AnimationState& state = *m_Current;
    // Time may run past the end by part of a step; the tracks never see more than the clip's
    // length.
    for (const auto& track : state.m_Tracks) track(std::min(m_Time, state.m_Length));
}

void Animator::LateUpdate() {
    // Covers an animator that had no states yet when it was enabled.
    if (!m_Current) OnEnable();
    if (!m_Current) return;

    for (const auto& transition : m_Current->m_Transitions) {
        if (GetBool(transition.parameter) == transition.value) {
            Play(transition.state);
            // Play has replaced m_Current, so going on through the old state's list would mix two
            // states.
            break;
        }
    }
    // Tested after the transitions, so that a clip resting on its last pose can still be left by a
    // parameter.
    if (m_HasEnded) return;

    const AnimationState& state = *m_Current;
    const uint32_t run = m_Run;
    m_Time += m_IgnoreTimeScale ? Time::kStep : Time::DeltaTime();
    Pose();

    // A track or an event may play another state or switch the animator off.
    while (run == m_Run && m_NextEvent < state.m_Events.size() &&
           state.m_Events[m_NextEvent].time <= m_Time + kTimeTolerance) {
        // The index moves on before the call: if the event plays a state, Enter sets it to 0, and
        // that must stand.
        state.m_Events[m_NextEvent++].call();
    }
    if (run != m_Run || m_Time + kTimeTolerance < state.m_Length) return;

    if (state.m_Loop) {
        // The excess carries over, so loops don't drift: a length of 1 reached at 1.02 goes on
        // from 0.02. An end reached early through the tolerance would give a negative time, hence
        // the 0.
        m_Time = std::max(m_Time - state.m_Length, 0.0f);
        m_NextEvent = 0;
    } else {
        // Set before Play, because entering a successor clears it again. If Play finds no such
        // state, it stays set and the last pose holds.
        m_HasEnded = true;
        Play(state.m_Next);
    }
}
