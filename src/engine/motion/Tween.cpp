/*
 * Builds tween nodes and hands out handles to them. Methods such as Move take a node from the
 * engine's TweenRunner and store an end value with plain functions that read the start value and
 * write the value for an eased progress. The setters reach the node through Node(), which yields
 * null once it has ended, so they do nothing on a stale handle. The sequence methods place other
 * tweens on a time line by nesting their nodes.
 */
#include "engine/motion/Tween.h"

#include "engine/draw/Renderer.h"
#include "engine/motion/TweenRunner.h"
#include "engine/scene/Engine.h"

namespace {

Vec3 At(const TweenNode& node, float t) {
    return Lerp(node.from, node.to, t);
}

void ReadLocalPosition(TweenNode& node) {
    node.from = node.target->LocalPosition();
}
void ReadScale(TweenNode& node) {
    node.from = {node.target->LocalScale(), 0};
}
void ReadRotation(TweenNode& node) {
    node.from.z = node.target->LocalRotation();
}
void ReadColor(TweenNode& node) {
    node.fromColor = node.renderer->m_Color;
}

template <int kAxis>
void WritePositionAxis(TweenNode& node, float t) {
    // The position is read afresh on each call and one axis replaced, so tweens on the other axes
    // can run at the same time.
    Vec3 position = node.target->LocalPosition();
    position[kAxis] = At(node, t)[kAxis];
    node.target->SetLocalPosition(position);
}

template <int kAxis>
void WriteScaleAxis(TweenNode& node, float t) {
    Vec2 scale = node.target->LocalScale();
    scale[kAxis] = At(node, t)[kAxis];
    node.target->SetLocalScale(scale);
}

void WriteRotation(TweenNode& node, float t) {
    node.target->SetLocalRotation(At(node, t).z);
}

}  // namespace

struct Tween::Factory {
    static Tween Make(SceneObject* target, Vec3 to, float seconds, TweenNode::Begin begin,
                      TweenNode::Apply apply) {
        const Tween tween = Engine::Current().Tweens().Create(target, seconds);
        tween.m_Node->to = to;
        tween.m_Node->begin = begin;
        tween.m_Node->apply = apply;
        return tween;
    }

    static Tween Make(Renderer* target, Color to, float seconds, TweenNode::Apply apply) {
        // A tween of a renderer belongs to the renderer's object, so it ends with that object's
        // tweens.
        const Tween tween = Make(target->Object(), {}, seconds, ReadColor, apply);
        tween.m_Node->renderer = target;
        tween.m_Node->toColor = to;
        return tween;
    }
};

Tween Tween::Move(SceneObject* target, Vec3 worldPosition, float seconds) {
    return Factory::Make(
        target, worldPosition, seconds, [](TweenNode& node) { node.from = node.target->Position(); },
        [](TweenNode& node, float t) { node.target->SetPosition(At(node, t)); });
}

Tween Tween::MoveLocal(SceneObject* target, Vec3 localPosition, float seconds) {
    return Factory::Make(target, localPosition, seconds, ReadLocalPosition,
                         [](TweenNode& node, float t) { node.target->SetLocalPosition(At(node, t)); });
}

Tween Tween::MoveLocalX(SceneObject* target, float x, float seconds) {
    return Factory::Make(target, Vec3(x), seconds, ReadLocalPosition, WritePositionAxis<0>);
}

Tween Tween::MoveLocalY(SceneObject* target, float y, float seconds) {
    return Factory::Make(target, Vec3(y), seconds, ReadLocalPosition, WritePositionAxis<1>);
}

Tween Tween::MoveBy(SceneObject* target, Vec3 offset, float seconds) {
    return Factory::Make(target, offset, seconds, nullptr, [](TweenNode& node, float t) {
        // Adds just the share gained since the last call. With an offset of 10, going from
        // progress 0.25 to 0.75 adds 5.
        node.target->SetLocalPosition(node.target->LocalPosition() + node.to * (t - node.applied));
    });
}

Tween Tween::Scale(SceneObject* target, float scale, float seconds) {
    return Scale(target, Vec2(scale), seconds);
}

Tween Tween::Scale(SceneObject* target, Vec2 scale, float seconds) {
    return Factory::Make(target, {scale, 0}, seconds, ReadScale,
                         [](TweenNode& node, float t) { node.target->SetLocalScale(Vec2(At(node, t))); });
}

Tween Tween::ScaleX(SceneObject* target, float scale, float seconds) {
    return Factory::Make(target, Vec3(scale), seconds, ReadScale, WriteScaleAxis<0>);
}

Tween Tween::ScaleY(SceneObject* target, float scale, float seconds) {
    return Factory::Make(target, Vec3(scale), seconds, ReadScale, WriteScaleAxis<1>);
}

