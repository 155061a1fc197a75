#pragma once

#include <span>
#include <string_view>

#include "autoplay/Driver.h"

class RandomStream;

/// One way for outside bytes into the game.
struct Reader {
    std::string_view name;
    /// Feeds it one spoilt input. A refusal is no fault, and neither is a sound result.
    Fault (*feed)(RandomStream& random);
    /// What is accepted is then played, which takes as long as many plain readings.
    bool plays = false;
};

std::span<const Reader> AllReaders();
