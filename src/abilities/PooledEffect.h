#pragma once

#include "engine/scene/Component.h"

/// An effect that returns itself to the pool: when its time is up, or as soon as what it hangs under is
/// hidden, so that it is never left inside a pooled piece.
class PooledEffect : public Component {
public:
    /// Does nothing when it is back already, or when the pool is gone.
    void Restore();

    void OnDisable() override { Restore(); }

protected:
    /// Replaces any earlier time.
    void RestoreAfter(float seconds);
};
