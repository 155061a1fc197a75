/*
 * Pools tween nodes, advances the playing ones by elapsed time and seeks each to its loop and
 * eased progress; a sequence passes the time on to its children. Kill only marks a node as ended,
 * and it stays in place until Sweep returns it to the pool, so pointers to it hold during a step.
 */
#include "engine/motion/TweenRunner.h"

#include "engine/scene/SceneObject.h"

namespace {
/// Keeps a tween of a whole number of steps from taking one more through rounding.
constexpr double kTimeTolerance = 1e-5;
}  // namespace

Tween TweenRunner::Create(SceneObject* target, float duration) {
    if (m_Free.empty()) m_Free.push_back(&m_Storage.emplace_back());
    TweenNode& node = *m_Free.back();
    m_Free.pop_back();

    node.target = target;
    node.targetUse = target->UseCount();
    node.duration = std::max(duration, 0.0f);
    node.isAlive = true;
    ++target->m_TweenCount;
    m_Playing.push_back(&node);
    return {&node, node.generation};
}

void TweenRunner::Nest(TweenNode& sequence, TweenNode& child, float at) {
    if (child.isNested) return;
    *std::find(m_Playing.rbegin(), m_Playing.rend(), &child) = nullptr;
    --child.target->m_TweenCount;
    child.isNested = true;
    child.startTime += at;

    // An upper bound puts a child after those with the same start, so they run in the order they
    // were added.
    const auto place =
        std::ranges::upper_bound(sequence.children, child.startTime, {}, &TweenNode::startTime);
    sequence.children.insert(place, &child);
    sequence.duration = std::max(sequence.duration, child.EndTime());
}

void TweenRunner::Kill(TweenNode& node) {
    if (!std::exchange(node.isAlive, false)) return;
    ++node.generation;
    if (!node.isNested) --node.target->m_TweenCount;
    for (TweenNode* child : node.children) Kill(*child);
}

void TweenRunner::KillAll(const SceneObject* owner) {
    for (TweenNode* node : m_Playing) {
        if (node && node->target == owner) Kill(*node);
    }
}

void TweenRunner::Advance(float deltaTime) {
    if (deltaTime <= 0) return;
    // The count is taken first, so tweens made by callbacks in this pass wait for the next one.
    for (size_t i = 0, count = m_Playing.size(); i < count; ++i) {
        TweenNode* node = m_Playing[i];
        if (!node || !node->isAlive) continue;

        node->elapsed += deltaTime;
        if (!Seek(*node, node->elapsed) || !node->isAlive) continue;
        // Killed first, so that its handle reads as ended inside the callback.
        Kill(*node);
        if (node->onComplete) node->onComplete();
    }
}

/// Returns whether the node has played to its end.
bool TweenRunner::Seek(TweenNode& node, double time) {
    if (time + kTimeTolerance < node.startTime) return false;
    const bool isEndless = node.loops == kForever && node.duration > 0;
    const bool isOver = !isEndless && time + kTimeTolerance >= node.EndTime();

    time = std::max(time - node.startTime, 0.0);
    // With a duration of 2 and 3 loops, time 5 is loop 2 at 1; at 6 the node is over and rests at
    // the end of loop 2. A zero duration counts as over here, so it never reaches the division.
    const int loop = isOver ? std::max(node.loops, 1) - 1 : static_cast<int>(time / node.duration);
    const double timeInLoop = isOver ? node.duration : time - loop * static_cast<double>(node.duration);

    if (!node.apply) {
        // Each loop passed over is played to its end first, so its callbacks aren't lost when one
        // step spans several loops.
        for (; node.currentLoop < loop; ++node.currentLoop) {
            SeekChildren(node, node.duration);
            for (TweenNode* child : node.children) Rewind(*child);
        }
        SeekChildren(node, timeInLoop);
        return isOver;
    }

    if (!std::exchange(node.hasBegun, true) && node.begin) node.begin(node);
    const float progress = isOver ? 1 : static_cast<float>(timeInLoop / node.duration);
    const bool isReturning = node.loopType == LoopType::Yoyo && loop % 2 == 1;
    float eased = Eased(node.ease, isReturning ? 1 - progress : progress);
    // At eased progress 0.5 in loop 2 this gives 2.5, so each loop carries on from the end of the
    // last.
    if (node.loopType == LoopType::Incremental) eased += static_cast<float>(loop);
    node.apply(node, eased);
    node.applied = eased;
    return isOver;
}

void TweenRunner::SeekChildren(TweenNode& sequence, double time) {
    for (size_t i = 0; i < sequence.children.size(); ++i) {
        TweenNode& child = *sequence.children[i];
        if (!child.isAlive || child.isDone || child.target->UseCount() != child.targetUse) continue;
        child.isDone = Seek(child, time);
        if (child.isDone && child.isAlive && child.onComplete) child.onComplete();
    }
}

void TweenRunner::Rewind(TweenNode& node) {
    // hasBegun stays set, so a later loop starts from the values read in the first. Clearing
    // applied makes additive tweens add their whole amount again.
    node.isDone = false;
    node.currentLoop = 0;
    node.applied = 0;
    for (TweenNode* child : node.children) Rewind(*child);
}

void TweenRunner::Sweep() {
    // By index: what a freed callback held may make or kill tweens as it goes.
    for (size_t i = 0; i < m_Playing.size(); ++i) {
        if (m_Playing[i] && !m_Playing[i]->isAlive) Free(*std::exchange(m_Playing[i], nullptr));
    }
    std::erase(m_Playing, nullptr);
}

void TweenRunner::Free(TweenNode& node) {
    for (TweenNode* child : node.children) Free(*child);
    node.children.clear();
    // The generation must survive the reset, or old handles would match again; the children vector
    // keeps its allocated space.
    node = {.children = std::move(node.children), .generation = node.generation};
    m_Free.push_back(&node);
}
