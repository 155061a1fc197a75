#pragma once

#include "engine/motion/Ease.h"
#include "engine/scene/Component.h"

class Renderer;
struct TweenNode;

enum class LoopType { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

/// A handle to a value changing over time, or to a sequence of such changes. It may outlive what it names.
///
/// A tween plays from the moment it is made, in scaled time, and reads its start value when it first
/// advances. The default easing is OutQuad. It belongs to its target's object and ends, without completing,
/// when that object is deactivated or told to KillTweens. Put into a sequence, it belongs to the sequence,
/// and only falls silent when its own target is deactivated.
///
///     Tween::Sequence(Object())
///         .Append(Tween::Scale(piece, 2, 0.4f).SetEase(Ease::OutCubic))
///         .Insert(0, Tween::Move(piece, target, 0.8f).SetEase(Ease::Linear))
///         .OnComplete([this] { Land(); });
class Tween {
public:
    Tween() = default;

    static Tween Move(SceneObject* target, Vec3 worldPosition, float seconds);
    static Tween MoveLocal(SceneObject* target, Vec3 localPosition, float seconds);
    static Tween MoveLocalX(SceneObject* target, float x, float seconds);
    static Tween MoveLocalY(SceneObject* target, float y, float seconds);
    /// Adds to the local position, so that several may run at once.
    static Tween MoveBy(SceneObject* target, Vec3 offset, float seconds);
    static Tween Scale(SceneObject* target, float scale, float seconds);
    static Tween Scale(SceneObject* target, Vec2 scale, float seconds);
    static Tween ScaleX(SceneObject* target, float scale, float seconds);
    static Tween ScaleY(SceneObject* target, float scale, float seconds);
    /// To exactly this local angle, through as many turns as that takes.
    static Tween Rotate(SceneObject* target, float degrees, float seconds);
    /// To this local angle by the shorter way round.
    static Tween TurnTo(SceneObject* target, float degrees, float seconds);
    static Tween RotateBy(SceneObject* target, float degrees, float seconds);
    static Tween Tint(Renderer* target, Color color, float seconds);
    static Tween Fade(Renderer* target, float alpha, float seconds);
    static Tween Value(SceneObject* owner, float from, float to, float seconds,
                       std::function<void(float)> apply);
    static Tween Sequence(SceneObject* owner);

    Tween SetEase(Ease ease) const;
    /// How often it plays in all, or kForever. A sequence loops by Restart only, and what it holds can't loop
    /// forever.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Tween SetDelay(float seconds) const;
    Tween OnComplete(Action call) const;

    // For sequences, in the frame they are made. Set a tween's loops and delay before adding it.
    Tween Append(Tween tween) const;
    /// Starts together with the tween appended last.
    Tween Join(Tween tween) const;
    Tween Insert(float at, Tween tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action call) const;
    Tween InsertCallback(float at, Action call) const;

    /// False once it has completed or been killed.
    bool IsPlaying() const;
    void Kill() const;

private:
    friend class TweenRunner;
    Tween(TweenNode* node, uint32_t generation) : m_Node(node), m_Generation(generation) {}

    struct Factory;
    TweenNode* Node() const;

    TweenNode* m_Node = nullptr;
    uint32_t m_Generation = 0;
};
