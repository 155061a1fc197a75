#pragma once

#include "engine/scene/Component.h"

/// A gift that now and then floats across the field while the board is idle.
class RewardBox final : public Component {
public:
    /// Arms or disarms the box for the stage that starts.
    void ReStart();
};
