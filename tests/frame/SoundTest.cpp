/*
 * Plays effects and music through a SoundManager and reads from the headless audio device what
 * sounds, how loud and how often it was started. VolumeOf is empty for a clip that is not
 * sounding, which differs from a volume of 0. The fixture limits the manager to two sources, so
 * that a few clips fill it.
 */
#include <gtest/gtest.h>

#include "engine/scene/Time.h"
#include "frame/SoundManager.h"
#include "support/TestEngine.h"

namespace {

class Sound : public testing::Test {
protected:
    Sound() {
        test.Load([this](SceneObject& root) {
            sound = root.AddComponent<SoundManager>();
            sound->m_maxSound = 2;
            sound->m_soundList = test.device.resources.List("Sound");
        });
    }

    TestEngine test;
    HeadlessAudio& audio = test.device.audio;
    SoundManager* sound = nullptr;
};

// The second call in a frame is dropped, and the next frame allows the clip again. With the time
// scale at 0 this cannot be measured in game time.
TEST_F(Sound, AClipStartsOnceAFrameAlsoWhileTimeStandsStill) {
    Time::SetScale(0);
    for (int frame = 1; frame <= 2; ++frame) {
        test.Step();
        PlaySound("bomb");
        PlaySound("bomb");
        EXPECT_EQ(audio.TimesPlayed("bomb"), frame);
    }
}

// Bomb and line take both sources, so coin is dropped. The loop still gets a source beyond the
// limit.
TEST_F(Sound, AFullPoolDropsEffectsButGrowsForALoop) {
    for (const char* clip : {"bomb", "line", "coin"}) PlaySound(clip);
    sound->PlayEffect("timebomb_ticking", true);
    EXPECT_FALSE(audio.VolumeOf("coin"));
    EXPECT_TRUE(audio.VolumeOf("timebomb_ticking"));
}

// The music takes over the source that coin has left. Stopping coin afterwards must go by the clip
// that is sounding there now.
TEST_F(Sound, StoppingAFinishedClipLeavesItsSourcesNextUserAlone) {
    PlaySound("coin");
    ASSERT_TRUE(test.StepUntil([&] { return !audio.VolumeOf("coin"); }));
    sound->PlayBGM("intro_bgm", true, false);
    sound->StopEffect("coin");
    EXPECT_TRUE(audio.VolumeOf("intro_bgm"));
}

TEST_F(Sound, MusicFadesOverAndIsNotRestarted) {
    sound->PlayBGM("intro_bgm");
    test.StepSeconds(1);
    sound->PlayBGM("intro_bgm");
    sound->PlayBGM("play_bgm1");
    // A quarter of a second in, the old music is fading from 0.5 and the new one has not started,
    // so the two do not overlap.
    test.StepSeconds(0.25f);
    EXPECT_LT(audio.VolumeOf("intro_bgm").value(), 0.4f);
    EXPECT_FALSE(audio.VolumeOf("play_bgm1"));
    test.StepSeconds(1);
    EXPECT_EQ(audio.VolumeOf("play_bgm1"), 0.5f);
    EXPECT_FALSE(audio.VolumeOf("intro_bgm"));
    EXPECT_EQ(audio.TimesPlayed("intro_bgm"), 1);

    // The volume set here scales the music's own level, so 1 brings back 0.5 and not full
    // loudness. At 0 the clip keeps sounding silently.
    sound->SetBGMVolum(0);
    EXPECT_EQ(audio.VolumeOf("play_bgm1"), 0);
    sound->SetBGMVolum(1);
    EXPECT_EQ(audio.VolumeOf("play_bgm1"), 0.5f);
}

TEST_F(Sound, TheLastRequestWinsHoweverSoonItComes) {
    // The growing gap between requests puts them at different points of a fade, from the same
    // frame to well after its end. Whatever state they hit, the outcome depends on the last
    // request alone.
    for (int steps = 0; steps < 70; steps += 3) {
        sound->PlayBGM("intro_bgm", true, false);
        sound->PlayBGM("play_bgm1");
        test.Step(steps);
        sound->StopBGM(true);
        test.Step(steps);
        sound->PlayBGM("intro_bgm");
        test.StepSeconds(1.2f);
        EXPECT_EQ(audio.VolumeOf("intro_bgm"), 0.5f) << steps;
        EXPECT_FALSE(audio.VolumeOf("play_bgm1")) << steps;

        sound->PlayBGM("clear_bgm");
        test.Step(steps);
        sound->StopBGM(false);
        test.StepSeconds(1.2f);
        EXPECT_FALSE(audio.VolumeOf("intro_bgm") || audio.VolumeOf("clear_bgm")) << steps;
    }
}

TEST_F(Sound, SwitchedOffNothingStarts) {
    sound->isBGM = sound->isEffect = false;
    sound->PlayBGM("intro_bgm");
    PlaySound("bomb");
    test.StepSeconds(1);
    EXPECT_TRUE(audio.played.empty());
}

}  // namespace
