#pragma once

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InQuart,
    OutQuart,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    /// Stays at the start until the end.
    Hold,
};

/// Maps progress from 0 to 1 onto the curve; both ends are exact.
float Eased(Ease ease, float progress);
