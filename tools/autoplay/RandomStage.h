#pragma once

#include <cstdint>

#include "data/Stage.h"

/// A valid stage that throws pieces, panels and gravities together without regard for fun or fairness, to
/// find the faults that hide in mixtures. The same number always gives the same stage.
Stage RandomStage(uint64_t number);
