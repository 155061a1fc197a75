#pragma once

#include "pieces/Panel.h"

class Item;
class KeyItem;

/// Holds a piece until as many keys have burst as it has layers.
class BottleCagePanel final : public Panel {
public:
    void BottleBrust(KeyItem* key);

private:
    Routine Co_KeyFlight(Item* key);
    void Unlock();
    void Open();
};
