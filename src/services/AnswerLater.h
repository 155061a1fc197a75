#pragma once

#include "engine/scene/Component.h"

/// For service clients that have their answer at once: gives it some steps later, as a network would,
/// whatever the time scale and across scene loads.
void AnswerLater(Action answer, int steps = 1);
