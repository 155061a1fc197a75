/*
 * Drives the menu, the options, the game center, rating, sharing and the cheats the way a player
 * would, by tapping controls by name, and checks the outcome. Each test builds its own Visit and
 * reads back open windows, visible texts, stored progress, or what the visit's device and services
 * recorded. Where a test is about remembering, Relaunch is the dividing line: what is expected
 * after it must have been stored, not just held by the running app.
 */
#include <gmock/gmock.h>

#include "data/SecurityPlayerPrefs.h"
#include "data/Settings.h"
#include "engine/scene/Time.h"
#include "frame/Loading.h"
#include "frame/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "ui/Cheat.h"
#include "ui/MenuManager.h"
#include "ui/StageItemManager.h"
#include "windows/Visit.h"

using namespace std::chrono_literals;
using enum WindowIds;

namespace {

/// Among the lines of the menu, which has a "Shop" as the map does.
void Choose(Visit& visit, std::string_view line) {
    // A switch line or a refused one may leave the menu open, so "Menu" is tapped only when it is
    // folded.
    if (!MenuManager::Instance->isOpen) visit.Tap("Menu");
    visit.Click(MenuManager::Instance->Object()->Find(line));
    visit.Settle();
}

TEST(Menu, LeadsToItsWindowsAndFoldsIn) {
    const std::pair<const char*, WindowIds> lines[] = {{"Settings", option_window},
                                                       {"Shop", shop_window},
                                                       {"GameCenter", game_center_window},
                                                       {"Share", shar_window},
                                                       {"Quit", game_quit_window}};
    Visit visit;
    for (const auto& [line, window] : lines) {
        // Each line is tried first with input blocked, where only Quit may open its window.
        GameManager::Instance->IsTouch = false;
        Choose(visit, line);
        EXPECT_EQ(Visit::IsOpen(window), window == game_quit_window) << line << " while input is blocked";
        GameManager::Instance->IsTouch = true;
        // Quit is already open from the blocked try, so choosing it again is skipped.
        if (!Visit::IsOpen(window)) Choose(visit, line);
        EXPECT_TRUE(Visit::IsOpen(window)) << line;
        EXPECT_FALSE(MenuManager::Instance->isOpen);
        visit.Back();
        EXPECT_FALSE(Visit::IsOpen(window)) << line;
    }
}

TEST(Menu, TheBackKeyFoldsItInBeforeAskingToQuit) {
    Visit visit;
    visit.Tap("Menu");
    visit.Back();
    EXPECT_FALSE(Visit::Shown("Settings"));
    EXPECT_FALSE(Visit::IsOpen(game_quit_window));

    visit.Back();
    // The banner stands for the quit question here: the first Back only folded the menu, the
    // second brings it up.
    EXPECT_TRUE(visit.services.ads.IsShowing(AdFormat::BottomBanner));
    visit.Tap("KeepPlaying");
    EXPECT_FALSE(visit.services.ads.IsShowing(AdFormat::BottomBanner));
    EXPECT_FALSE(visit->WantsToQuit());

    // Back must ask again after "KeepPlaying", so declining once may not use the question up.
    visit.Back();
    visit.Tap("Quit");
    EXPECT_TRUE(visit->WantsToQuit());
}

TEST(Menu, SwitchesActAtOnceAndAreRemembered) {
    Visit visit;
    // Starts notifications as on, so that the tap below turns them off and "icon_bell_off" is the
    // right picture later.
    Progress().Set(&GameData::Notification, 1);
    for (const char* line : {"Music", "Effects", "Notifications"}) Choose(visit, line);
    EXPECT_FALSE(visit.device.audio.VolumeOf("intro_bgm"));

    visit.Relaunch();
    // Cleared after the relaunch, so that only sounds from the tap on "Menu" are counted; with
    // effects off there must be none.
    visit.device.audio.played.clear();
    visit.Tap("Menu");
    EXPECT_TRUE(visit.device.audio.played.empty());
    for (const char* picture : {"icon_music_off", "icon_sound_off", "icon_bell_off"})
        EXPECT_TRUE(Visit::Shown(picture)) << picture;

    Choose(visit, "Music");
    Choose(visit, "Effects");
    EXPECT_EQ(visit.device.audio.VolumeOf("intro_bgm"), 0.5f);
    // The one click belongs to the tap on "Effects", since the taps on "Menu" and "Music" came
    // while effects were still off.
    EXPECT_EQ(visit.device.audio.TimesPlayed("button_click"), 1);
}

TEST(Menu, MusicSwitchedOnInAStageIsTheStagesMusic) {
    Visit visit({.stage = 1});
    visit.Back();
    // The first tap switches the music off and the second on again, which has to pick a stage
    // track and not the map's "intro_bgm".
    visit.Tap("Music");
    visit.Tap("Music");
    EXPECT_THAT(std::string(SoundManager::Instance->CurrentBGM()), testing::StartsWith("play_bgm"));
}

TEST(Menu, ShowsTheShortCutOnlyInHotTime) {
    Visit visit;
    EXPECT_FALSE(Visit::Shown("HotTime"));
    // The visit starts outside hot time and an hour later is inside it; the relaunch starts the
    // app at the new time.
    visit.device.clock.Advance(1h);
    visit.Relaunch();
    visit.Tap("HotTime");
    EXPECT_TRUE(Visit::IsOpen(game_center_window));
}

TEST(Language, ASwitchReachesEveryOpenTextAndIsRemembered) {
    Visit visit;
    visit.Open(option_window);
    visit.Tap("Language");
    visit.Tap("de");
    EXPECT_TRUE(Visit::Says("Sprache"));
    // Each Back uncovers a screen that was already open during the switch: first the options, then
    // the map.
    visit.Back();
    EXPECT_TRUE(Visit::Says("Einstellungen"));
    visit.Back();
    // Localize runs after the switch, so the expected strings are in the new language too.
    EXPECT_TRUE(Visit::Says(Localize(TextId::PlayLevelFormat, 1)));
    EXPECT_TRUE(Visit::Says(Localize(TextId::Free)));

    visit.Relaunch();
    EXPECT_EQ(Tables().CurrentLanguage(), TableDataManager::Language::DE);
}

TEST(Options, OpensItsLinks) {
    Visit visit;
    visit.Open(option_window);
    for (const char* link : {"Support", "Privacy", "Terms"}) visit.Tap(link);
    const Settings::Links& links = Settings::Current().links;
    // ElementsAre checks count and order, so each tap must open exactly one link, in the order
    // tapped.
    EXPECT_THAT(visit.device.system.openedLinks,
                testing::ElementsAre("mailto:support@example.org?subject=%E2%98%85Kelvari%20Gem%20Saga%E2%98%"
                                     "85%20Support%20Mail&body=" +
                                         std::string(37, '-') + "%0A",
                                     links.privacyPolicy, links.termsOfService));
}

TEST(Options, HowToPlayClosesAfterItsLastPageAndStartsOver) {
    Visit visit;
    visit.Open(option_window);
    visit.Tap("HowToPlay");
    // The page texts are six consecutive TextIds from HowToMatch on. Five taps on "Next" turn
    // pages and the sixth closes the window.
    for (int page = 0; page < 6; ++page) {
        EXPECT_TRUE(Visit::Says(Localize(Offset(TextId::HowToMatch, page))));
        visit.Tap("Next");
    }
    visit.Tap("HowToPlay");
    EXPECT_TRUE(Visit::Says("1/6"));
}

TEST(Options, SavesAndLoadsAfterSigningIn) {
    Visit visit;
    visit.services.gameServices.acceptsSignIn = true;
    Progress().AddGold(321);
    visit.Open(option_window);
    visit.Tap("Save");
    visit.Tap("Ok");
    EXPECT_TRUE(Visit::Says(Localize(TextId::SaveDone)));
    visit.Tap("Ok");

    // Moves the running progress to 321 + 1000 = 1321, away from the save. Declining the load
    // keeps 1321, accepting it brings back 321.
    Progress().AddGold(1000);
    visit.Tap("Load");
    visit.Tap("Exit");
    EXPECT_EQ(Progress().MyGold, 1321);
    visit.Tap("Load");
    visit.Tap("Ok");
    EXPECT_EQ(Progress().MyGold, 321);
}

TEST(Options, ASignInThatFailsNeverLeavesTheSpinnerBehind) {
    // acceptsSignIn is left unset here, so the sign-in never succeeds. The spinner must go both
    // when the player leaves at once and when he waits.
    for (const bool leaves : {false, true}) {
        Visit visit;
        visit.Open(option_window);
        visit.Tap("Save");
        visit.Tap("Ok");
        EXPECT_TRUE(Loading::Instance->m_isShow);
        if (leaves) {
            visit.Back();
        } else {
            visit.StepSeconds(10);
        }
        EXPECT_FALSE(Loading::Instance->m_isShow);
        // Waiting allows a second sign-in attempt, while leaving ends it after the first.
        EXPECT_EQ(visit.services.gameServices.signIns, leaves ? 1 : 2);
    }
}

TEST(GameCenter, SignsInOnDemandAlsoAfterSigningOut) {
    Visit visit;
    visit.services.gameServices.acceptsSignIn = true;
    visit.Open(game_center_window);
    EXPECT_FALSE(Visit::Shown("SignOut"));
    visit.Tap("Leaderboards");
    EXPECT_EQ(visit.services.gameServices.leaderboardScreens, 1);

    visit.Tap("SignOut");
    EXPECT_FALSE(Visit::Shown("SignOut"));
    // Signed out again, the tap must sign in by itself before the achievements can show, and
    // "SignOut" returns as the sign of it.
    visit.Tap("Achievements");
    EXPECT_EQ(visit.services.gameServices.achievementScreens, 1);
    EXPECT_TRUE(Visit::Shown("SignOut"));
}

TEST(Rating, OnlyRatingIsRemembered) {
    for (const bool rates : {false, true}) {
        Visit visit;
        Progress().Set(&GameData::RateRecodeChk, false);
        visit.Open(rate_window);
        visit.Tap(rates ? "Rate" : "Exit", 2);
        // Either answer sets the flag for the running session, but after the relaunch it is still
        // set only if the player rated.
        EXPECT_TRUE(Progress().RateRecodeChk);
        EXPECT_EQ(visit.device.system.openedLinks.size(), rates ? 1 : 0);
        visit.Relaunch();
        EXPECT_EQ(Progress().RateRecodeChk, rates);
    }
}

TEST(Sharing, TakesItsIconOffTheMapForGood) {
    Visit visit;
    visit.Tap("ShareIcon");
    visit.Back();
    // Finding the icon a second time proves that backing out of the first offer left it on the
    // map.
    visit.Tap("ShareIcon");
    visit.Tap("Ok");
    EXPECT_FALSE(Visit::Shown("ShareIcon"));
    visit.Relaunch();
    EXPECT_FALSE(Visit::Shown("ShareIcon"));
}

TEST(Cheats, AreHiddenWithoutTheirSetting) {
    const Visit visit;
    EXPECT_FALSE(Visit::Shown("ShowCheats"));
    EXPECT_FALSE(Visit::Shown("Boom"));
}

TEST(Cheats, UnlockAndJumpToTheNumberInTheField) {
    Visit visit({.isCheatMode = true});
    // With no number entered yet, neither key may leave the map.
    visit.Tap("Start");
    visit.Tap("Previous");
    EXPECT_EQ(GameManager::Instance->GetGameState(), GAMESTATE::WorldMap);

    // The field drops the letter: "4x" gives 4, then 9 makes 49, Erase 4 and 2 makes 42.
    visit.Type("4x");
    for (const char* key : {"9", "Erase", "2", "Unlock", "Refresh map"}) visit.Tap(key);
    EXPECT_EQ(StageItemManager::Instance->NewestStage(), 42);

    // Next and Previous count from the stage last started, hence 42, 43, 42.
    for (const auto& [key, stage] : {std::pair{"Start", 42}, {"Next", 43}, {"Previous", 42}}) {
        visit.Tap(key);
        EXPECT_EQ(MatchManager::Instance->m_StageIndex, stage) << key;
        visit.Settle();
    }

    visit.Tap("Speed");
    EXPECT_EQ(Time::Scale(), 5);
    visit.Tap("Speed");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Cheats, BoomClearsTheBoardButNeedsTwoPlainPieces) {
    Visit visit({.stage = 1, .isCheatMode = true});
    MatchManager& match = *MatchManager::Instance;
    for (int blast = 0; blast < 2; ++blast) {
        const int score = match.GameScore;
        visit.Tap("Boom", 2);
        // Each blast has to settle and hand input back before the next one, or the second score
        // could not be compared.
        ASSERT_TRUE(visit.StepUntil([&] { return match.AcceptsInput(); }, 60));
        EXPECT_GT(match.GameScore, score);
    }

    // Every cell but the first gets a donut, which leaves at most one plain piece. Boom must then
    // do nothing, so the match still accepts input right after the call.
    for (Board* board : std::span(match.m_ListBoard).subspan(1))
        board->GenItem(ItemType::Donut, ColorType::None);
    visit->Root()->GetComponentInChildren<Cheat>()->Boom();
    EXPECT_TRUE(match.AcceptsInput());
}

}  // namespace
