#pragma once

/// The panels at which pieces enter and leave the flow: creators, warps and food exits.

#include "pieces/Panel.h"

class ParticleSystem;
class SpriteAnimation;
class UIMask;

/// Makes stage pieces for the cell that it feeds. Which ones is the cell's business.
class CreatorPanel final : public Panel {
public:
    /// On the handle, and holding its frames.
    SpriteAnimation* SpriteAnim = nullptr;
    ParticleSystem* m_Effect = nullptr;

    void AddAction() override;
};

/// Takes the food that reaches its cell.
class FoodArvPanel final : public Panel {
public:
    /// On the arrow, and holding its frames.
    SpriteAnimation* spriteAnim = nullptr;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void AddAction() override;
    void PlaySpriteTweenScale(float size) override;

private:
    Routine Co_Beckon();
};

/// One mouth of a warp. Its mask lies over the neighbouring cell, and hides only the piece in transit.
class WarpPanel : public Panel {
public:
    ParticleSystem* Particle = nullptr;
    UIMask* m_mask = nullptr;

    void Brust(Board* /*arroundRoot*/, HitAnswer Complete) override { Complete(true, this); }
    void PlayEffect() override;
};

class WarpInPanel final : public WarpPanel {};
class WarpOutPanel final : public WarpPanel {};
