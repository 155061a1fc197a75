#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/draw/Sprite.h"
#include "engine/motion/Curve.h"
#include "engine/scene/Component.h"

class Renderer;
class SpriteRenderer;
class UIPanel;

/// One named clip of an Animator: curves over the clip's seconds, and calls at given moments.
class AnimationState {
public:
    AnimationState(std::string name, float length) : m_Name(std::move(name)), m_Length(length) {}

    /// Local x and y; the depth stays.
    AnimationState& Position(SceneObject* target, Path path);
    AnimationState& Scale(SceneObject* target, Curve scale);
    AnimationState& Stretch(SceneObject* target, Path scale);
    AnimationState& Rotation(SceneObject* target, Curve degrees);
    AnimationState& Alpha(Renderer* target, Curve alpha);
    AnimationState& Alpha(UIPanel* target, Curve alpha);
    /// Spread evenly over the clip.
    AnimationState& Frames(SpriteRenderer* target, SpriteList frames);
    /// Anything else, as a function of the seconds into the clip.
    AnimationState& Track(std::function<void(float)> apply);
    /// Events of one moment run in the order they were added.
    AnimationState& At(float seconds, Action event);
    AnimationState& Loop();
    /// The state that follows the end of the clip. Without one, the last pose stays.
    AnimationState& Then(std::string state);
    /// Leaves for `state` as soon as the parameter has this value.
    AnimationState& When(std::string parameter, bool value, std::string state);

private:
    friend class Animator;

    struct TimedEvent {
        float time;
        Action call;
    };
    struct Transition {
        std::string parameter;
        bool value;
        std::string state;
    };

    std::string m_Name;
    float m_Length;
    bool m_Loop = false;
    std::string m_Next;
    std::vector<std::function<void(float)>> m_Tracks;
    std::vector<TimedEvent> m_Events;
    std::vector<Transition> m_Transitions;
};

/// A state machine of clips. Whenever it becomes live it starts over in its first state (or in the one that
/// Play asked for meanwhile); when it stops being live its parameters are cleared.
class Animator final : public Component {
public:
    /// For what must keep moving while the time scale is 0.
    bool m_IgnoreTimeScale = false;

    AnimationState& AddState(std::string name, float length);

    /// Starts a state from its beginning and shows its first pose at once. An unknown name does nothing.
    void Play(std::string_view state);
    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;

    std::string_view CurrentState() const;
    float CurrentLength() const;
    /// False once a clip without loop or successor has ended.
    bool IsPlaying() const { return m_Current && !m_HasEnded; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Enter(AnimationState* state);
    void Pose();

    std::deque<AnimationState> m_States;
    std::vector<std::string> m_SetParameters;
    AnimationState* m_Current = nullptr;
    float m_Time = 0;
    size_t m_NextEvent = 0;
    uint32_t m_Run = 0;
    bool m_HasEnded = false;
};
