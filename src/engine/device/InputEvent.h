#pragma once

#include "engine/Math.h"

enum class PointerButton { Left, Right };
enum class Key { Back, Control, Backspace, Enter };

/// One thing that the player or the system did. A finger is the left button.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        KeyDown,
        KeyUp,
        Character,
        ToBackground,
        ToForeground
    };

    Kind kind;
    Vec2 position{0};  ///< Screen point of pointer and wheel events.
    PointerButton button = PointerButton::Left;
    int clicks = 1;   ///< 2 for the second press of a double click.
    float wheel = 0;  ///< Notches; positive is away from the user.
    Key key = Key::Back;
    char character = 0;
};
