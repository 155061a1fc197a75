#pragma once

/// The automatic players. Each draws from a stream of its own, and knows only what the screen shows.

#include <optional>

#include "autoplay/Driver.h"
#include "engine/scene/Random.h"

/// Any move that the stage would accept; nothing when there is none.
std::optional<Move> ChooseRandomMove(RandomStream& random);

/// The move that does most for the goals right now. It doesn't foresee cascades or new pieces.
std::optional<Move> ChooseGreedyMove(RandomStream& random);

/// Gives the player's progress open boosters and some coins.
void EquipForChaos();
/// Presses whatever is on the screen at any moment for a while, through windows, restarts and the world map,
/// and then finds its way back into a stage and plays it until it is decided.
Fault PlayChaos(Driver& driver, RandomStream& random);
