#pragma once

#include "data/GameTypes.h"
#include "engine/scene/Component.h"

class Board;
class Item;

/// The speed of a falling piece. It carries over from one cell to the next, so that a long fall keeps
/// gathering pace. Speeds are in lengths of one cell's path per second.
class ItemDrop {
public:
    float E_Speed = 0;
    float Accel = 0;
    /// The piece has come out of a spawn cell or a creator and has not caught up with another yet.
    bool CreateDrop = false;
    /// The piece has not passed through a cell yet in this fall.
    bool FirstBoardDrop = true;

    void Init();
    void Copy(const ItemDrop& ida) { *this = ida; }

    /// One cell's travel. `bd` is null for a piece that vanishes into a warp.
    Routine Co_ItemDrop(Item* item, Vec3 des, bool Create, Board* bd, Action onComplete, DROP_DIR drop_Dir);
    static bool Arrive(DROP_DIR drop_Dir, Vec3 position, Vec3 des);

private:
    void Accelerate();
    void Land(Board* bd);
};
