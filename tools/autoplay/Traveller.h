#pragma once

/// A player who wants to get on: through the consent panel, the tutorial, the windows and the map into the
/// newest stage, and through that with the greedy player's moves.

#include "autoplay/Driver.h"

class RandomStream;

/// A press and a release, in screen points.
struct Gesture {
    Vec2 from, to;
};

/// Nothing while there is only waiting to do.
std::optional<Gesture> ChooseOnwardGesture(Driver& driver, RandomStream& random);

/// Goes on until the goal is reached. The field is checked at each rest.
[[nodiscard]] Fault TravelUntil(Driver& driver, RandomStream& random, const std::function<bool()>& goal);

/// The number of the stage that waits for a move; 0 when none does.
int StageAwaitingMove();
