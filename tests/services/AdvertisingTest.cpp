/*
 * Runs the app against a scripted ad network and checks who is called back, when, and what happens
 * to time and music meanwhile. Launch has to come first, since the requests go through
 * AdManager::instance. The Request methods count their answers in calls, while videoEnds counts
 * finished videos with or without a reward. The tests then drive the network by hand with
 * EarnReward, Close or Finish.
 */
#include <gmock/gmock.h>

#include "engine/scene/Time.h"
#include "services/AdManager.h"
#include "services/AdMob_Manager.h"
#include "support/AppSession.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

class Advertising : public testing::Test {
protected:
    void Launch(bool isServing = true) {
        // Set before the launch because ads are loaded while the app starts.
        network.isServing = isServing;
        AppSession::StoreProgress(3);
        app.Launch();
        app.StepSeconds(3);
        AdManager::ShowRewardEndCall.Subscribe(AdManager::instance, [this] { ++videoEnds; });
    }

    void RequestVideo() {
        AdManager::instance->ShowRewardedVideo("WorldMap", [this] { ++calls; });
    }
    void RequestInterstitial(bool isNotCheck = false) {
        AdManager::instance->ShowInterstitial([this] { ++calls; }, isNotCheck);
    }
    float MusicVolume() const { return app.device.audio.VolumeOf("intro_bgm").value(); }

    AppSession app;
    // Refers into app, so app has to be declared above it.
    ScriptedAds& network = app.services.ads;
    int calls = 0, videoEnds = 0;
};

TEST_F(Advertising, AWatchedVideoPaysOnceAndFreezesTheGameFromTheRewardToItsEnd) {
    Launch();
    const float volume = MusicVolume();
    ASSERT_GT(volume, 0);
    RequestVideo();
    app.Step();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Time::Scale(), 1);

    // The reward is reported twice but may be paid once. Time stops here and not at the request,
    // since the scale was still 1 after a frame with the video up.
    network.EarnReward();
    network.EarnReward();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(MusicVolume(), 0);
    EXPECT_TRUE(AdManager::instance->IsShowAd());

    network.Close();
    app.Step();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(MusicVolume(), volume);
    EXPECT_EQ(videoEnds, 1);
    EXPECT_FALSE(AdManager::instance->IsShowAd());
    EXPECT_TRUE(AdManager::instance->IsAdRewardedReady());
    EXPECT_THAT(app.services.analytics.events,
                ElementsAre("AD WorldMap=Stage_00000", "AD WorldMap=Stage_00000"));
    EXPECT_THAT(app.services.analytics.revenue, ElementsAre("admob_sdk 0.0125 USD"));
    EXPECT_TRUE(network.options.isMuted);
}

TEST_F(Advertising, AVideoThatIsUnavailableOrCutShortEndsWithoutItsReward) {
    Launch(false);
    // The network serves only from now on, so nothing has been loaded yet. The first request ends
    // at once, and the one after the next frame finds a video.
    network.isServing = true;
    RequestVideo();
    EXPECT_EQ(videoEnds, 1);

    app.Step();
    RequestVideo();
    ASSERT_TRUE(network.IsShowing(AdFormat::Rewarded));
    network.Finish(ScriptedAds::Ending::CutShort);
    EXPECT_EQ(videoEnds, 2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Advertising, ResultsWaitUntilTheGameIsInTheForegroundAgain) {
    Launch();
    RequestVideo();
    app.SetBackground(true);
    network.Finish();
    app.StepSeconds(1);
    // Both counts are summed, so neither may have moved. They must then arrive with the return to
    // the foreground itself, without another frame.
    EXPECT_EQ(calls + videoEnds, 0);
    app.SetBackground(false);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(videoEnds, 1);
}

TEST_F(Advertising, ASecondRequestLeavesTheVideoOnTheScreenAlone) {
    Launch();
    RequestVideo();
    RequestVideo();
    // Passed without a callback, so calls can rise only through the two video requests.
    AdManager::instance->ShowInterstitial();
    app.Step(2);
    network.Finish();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(videoEnds, 1);
    EXPECT_EQ(network.TimesShown(AdFormat::Interstitial), 0);
}

TEST_F(Advertising, InterstitialsKeepTheirCoolDownUnlessToldNotTo) {
    Launch();
    const struct {
        // Time since the previous request, not since the start. A request 60 seconds after an ad
        // is still refused and one 61 seconds after is granted, while isNotCheck shows an ad with
        // no wait at all.
        std::chrono::seconds later;
        bool isNotCheck, shows;
    } requests[] = {
        {0s, false, true}, {60s, false, false}, {0s, true, true}, {61s, false, true}, {1s, false, false}};

    for (const auto& request : requests) {
        app.device.clock.Advance(request.later);
        RequestInterstitial(request.isNotCheck);
        EXPECT_EQ(network.IsShowing(AdFormat::Interstitial), request.shows);
        EXPECT_EQ(Time::Scale(), request.shows ? 0 : 1);
        // A refused request is answered at once, a granted one only after the ad is closed. Either
        // way there is one answer, and the exchange below resets the count for the next row.
        EXPECT_EQ(calls, request.shows ? 0 : 1);
        network.Close();
        app.Step();
        EXPECT_EQ(std::exchange(calls, 0), 1);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(Advertising, AnInterstitialRequestIsAnsweredWithNothingLoadedAndWithNoProvider) {
    Launch(false);
    RequestInterstitial();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Time::Scale(), 1);

    // The next launch finds no provider at all. The count of calls runs on from 1, so the expected
    // 2 means one more answer.
    app.services.clients = {};
    Launch();
    RequestInterstitial();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(AdManager::instance->AdMob_Height(), 0);
}

TEST_F(Advertising, AnotherProviderShowsWhatThePreferredOneLacks) {
    Launch(false);
    ScriptedAds second;
    second.isServing = true;
    AdManager* ads = AdManager::instance;
    ads->AdManagers.push_back(ads->Object()->AddComponent<AdMob_Manager>(&second, nullptr));
    // Loads again so that the provider just added gets a video. The first one still serves
    // nothing, which leaves the request to the second.
    ads->LoadRewardedVideo();
    app.Step();

    RequestVideo();
    second.Finish();
    EXPECT_EQ(calls, 1);
}

TEST_F(Advertising, BannersStartHiddenAndAreMeasuredInInterfaceUnits) {
    app.device.display.shape.size = {1280, 2272};
    // On this screen two pixels make one interface unit, so a banner of 100 pixels measures 50.
    network.topBannerPixels = 100;
    Launch();
    EXPECT_FLOAT_EQ(AdManager::instance->AdMob_Height(), 50);
    EXPECT_FALSE(network.IsShowing(AdFormat::TopBanner));
    AdManager::instance->Banner_Top_Show();
    EXPECT_TRUE(network.IsShowing(AdFormat::TopBanner));
    // Once the banner is destroyed, asking to show it must bring nothing back.
    AdManager::instance->BannerDestory();
    AdManager::instance->Banner_Top_Show();
    EXPECT_FALSE(network.IsShowing(AdFormat::TopBanner));
}

}  // namespace
