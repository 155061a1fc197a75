#pragma once

/// How a text is set: its size, its room and its outline.

#include "engine/Math.h"

enum class TextAlign { Left, Centre, Right };

struct TextStyle {
    float size = 30;
    /// The room that the text may take, centred on the object; 0 on an axis is unlimited. Text that is too
    /// large shrinks.
    Vec2 box{0};
    TextAlign align = TextAlign::Centre;
    /// Without it, only a line feed (or the two characters \n) starts a new line.
    bool wrap = false;
    /// The lines hang from the top of the box instead of being centred in it.
    bool alignTop = false;
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    /// A copy of the text (with its outline) this far below, in the outline's colour.
    float shadow = 0;

    bool operator==(const TextStyle&) const = default;
};
