#pragma once

#include "pieces/Item.h"
#include "pieces/LiveCount.h"

class SpriteAnimation;

/// A coloured bear that climbs against the flow after each move, and counts for its goal when it bursts.
class JellyBearItem final : public LiveCount<JellyBearItem, Item> {
public:
    /// The frames of its jump, for each colour.
    std::vector<SpriteList> List_FrameInfo;
    SpriteAnimation* SpriteAnim = nullptr;

    void Animation_play();
    /// Pauses the frames and ends every routine of the piece.
    void Animation_Stop();

    void Init(Board* board, ItemType type, ColorType color) override;
    void SetSprite(int index) override;
    void Brust(Action Complete) override;

private:
    void ReportGoals() override { Report(MissionType::Bear, MissionKind::Bear); }
};
