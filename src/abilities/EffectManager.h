#pragma once

#include <vector>

#include "abilities/ItemEffect.h"
#include "abilities/ParticleManager.h"
#include "abilities/RainbowEffect.h"
#include "abilities/TwinLineEffect.h"
#include "engine/scene/SceneObject.h"

class SpriteRenderer;

/// The catalogue of the board's effects. Each operation takes a pooled copy of one template, puts it under
/// the game field at a world position and starts it; every effect returns itself to the pool.
class EffectManager final : public Component {
public:
    static inline EffectManager* Instance = nullptr;

    TemplatePtr PF_DefaultEffect, PF_DefaultPiece, PF_BlockEffect, PF_ItemChangeEffect,
        PF_BonusItemChangeEffect;
    TemplatePtr PF_SpiralEffect, PF_DonutEffect, PF_TimeBombEffect, PF_FoodArriveEffect;
    TemplatePtr PF_WaferEffect, PF_BreadEffect, PF_LollyCageEffect, PF_IceCageEffect, PF_IceCreamEffect;
    TemplatePtr PF_CakeEffect, PF_CakeBurstEffect, PF_JamEffect, PF_CrackerEffect, PF_BottleEffect,
        PF_BottleShine;
    TemplatePtr PF_MagicColorEffect, PF_S_TreeEffect, PF_SteleHideEffect, PF_SmallTreeBurstEffect;
    TemplatePtr PF_TwinLineEffect, PF_SignEffect, PF_BombEffect, PF_BombBigEffect, PF_BigBrustEffect;
    TemplatePtr PF_Bomb_LineBrustEffect, PF_RainbowBigBrustEffect, PF_NormalRunes, PF_NormalRunes_1;
    TemplatePtr PF_SmokeEffect, PF_ButterflyEffect;
    TemplatePtr PF_CashItemEffect, PF_CashItem1, PF_CashItem1_Sun, PF_CashItem2, PF_CashThunder;

    /// The display colour of a piece colour; white for anything else.
    static Color GetColor(ColorType color);

    // Pieces
    ItemEffect* GetDefaultEffect();
    void PieceEffect(Vec3 pos, ColorType color);
    void BlockEffect(Vec3 pos) { Play(PF_BlockEffect, pos); }
    void ItemChangeEffect(Vec3 pos) { Play(PF_ItemChangeEffect, pos); }
    void BonusItemChangeEffect(Vec3 pos) { Play(PF_BonusItemChangeEffect, pos); }
    void SpiralEffect(Vec3 pos) { Play(PF_SpiralEffect, pos); }
    void DonutEffect(Vec3 pos) { Play(PF_DonutEffect, pos); }
    void TimeBombEffect(Vec3 pos, int index) { Play(PF_TimeBombEffect, pos, index); }
    void FoodArriveEffect(Vec3 pos) { Play(PF_FoodArriveEffect, pos); }

    // Panels. The index picks the debris: the layers that are left, or a cracker's colour from 0.
    void WaferEffect(Vec3 pos, int index) { Play(PF_WaferEffect, pos, index); }
    void BreadEffect(Vec3 pos, int index) { Play(PF_BreadEffect, pos, index); }
    void LollyCageEffect(Vec3 pos, int index) { Play(PF_LollyCageEffect, pos, index); }
    void IceCageEffect(Vec3 pos, int index) { Play(PF_IceCageEffect, pos, index); }
    void IceCreamEffect(Vec3 pos, int index) { Play(PF_IceCreamEffect, pos, index); }
    void CakeEffect(Vec3 pos, int index) { Play(PF_CakeEffect, pos, index); }
    void CrackerEffect(Vec3 pos, int index) { Play(PF_CrackerEffect, pos, index); }
    void S_TreeEffect(Vec3 pos, int index) { Play(PF_S_TreeEffect, pos, index); }
    void SteleHideEffect(Vec3 pos, int index) { Play(PF_SteleHideEffect, pos, index); }
    void JamEffect(Vec3 pos) { Play(PF_JamEffect, pos); }
    void BottleEffect(Vec3 pos) { Play(PF_BottleEffect, pos); }
    void MagicColorEffect(Vec3 pos) { Play(PF_MagicColorEffect, pos); }
    void SmallTreeBurstEffect(Vec3 pos) { Play(PF_SmallTreeBurstEffect, pos); }
    /// These two hand back the playing effect, for the caller to move or return. Keep it in a Ref.
    ParticleManager* CakeBurstEffect(Vec3 pos) { return Play(PF_CakeBurstEffect, pos); }
    ParticleManager* BottleShine(Vec3 pos) { return Play(PF_BottleShine, pos); }

    // Abilities
    TwinLineEffect* GetTwinLineEffect();
    RainbowEffect* GetRainbowEffect();
    /// Makes a sprite throb with light, as a bomb does before it blows.
    void SignEffect(SpriteRenderer* spr, float time);
    void BombEffect(Vec3 pos, Color color);
    void BombBigEffect(Vec3 pos) { Play(PF_BombBigEffect, pos); }
    void BombBigEffect(Vec3 pos, const std::vector<Color>& colors);
    void BigBrustEffect(Vec3 pos) { Play(PF_BigBrustEffect, pos); }
    void Bomb_LineBrustEffect(Vec3 pos) { Play(PF_Bomb_LineBrustEffect, pos); }
    void RainbowBigBrustEffect(Vec3 pos) { Play(PF_RainbowBigBrustEffect, pos); }
    void NormalRunes(Vec3 pos, ColorType color);
    void NormalRunes_1(Vec3 pos, ColorType color);
    void SmokeEffect(Vec3 pos) { Play(PF_SmokeEffect, pos); }
    /// A sparkle that travels with `parent`.
    void ButterflyEffect(SceneObject* parent, ColorType color);

    // Boosters
    void CashItemEffect(Vec3 pos) { Play(PF_CashItemEffect, pos); }
    /// The hammer, which comes down on `pos` in `time` seconds.
    void CashItem1Effect(Vec3 pos, float time);
    /// The cross bomb's four rockets.
    void CashItem2Effect(Vec3 pos);

    void Awake() override { Publish(Instance); }
    void Start() override;

private:
    SceneObject* Take(const TemplatePtr& effect);
    ParticleManager* Play(const TemplatePtr& effect, Vec3 pos, int frame = 0);
};