Tween Tween::Rotate(SceneObject* target, float degrees, float seconds) {
    return Factory::Make(target, Vec3(degrees), seconds, ReadRotation, WriteRotation);
}

Tween Tween::TurnTo(SceneObject* target, float degrees, float seconds) {
    const auto readNearestAngle = [](TweenNode& node) {
        // The start becomes the equal angle within half a turn of the end. From 350 to 10, the
        // remainder of 340 is -20, so the turn runs from -10 up to 10 instead of back through 340
        // degrees.
        node.from.z = node.to.z + std::remainder(node.target->LocalRotation() - node.to.z, 360.0f);
    };
    return Factory::Make(target, Vec3(degrees), seconds, readNearestAngle, WriteRotation);
}

Tween Tween::RotateBy(SceneObject* target, float degrees, float seconds) {
    return Factory::Make(target, Vec3(degrees), seconds, nullptr, [](TweenNode& node, float t) {
        node.target->SetLocalRotation(node.target->LocalRotation() + node.to.z * (t - node.applied));
    });
}

Tween Tween::Tint(Renderer* target, Color color, float seconds) {
    return Factory::Make(target, color, seconds, [](TweenNode& node, float t) {
        node.renderer->m_Color = Lerp(node.fromColor, node.toColor, t);
    });
}

Tween Tween::Fade(Renderer* target, float alpha, float seconds) {
    // White only carries the alpha; the red, green and blue of the renderer stay as they are.
    return Factory::Make(target, kWhite.WithAlpha(alpha), seconds, [](TweenNode& node, float t) {
        node.renderer->m_Color.a = Lerp(node.fromColor.a, node.toColor.a, t);
    });
}

Tween Tween::Value(SceneObject* owner, float from, float to, float seconds,
                   std::function<void(float)> apply) {
    const Tween tween = Factory::Make(owner, Vec3(to), seconds, nullptr,
                                      [](TweenNode& node, float t) { node.setValue(At(node, t).x); });
    tween.m_Node->from = Vec3(from);
    tween.m_Node->setValue = std::move(apply);
    return tween;
}

Tween Tween::Sequence(SceneObject* owner) {
    // A sequence starts with no length and no apply function, which is how Seek knows it; nested
    // tweens and intervals lengthen it.
    return Engine::Current().Tweens().Create(owner, 0);
}

TweenNode* Tween::Node() const {
    // Killing a node raises its generation, so a handle from before no longer matches, even when
    // the node has been reused for another tween.
    return m_Node && m_Node->generation == m_Generation ? m_Node : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    if (TweenNode* node = Node()) node->ease = ease;
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    if (TweenNode* node = Node()) {
        node->loops = loops;
        node->loopType = type;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // This sets the start time, and nesting later adds its offset to it. After nesting, it would
    // overwrite the place in the sequence without sorting the children again.
    if (TweenNode* node = Node()) node->startTime = seconds;
    return *this;
}

Tween Tween::OnComplete(Action call) const {
    if (TweenNode* node = Node()) node->onComplete = std::move(call);
    return *this;
}

Tween Tween::Append(Tween tween) const {
    // The start is noted before the new tween lengthens the sequence. After tweens of 0.4 and 0.6
    // seconds are appended to an empty sequence, the second starts at 0.4, and so does whatever is
    // joined next.
    if (TweenNode* node = Node()) node->lastAppendTime = node->duration;
    return Join(tween);
}

Tween Tween::Join(Tween tween) const {
    return Insert(Node() ? m_Node->lastAppendTime : 0, tween);
}

Tween Tween::Insert(float at, Tween tween) const {
    if (Node() && tween.Node()) {
        Engine::Current().Tweens().Nest(*m_Node, *tween.m_Node, at);
    } else {
        // If either handle is stale, the tween is killed, or it would go on playing by itself
        // outside the sequence.
        tween.Kill();
    }
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    if (TweenNode* node = Node()) node->duration += seconds;
    return *this;
}

Tween Tween::AppendCallback(Action call) const {
    return InsertCallback(Node() ? m_Node->duration : 0, std::move(call));
}

Tween Tween::InsertCallback(float at, Action call) const {
    // The callback is an empty sequence: with no length, it is over as soon as the time reaches
    // its start, and its completion runs the call. On a stale handle the call is dropped.
    return Node() ? Insert(at, Sequence(m_Node->target).OnComplete(std::move(call))) : *this;
}

bool Tween::IsPlaying() const {
    return Node() != nullptr;
}

void Tween::Kill() const {
    if (TweenNode* node = Node()) TweenRunner::Kill(*node);
}
