/*
 * Plays the effects of an EffectManager in a test engine and checks what is drawn, in which
 * colours, and when each effect is over. A test calls a method of the manager, steps the engine
 * and reads the children of the manager's object, where an effect stays while it plays, the newest
 * last. An ended effect can be handed out again, so several tests play twice and look for traces
 * of the first use.
 */
#include <gmock/gmock.h>

#include "abilities/Bezier.h"
#include "abilities/EffectManager.h"
#include "data/GameTypes.h"
#include "engine/draw/Camera.h"
#include "engine/draw/LineRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Random.h"
#include "frame/ObjectPool.h"
#include "scenes/EffectTemplates.h"
#include "support/TestEngine.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// The catalogue with its real templates, and one piece for it to work on.
class Effects : public testing::Test {
protected:
    Effects() {
        engine.Load([this](SceneObject& root) {
            root.CreateChild("Pool")->AddComponent<ObjectPool>();
            SceneObject* view = root.CreateChild("Camera");
            view->AddComponent<Camera>()->m_OrthographicSize = 6;
            BuildEffectManager(*view->CreateChild("Field"));
            piece = view->CreateChild("Piece", {1, 2, 0})->AddComponent<SpriteRenderer>();
        });
        // The manager comes into being while the scene is built, so it is fetched after Load.
        fx = EffectManager::Instance;
    }

    const std::vector<SceneObject*>& Playing() const { return fx->Object()->Children(); }
    // Needs at least one playing effect, since back() on an empty list is undefined, and a
    // ParticleManager on its object.
    const std::vector<ParticleSystem*>& SystemsOfNewest() const {
        return Playing().back()->GetComponent<ParticleManager>()->m_ListParticle;
    }
    // Looks at the whole scene. The piece adds no vertices of its own, which the tests that expect
    // false depend on.
    bool IsAnythingDrawn() { return !engine->BuildDrawList().vertices.empty(); }

    static constexpr Vec3 kHere{0};
    TestEngine engine;
    EffectManager* fx = nullptr;
    SpriteRenderer* piece = nullptr;
};

TEST_F(Effects, EachIsSeenThenReturnsAndLeavesTheGamesRandomNumbersAlone) {
    using M = EffectManager;
    std::vector<Action> effects{
        [&] { fx->GetDefaultEffect()->SwitchEffect(piece->Object()); },
        [&] { fx->BombEffect(kHere, kGrey); },
        [&] { fx->BombBigEffect(kHere); },
        [&] { fx->CakeBurstEffect(kHere); },
        [&] { fx->BottleShine(kHere); },
        [&] { fx->CashItem1Effect(kHere, 0.1f); },
        [&] { fx->GetTwinLineEffect()->LineCEffect(kHere, ColorType::None, true); },
        [&] { fx->GetRainbowEffect()->SetInfo(ColorType::RED, fx->Object(), piece->Object(), 1, -2, -2); },
    };
    // An initializer list needs a single type, so the member functions are grouped by signature.
    // The number traced below follows this order: 0 to 7 are the lambdas, 8 to 23 these, 24 to 53
    // those with an index, 54 to 56 those with a colour.
    for (const auto play :
         {&M::BlockEffect, &M::ItemChangeEffect, &M::BonusItemChangeEffect, &M::SpiralEffect, &M::DonutEffect,
          &M::FoodArriveEffect, &M::JamEffect, &M::BottleEffect, &M::MagicColorEffect,
          &M::SmallTreeBurstEffect, &M::BigBrustEffect, &M::Bomb_LineBrustEffect, &M::RainbowBigBrustEffect,
          &M::SmokeEffect, &M::CashItemEffect, &M::CashItem2Effect}) {
        effects.push_back(std::bind_front(play, fx, kHere));
    }
    for (const auto play :
         {&M::TimeBombEffect, &M::WaferEffect, &M::BreadEffect, &M::LollyCageEffect, &M::IceCageEffect,
          &M::IceCreamEffect, &M::CakeEffect, &M::CrackerEffect, &M::S_TreeEffect, &M::SteleHideEffect}) {
        for (const int index : {-1, 2, 99}) effects.push_back(std::bind_front(play, fx, kHere, index));
    }
    for (const auto play : {&M::PieceEffect, &M::NormalRunes, &M::NormalRunes_1}) {
        effects.push_back(std::bind_front(play, fx, kHere, ColorType::ORANGE));
    }

    // A copy of the game's stream. If an effect drew from the original, the two would be out of
    // step and the draws at the end would differ.
    RandomStream untouched = Random::Game;
    for (size_t i = 0; i < effects.size(); ++i) {
        SCOPED_TRACE(i);
        effects[i]();
        engine.StepSeconds(0.2f);
        EXPECT_TRUE(IsAnythingDrawn());
        // An effect that stayed would make the next one count as drawn, so the test stops at the
        // first that does not return.
        ASSERT_TRUE(engine.StepUntil([this] { return Playing().empty(); }, 5));
    }
    EXPECT_EQ(Random::Game.Next(), untouched.Next());
}

