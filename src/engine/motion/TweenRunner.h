#pragma once

#include <deque>
#include <vector>

#include "engine/motion/Tween.h"

/// A tween, a sequence, or a callback inside a sequence.
struct TweenNode {
    /// Reads the start value, once, just before the first `apply`.
    using Begin = void (*)(TweenNode&);
    /// Takes the eased progress.
    using Apply = void (*)(TweenNode&, float);

    SceneObject* target = nullptr;
    uint32_t targetUse = 0;
    Renderer* renderer = nullptr;
    Begin begin = nullptr;
    Apply apply = nullptr;
    Vec3 from{0}, to{0};
    Color fromColor, toColor;
    std::function<void(float)> setValue;
    /// The progress last applied, for tweens that add to a value.
    float applied = 0;

    float duration = 0;
    /// From the start of its sequence, or from its making.
    float startTime = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    Action onComplete;

    /// In ascending start time.
    std::vector<TweenNode*> children;
    float lastAppendTime = 0;
    int currentLoop = 0;

    double elapsed = 0;
    uint32_t generation = 0;
    bool isAlive = false;
    bool isNested = false;
    bool hasBegun = false;
    /// Within the current loop of its sequence.
    bool isDone = false;

    float EndTime() const { return startTime + duration * static_cast<float>(std::max(loops, 1)); }
};

/// Owns all tweens and advances them, in the order in which they were made.
class TweenRunner {
public:
    Tween Create(SceneObject* target, float duration);
    /// Takes the node out of its own play and hands it to the sequence.
    void Nest(TweenNode& sequence, TweenNode& child, float at);
    static void Kill(TweenNode& node);
    void KillAll(const SceneObject* owner);

    void Advance(float deltaTime);
    /// Frees what has ended, with its callbacks. Not to be called from one.
    void Sweep();

private:
    static bool Seek(TweenNode& node, double time);
    static void SeekChildren(TweenNode& sequence, double time);
    static void Rewind(TweenNode& node);
    void Free(TweenNode& node);

    std::deque<TweenNode> m_Storage;
    /// Null where a tween went into a sequence.
    std::vector<TweenNode*> m_Playing;
    std::vector<TweenNode*> m_Free;
};
