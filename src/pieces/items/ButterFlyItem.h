#pragma once

#include "pieces/items/SpecialItems.h"

class SpriteAnimation;
namespace Trail2D {
class SpriteTrail;
}

/// Flies to a cell that helps the goals and bursts it. What flies is a second butterfly, which stands in no
/// cell.
class ButterFlyItem final : public SpecialItem {
public:
    /// For each colour.
    std::vector<SpriteList> List_IdleFrameInfo, List_FlyFrameInfo;
    SpriteAnimation* SpriteAnim = nullptr;
    Trail2D::SpriteTrail* SpriteTsrail = nullptr;
    int framesPerSecond = 20;

    void Animation_Fly();
    void Animation_FlyStop();
    void Animation_Stop();

    void Init(Board* board, ItemType type, ColorType color) override;
    void SetSprite(int index) override;
    void Brust(Action Complete) override;

private:
    void Combine(ItemType partner, Action Complete) override;
    Routine Co_Idle();
    Routine Co_Fly();
};