TEST_F(Effects, ShardsComeFromThePiecesOwnColour) {
    const auto shown = [this](ColorType color) {
        fx->PieceEffect(kHere, color);
        std::vector<std::string> names;
        for (const ParticleSystem* system : SystemsOfNewest()) {
            names.push_back(system->m_Settings.sprites.at(system->m_FirstFrame)->name);
        }
        return names;
    };
    EXPECT_THAT(shown(ColorType::BLUE),
                ElementsAre("fx_halo_04", "fx_shard_04_0", "fx_shard_04_1", "fx_shard_04_2"));
    // Rnd and None both fall back to the red set. The earlier bursts may still be playing, which
    // does not matter because the newest is read.
    EXPECT_EQ(shown(ColorType::Rnd), shown(ColorType::RED));
    EXPECT_EQ(shown(ColorType::None), shown(ColorType::RED));
}

TEST_F(Effects, TheBigBlastTakesItsColoursInTurnAndKeepsItsOwnAlpha) {
    const Color colors[] = {EffectManager::GetColor(ColorType::RED),
                            EffectManager::GetColor(ColorType::BLUE)};
    // The colours come in with alpha 0, so a visible alpha below must be the effect's own. Systems
    // 0 and 2 take red and system 1 blue; more than two are needed to see the turn start over.
    fx->BombBigEffect(kHere, {colors[0].WithAlpha(0), colors[1].WithAlpha(0)});
    ASSERT_GT(SystemsOfNewest().size(), 2u);
    for (size_t i = 0; const ParticleSystem* system : SystemsOfNewest()) {
        EXPECT_EQ(system->m_Settings.color.WithAlpha(1), colors[i++ % 2]);
        EXPECT_GT(system->m_Settings.color.a, 0);
    }
}

TEST_F(Effects, TheBigBlastWithoutColoursIsAFireOfItsOwnEvenAfterATintedOne) {
    const auto hues = [this] {
        std::vector<Color> colors;
        for (const ParticleSystem* system : SystemsOfNewest()) colors.push_back(system->m_Settings.color);
        return colors;
    };
    fx->BombBigEffect(kHere);
    const std::vector<Color> own = hues();
    ASSERT_FALSE(own.empty());
    for (const Color color : own) EXPECT_NE(color.WithAlpha(1), kWhite);
    // Once the blast has returned, the next call can reuse it, so a colour left behind would show.
    ASSERT_TRUE(engine.StepUntil([this] { return Playing().empty(); }, 5));

    const Color blue = EffectManager::GetColor(ColorType::BLUE);
    fx->BombBigEffect(kHere, {blue});
    EXPECT_EQ(hues().front().WithAlpha(1), blue);
    ASSERT_TRUE(engine.StepUntil([this] { return Playing().empty(); }, 5));

    fx->BombBigEffect(kHere);
    EXPECT_EQ(hues(), own);
}

