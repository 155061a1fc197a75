#pragma once

#include "pieces/Panel.h"

class KeyItem;

/// Holds a piece until as many keys have burst as it has layers.
class BottleCagePanel final : public Panel {
public:
    void BottleBrust(KeyItem* key);

private:
    Routine Co_KeyFlight(Board* from, ColorType color);
    void Unlock();
    void Open();
};
