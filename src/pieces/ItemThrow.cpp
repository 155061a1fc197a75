/*
 * Plays the straight, even-paced flight alongside two scale steps, a swell and then a shrink,
 * which each take half of the flight's seconds.
 */
#include "pieces/ItemThrow.h"

#include "match/Board.h"

Tween ThrowItem(Item& piece, const Board& target, ThrowArc arc) {
    SceneObject* body = piece.Object();
    return Tween::Sequence(body)
        .Append(Tween::Scale(body, arc.peakScale, arc.seconds / 2).SetEase(Ease::OutCubic))
        .Append(Tween::Scale(body, arc.landingScale, arc.seconds / 2).SetEase(Ease::InCubic))
        .Insert(0, Tween::Move(body, target.GetBoardPos() + kThrowLift, arc.seconds).SetEase(Ease::Linear));
}