TEST_F(Effects, ADefaultBurstPlaysWhatItsBitsAskForAndIsWhiteWithoutAColour) {
    // Bit 0 asks for the powder and bit 1 for the flash, while the ring plays regardless: 3 gives
    // both, 2 the flash, 1 the powder, 0 the ring alone. Counting down puts the fullest burst
    // first, so a system left playing would show in a later pass.
    for (int bits = 3; bits >= 0; --bits) {
        ItemEffect* effect = fx->GetDefaultEffect();
        effect->DefaultBrustEffect({1, 2, 5}, bits ? ColorType::GREEN : ColorType::None, bits);
        // The z of 5 passed in is replaced by -1, while x and y are kept.
        EXPECT_EQ(effect->Object()->Position(), Vec3(1, 2, -1));
        EXPECT_TRUE(effect->Ring->IsPlaying());
        EXPECT_EQ(effect->Powder->IsPlaying(), bits == 1 || bits == 3);
        EXPECT_EQ(effect->Flash->IsPlaying(), bits >= 2);
        EXPECT_EQ(effect->Ring->m_Settings.color, bits ? Color::Hex(0x6DFF37) : kWhite);
        effect->Restore();
    }
}

TEST_F(Effects, AReusedBeamShowsNothingOfItsLastUse) {
    TwinLineEffect* effect = fx->GetTwinLineEffect();
    effect->LineXEffect(kHere, ColorType::RED);
    ASSERT_TRUE(engine.StepUntil([this] { return Playing().empty(); }, 1.05f));

    // It must be the same beam again, or the check below would say nothing about reuse.
    ASSERT_EQ(fx->GetTwinLineEffect(), effect);
    effect->LineCEffect(kHere, ColorType::None, false);
    EXPECT_FALSE(IsAnythingDrawn());
}

TEST_F(Effects, LightningIsKeptForItsTakerAndEndsWithItsSource) {
    const Ref<RainbowEffect> lightning = fx->GetRainbowEffect();
    engine.StepSeconds(0.08f);
    EXPECT_FALSE(IsAnythingDrawn());
    // The first effect has no ends yet, but it is already taken, so a second request must get
    // another one.
    EXPECT_NE(fx->GetRainbowEffect(), lightning.Get());

    lightning->SetInfo(ColorType::RED, piece->Object(), fx->Object(), 1, -2, -2);
    engine.StepSeconds(0.25f);
    const LineRenderer* line = lightning->m_Bolts[0].line;
    EXPECT_EQ(line->m_Points.front(), Vec2(1, 2));
    EXPECT_NEAR(line->m_EndColor.a, 0.5f, 0.04f);

    piece->Object()->SetActive(false);
    engine.Step();
    EXPECT_FALSE(lightning);
}

TEST_F(Effects, WhatHangsOnAPieceIsNotLeftInsideItWhenItGoes) {
    SceneObject* object = piece->Object();
    fx->SignEffect(piece, 0.5f);
    fx->ButterflyEffect(object, ColorType::RED);
    // At 0.4 s both hang on the piece; at 0.6 s the sign of 0.5 s has gone and the butterfly
    // remains.
    engine.StepSeconds(0.4f);
    EXPECT_EQ(object->Children().size(), 2u);
    engine.StepSeconds(0.2f);
    EXPECT_EQ(object->Children().size(), 1u);

    fx->SignEffect(piece, 0.5f);
    // Must empty the piece at once, without a step, of the new sign and of the butterfly still
    // there.
    object->SetActive(false);
    EXPECT_TRUE(object->Children().empty());
}

TEST_F(Effects, TheCrossBombSendsARocketEachWay) {
    fx->CashItem2Effect(kHere);
    engine.StepSeconds(0.5f);
    std::vector<Vec2> headings;
    // The rockets start at the origin, so a position is also a direction. Rounding removes small
    // deviations from the axis.
    for (const SceneObject* rocket : Playing())
        headings.push_back(glm::round(Normalized(rocket->Position())));
    EXPECT_THAT(headings, UnorderedElementsAre(Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)));
}

TEST(Bezier, RunsBetweenItsEndsAndBendsHalfwayToTheControlPoint) {
    const auto at = [](float t) { return Bezier::Bezier2({0, 0, 0}, {2, 4, 0}, {4, 0, 8}, t); };
    EXPECT_EQ(at(0), Vec3(0));
    // The weights at one half are 1/4, 1/2 and 1/4, so x is 2/2 + 4/4 = 2, y is 4/2 = 2 and z is
    // 8/4 = 2.
    EXPECT_EQ(at(0.5f), Vec3(2, 2, 2));
    EXPECT_EQ(at(1), Vec3(4, 0, 8));
}

}  // namespace
