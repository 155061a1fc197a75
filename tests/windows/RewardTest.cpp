/*
 * Plays the reward offers through the windows and checks what they add to the saved progress:
 * coins, boosters and moves. A test builds a Visit, sets up the tables or progress it needs, then
 * opens windows and taps controls by name, and at last reads the progress or the shown labels.
 * Tables are replaced after the Visit is built and before the window or box that uses them
 * appears. The offers of a video share one test, fed from a list, while the helpers lead up to a
 * pack, a chest or a flying box. Many taps are doubled, to show that a second one neither pays nor
 * charges again.
 */
#include <fmt/format.h>

#include "data/SecurityPlayerPrefs.h"
#include "engine/widgets/Collider.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UISprite.h"
#include "match/MatchManager.h"
#include "ui/CountUp.h"
#include "ui/RewardBox.h"
#include "ui/WorldMapUI.h"
#include "windows/DailyRewardWindow.h"
#include "windows/GameContinueWindow.h"
#include "windows/ItemBuyWindow.h"
#include "windows/SpecialGiftWindow.h"
#include "windows/Visit.h"

using namespace std::chrono_literals;
using enum WindowIds;

namespace {

int Gold() {
    return Progress().MyGold;
}

// Adds up the three kinds, for tests where the kind that is won does not matter or is not known
// beforehand.
int Boosters() {
    return Progress().MyItemCnt[0] + Progress().MyItemCnt[1] + Progress().MyItemCnt[2];
}

void OfferPack(Visit& visit, CashItem booster) {
    WindowManager::instance->Open<ItemBuyWindow>(item_buy_window)->SetItem(booster);
    visit.Settle();
}

// Needs enough stars for a claim beforehand. The tap opens the chest but gives nothing yet; the
// booster comes with the claim.
void OpenChest(Visit& visit) {
    visit.Open(collect_star_popup);
    visit.Tap("Box");
}

/// Arms the box for certain, with this one row, to come after a second.
void ArmBox(const FreeBox& row) {
    // A lone row is chosen even when its rate1 is left at 0, as in GivesBoostersAndMoves, because
    // RowFor falls back to the last row when no row has weight.
    Tables().m_FreeBoxlist = {row};
    RewardBox& box = *MatchManager::Instance->RewardBox;
    box.Percentage = 100;
    // Equal ends of the range leave no chance in the delay. The fields are set before ReStart, so
    // that the new flight begins with them.
    box.m_StartDelayTiemMin = box.m_StartDelayTiemMax = 1;
    box.ReStart();
}

// Nine seconds cover the delay of one second and find the box in the air: it is still shown after
// 21 seconds, as FliesOnceFromStageTwentyThreeOn checks. The tap catches it.
void CatchBox(Visit& visit, const FreeBox& row) {
    ArmBox(row);
    visit.StepSeconds(9);
    visit.Tap("Gift");
}

// Pays 20 coins plainly and 60 after a watched video, so the sum tells which of the two was given.
const FreeBox kCoinBox{.type = 0, .kind = "gold_02", .reward = 20, .rate1 = 1, .earn = 60};

// Every offer of a video

struct Offer {
    // Stands in the logged event and also names the test case.
    const char* placement;
    int stage;
    /// Leads up to the control that starts the video.
    void (*approach)(Visit&);
    const char* control;
    // What a watched video adds to the counts taken after the approach, so anything the approach
    // itself pays is left out.
    int coins, boosters;
};

const Offer kOffers[] = {
    {"WorldMap", 0, [](Visit& visit) { visit.Tap("FreeCoins"); }, "Ok", 100, 0},
    {"Shop", 0, [](Visit& visit) { visit.Open(shop_window), visit.Tap("Free"); }, "Ok", 100, 0},
    {"ShopOut", 0,
     [](Visit& visit) {
         // Set so that leaving the shop brings up the offer of 150 coins, whose Ok then starts the
         // video.
         Progress().ShopCloseAD = true;
         visit.Open(shop_window);
         visit.Back();
     },
     "Ok", 150, 0},
    {"DailyReward", 0,
     [](Visit& visit) {
         // The two amounts differ on purpose: the video is expected to add the gold, 70, and not
         // the reward, 500.
         Tables().m_DailyReward = {{.type = 0, .reward = 500, .gold = 70}};
         visit.Open(daily_reward_window);
     },
     "Video", 70, 0},
    {"CashItemPlus1", 25, [](Visit& visit) { OfferPack(visit, CashItem::Bomb); }, "Video", 0, 1},
    {"RewardBox", 25, [](Visit& visit) { CatchBox(visit, kCoinBox); }, "Video", 60, 0},
    {"ContinueCoins", 25,
     [](Visit& visit) {
         visit.Open<GameContinueWindow>(game_continue_window)->SetUI(GameContinueType::MovePlus_Item1, 2);
         visit.Tap("FreeReward");
     },
     "Ok", 100, 0},
};

class VideoOffer : public testing::TestWithParam<Offer> {};

// Runs each offer through the three ways a video can end. Nothing may be paid before the end, and
// a video that is cut short pays nothing at all.
TEST_P(VideoOffer, PaysOnceForAWatchedVideoAndNothingOtherwise) {
    const Offer& offer = GetParam();
    for (const Video video : {Video::Watched, Video::WatchedInBackground, Video::CutShort}) {
        SCOPED_TRACE(static_cast<int>(video));
        Visit visit({.stage = offer.stage});
        Tables().m_FreeRewardlist = {{.type = 0, .reward = 100}};
        offer.approach(visit);
        const int gold = Gold(), boosters = Boosters();

        // The second tap must not start a second video, and Back must neither pay nor spoil the
        // reward while the video is running.
        visit.Tap(offer.control, 2);
        visit.Back();
        EXPECT_EQ(Gold(), gold) << "paid before the video ended";
        visit.EndVideo(video);

        EXPECT_EQ(visit.services.ads.TimesShown(AdFormat::Rewarded), 1);
        // The stage is padded to five digits, so stage 25 is looked up as Stage_00025.
        EXPECT_EQ(visit.CountEvents(fmt::format("AD {}=Stage_{:05}", offer.placement, offer.stage)), 2);
        EXPECT_TRUE(GameManager::Instance->IsTouch);
        // Relaunching before the counts are read shows that the grant was saved and is not paid
        // again at the next start. For the Shop row the gold grows by 100 after either watched
        // video and by 0 after one cut short.
        visit.Relaunch();
        const int times = video == Video::CutShort ? 0 : 1;
        EXPECT_EQ(Gold(), gold + times * offer.coins);
        EXPECT_EQ(Boosters(), boosters + times * offer.boosters);
    }
}

// GoogleTest accepts letters and digits in these names and wants each name once, so a new
// placement has to keep to that.
INSTANTIATE_TEST_SUITE_P(Rewards, VideoOffer, testing::ValuesIn(kOffers),
                         [](const auto& info) { return info.param.placement; });

// The free reward

TEST(FreeReward, SaysSoWhenThereIsNoVideo) {
    Visit visit({.hasVideos = false});
    visit.Tap("FreeCoins");
    EXPECT_TRUE(Visit::Says(Localize(TextId::NoVideoReady)));
    visit.Tap("Ok");
    EXPECT_EQ(Gold(), 0);
}

// The rest is shared between buttons: a video taken with the map's FreeCoins also silences Free in
// the shop.
TEST(FreeReward, RestsForTwoMinutesOnEveryButton) {
    Visit visit;
    visit.Tap("FreeCoins");
    visit.Tap("Ok");
    visit.EndVideo();
    visit.device.clock.Advance(57'500ms);
    visit.Step();
    EXPECT_TRUE(Visit::Says("01:00"));

    visit.Tap("FreeCoins");
    EXPECT_FALSE(Visit::IsOpen(one_button_window));
    visit.Open(shop_window);
    visit.Tap("Free");
    EXPECT_FALSE(Visit::IsOpen(one_button_window));

    visit.device.clock.Advance(60s);
    // The shop is still open from before, so this tap shows that its button wakes up without the
    // window being opened again.
    visit.Tap("Free");
    EXPECT_TRUE(Visit::IsOpen(one_button_window));
}

// The row's kind 3 has to reach the Lightning count, with the same amount that the dialog shows
// and no coins beside it.
TEST(FreeReward, ABoosterRowGivesWhatItsDialogShows) {
    Visit visit;
    Tables().m_FreeRewardlist = {{.type = 1, .kind = 3, .reward = 2}};
    const int before = Progress().BoosterCount(CashItem::Lightning);
    visit.Tap("FreeCoins");
    visit.Tap("Ok");
    visit.EndVideo();
    EXPECT_TRUE(Visit::Says("+2"));
    visit.Back(2);
    EXPECT_EQ(Progress().BoosterCount(CashItem::Lightning), before + 2);
    EXPECT_EQ(Gold(), 0);
}

// The count from 1,000 to 1,100 is a replay of the last grant and changes no gold. It runs when
// the button becomes ready in the open window and again when the window opens with the button
// ready, but not while the button rests.
TEST(FreeReward, TheContinueWindowCountsItsCoinsThroughTheLastGrantWheneverTheButtonIsReady) {
    constexpr int kGrant = 100;
    Visit visit({.stage = 25});
    Tables().m_FreeRewardlist = {{.type = 0, .reward = kGrant}};
    Progress().MyGold = 1000;
    // Two steps leave the count under way, where Settle would let it run to its end.
    const auto openContinue = [&] {
        auto* window = WindowManager::instance->Open<GameContinueWindow>(game_continue_window);
        window->SetUI(GameContinueType::MovePlus_Item1, 2);
        visit.Step(2);
        return window->m_nowgold;
    };
    // std::stoi stops at the first character that is not a digit, so a grouped text such as
    // "1,100" reads as 1 and fails. A running count has to be written without the comma, such as
    // 1050, and be below the total.
    const auto isCountingFrom = [&](UILabel* label, int start) {
        const int shown = std::stoi(label->Text());
        return shown >= start && shown < Gold();
    };

    // This label is read again after the window was closed and reopened, so the window object has
    // to survive Close.
    UILabel* coins = openContinue();
    visit.Settle();
    EXPECT_EQ(coins->Text(), "1,000") << "nothing granted yet";
    visit.Tap("FreeReward");
    visit.Tap("Ok");
    visit.EndVideo();
    EXPECT_EQ(Gold(), 1000 + kGrant);
    visit.Settle();
    EXPECT_EQ(coins->Text(), "1,100");

    WindowManager::instance->Close(game_continue_window);
    openContinue();
    EXPECT_EQ(coins->Text(), "1,100") << "still resting";
    // The window stays open while the rest runs out, so the count must start by itself.
    visit.device.clock.Advance(121s);
    visit.Step(2);
    EXPECT_TRUE(isCountingFrom(coins, 1000)) << coins->Text();
    visit.Settle();
    EXPECT_EQ(coins->Text(), "1,100");

    WindowManager::instance->Close(game_continue_window);
    openContinue();
    EXPECT_TRUE(isCountingFrom(coins, 1000)) << coins->Text();
    visit.Settle();
    EXPECT_EQ(coins->Text(), "1,100");
    EXPECT_TRUE(GameManager::Instance->IsTouch);
}

TEST(Rewards, EmptyTablesHideTheirOffers) {
    Visit visit({.stage = 25});
    Tables().m_FreeRewardlist.clear();
    // The prices of the booster packs begin at row 4, so keeping four rows removes just those.
    Tables().m_buyprice.resize(4);
    Tables().m_DailyReward.clear();

    visit.Open(shop_window);
    EXPECT_FALSE(Visit::Shown("Free"));
    OfferPack(visit, CashItem::Hammer);
    EXPECT_FALSE(Visit::Shown("Buy"));
    visit.Open(daily_reward_window);
    EXPECT_FALSE(Visit::Shown("Video"));
    EXPECT_EQ(Gold(), 0);
}

TEST(CoinCount, StepsGrowWithTheAmountAndEndOnTheTotal) {
    // The amounts lie at the edges of the bands: 99 starts with 20 but 100 with 50, and 5000 still
    // starts with 200 while 5001 starts with 1,000.
    const std::pair<int, const char*> firstSteps[] = {{99, "20"},        {100, "50"},     {500, "200"},
                                                      {5000, "200"},     {5001, "1,000"}, {50000, "10,000"},
                                                      {500000, "50,000"}};
    Visit visit;
    UILabel* label = WorldMapUI::instance->MyGold;
    for (const auto& [amount, firstStep] : firstSteps) {
        Progress().MyGold = amount;
        // The label is read right after this call, so the routine has to show its first step at
        // once and not a frame later. The text is enlarged to 40 while it counts and returns to 30
        // at the end.
        WorldMapUI::instance->StartRoutine(CountCoins(label, amount, true));
        EXPECT_EQ(label->Text(), firstStep);
        EXPECT_EQ(label->m_Style.size, 40);
        visit.Settle();
        EXPECT_EQ(label->Text(), GroupDigits(amount));
        EXPECT_EQ(label->m_Style.size, 30);
    }
}

// The daily reward

TEST(DailyReward, PaysOnceADayAndOnceMoreInHotTime) {
    Visit visit({.hasNetworkTime = true});
    // Lets the time pass, starts the program again and tells whether that paid. The window has to
    // open exactly when gold was added.
    const auto launchPays = [&](std::chrono::hours later) {
        const int before = Gold();
        visit.device.clock.Advance(later);
        visit.Relaunch();
        EXPECT_EQ(Visit::IsOpen(daily_reward_window), Gold() > before);
        return Gold() > before;
    };
    ASSERT_TRUE(Visit::IsOpen(daily_reward_window));
    EXPECT_GT(Gold(), 0);
    // The first launch is at 9, so the advances of 0, 1, 1 and 14 hours lead to 9, 10, 11 and then
    // 25, which is 1 on the next day.
    EXPECT_FALSE(launchPays(0h)) << "at 9, after ending the program with the window open";
    EXPECT_TRUE(launchPays(1h)) << "at 10, in hot time";
    EXPECT_FALSE(launchPays(1h)) << "at 11";
    EXPECT_TRUE(launchPays(14h)) << "at 1 the next day";
}

TEST(DailyReward, BoosterRowsGiveCoinsUpToStageThirty) {
    struct Case {
        int cleared, type, coins, bombs;
    };
    // The reward of 1 and the gold of 70 tell which field was paid. A booster row gives 70 coins
    // at 30 cleared stages and one bomb at 31; a coin row at 31 gives its reward, and type 2 gives
    // neither.
    for (const Case& test : {Case{30, 1, 70, 0}, Case{31, 1, 0, 1}, Case{31, 0, 1, 0}, Case{31, 2, 0, 0}}) {
        Visit visit({.cleared = test.cleared});
        Tables().m_DailyReward = {{.type = test.type, .reward = 1, .gold = 70}};
        const int bombs = Progress().BoosterCount(CashItem::Bomb);
        visit.Open(daily_reward_window);
        visit.Back();
        EXPECT_EQ(Gold(), test.coins);
        EXPECT_EQ(Progress().BoosterCount(CashItem::Bomb), bombs + test.bombs);
    }
}

TEST(DailyReward, CoinPicturesHaveTheirOwnSizeBesideAVideoAndAFixedOneWithout) {
    struct Case {
        int cleared;
        bool hasVideos;
        Vec2 plain, doubled;
    };
    const Vec2 gold02(120, 110), gold04(172, 128);
    // The second case alone differs: with no stage cleared and no video, the plain picture is 100
    // by 100, though its sprite is still gold_02. At 31 cleared stages the lack of videos changes
    // nothing.
    for (const Case& test : {Case{0, true, gold02, gold04}, Case{0, false, Vec2(100), gold04},
                             Case{31, true, gold02, gold04}, Case{31, false, gold02, gold04}}) {
        SCOPED_TRACE(testing::Message() << test.cleared << " cleared, videos " << test.hasVideos);
        Visit visit({.cleared = test.cleared, .hasVideos = test.hasVideos});
        Tables().m_DailyReward = {{.type = 0, .reward = 40, .gold = 70}};
        auto* window = visit.Open<DailyRewardWindow>(daily_reward_window);
        EXPECT_EQ(window->m_dailyRewardSpr->SpriteName(), "gold_02");
        EXPECT_EQ(window->m_dailyRewardSpr->m_Size, test.plain);
        EXPECT_EQ(window->m_dailyRewardSpr2->m_Size, test.doubled);
    }
}

TEST(DailyReward, OffersItsVideoWhenOneArrivesAndOnlyOnce) {
    Visit visit({.hasVideos = false});
    visit.Open(daily_reward_window);
    // Opening the window has already paid, and the visit began without gold, so this is the plain
    // amount. The video adds the same again.
    const int plain = Gold();
    EXPECT_FALSE(Visit::Shown("Video"));

    // The video arrives while the window is open, and the button has to appear without reopening
    // it.
    visit.ServeVideos();
    visit.Tap("Video");
    visit.EndVideo();
    EXPECT_FALSE(Visit::Shown("Video"));
    visit.Tap("Ok");
    EXPECT_EQ(Gold(), 2 * plain);
}

// The star chest and the gold box

TEST(StarChest, AClaimTakesTheThresholdAndKeepsTheSurplus) {
    Visit visit({.hasVideos = false});
    // The thresholds rise by 5 a level, up to 60 at level 12, and level 20 still asks for 60. Two
    // stars more than needed are set, so 2 must remain, and the doubled Ok must not claim twice.
    for (const auto& [level, threshold] : {std::pair{1, 5}, {2, 10}, {12, 60}, {20, 60}}) {
        Progress().MyCollectStarIndex = level;
        Progress().MyCollectStar = threshold + 2;
        const int boosters = Boosters();
        OpenChest(visit);
        visit.Tap("Ok", 2);
        EXPECT_EQ(Progress().MyCollectStar, 2);
        EXPECT_EQ(Progress().MyCollectStarIndex, level + 1);
        EXPECT_EQ(Boosters(), boosters + 1);
    }
}

TEST(StarChest, OpensWithItsClaimAndOffersTheVideoOnlyOnceTheChestIsOpen) {
    for (const bool hasVideos : {true, false}) {
        SCOPED_TRACE(hasVideos);
        Visit visit({.hasVideos = hasVideos});
        Progress().Set(&GameData::MyCollectStar, 10);
        visit.Open(collect_star_popup);
        EXPECT_TRUE(Visit::Shown("Claim"));
        EXPECT_FALSE(Visit::Shown("Video"));
        EXPECT_EQ(Visit::Shown("NoVideo") != nullptr, !hasVideos);

        visit.Tap("Box");
        EXPECT_EQ(Visit::Shown("Video") != nullptr, hasVideos);
        const int boosters = Boosters();
        // In an open chest the claim is called Claim beside the video and Ok when there is none.
        visit.Tap(hasVideos ? "Claim" : "Ok");
        EXPECT_EQ(Boosters(), boosters + 1);

        // The ten stars suffice for a second claim, this time without a tap on the box first.
        visit.Open(collect_star_popup);
        visit.Tap("Claim");
        EXPECT_EQ(Boosters(), boosters + 2) << "claimed before the chest was opened";
    }
}

/// The left and right ends of the star chest's shown buttons, in the window's units from its middle.
std::pair<float, float> ChestButtonsSpan() {
    const SceneObject* row =
        WindowManager::instance->GetWindow(collect_star_popup)->Object()->Find("Buttons");
    // The buttons are placed relative to their row, so their positions count from the window's
    // middle only while the row stands at 0.
    EXPECT_EQ(row->LocalPosition().x, 0);
    // Both ends start beyond any real position, on the wrong sides, so that the first shown button
    // replaces them. Hidden buttons are skipped, as they take no part in the layout.
    float left = 1e6f, right = -1e6f;
    for (const SceneObject* button : row->Children()) {
        if (!button->IsActive()) continue;
        const float half = button->GetComponent<Collider>()->m_Size.x / 2;
        left = std::min(left, button->LocalPosition().x - half);
        right = std::max(right, button->LocalPosition().x + half);
    }
    return {left, right};
}

TEST(StarChest, ALoneButtonStandsInTheMiddleAndAPairKeepsItsPlaces) {
    const float kPairLeft = -252, kPairRight = 252;
    for (const bool hasVideos : {true, false}) {
        SCOPED_TRACE(hasVideos);
        Visit visit({.hasVideos = hasVideos});
        Progress().Set(&GameData::MyCollectStar, 10);
        visit.Open(collect_star_popup);
        const auto [left, right] = ChestButtonsSpan();
        // The ends cancel out when the buttons lie evenly about the middle. Before the chest is
        // opened, a visit with videos shows the claim alone, from -104 to 104, while one without
        // shows the claim beside NoVideo.
        EXPECT_NEAR(left + right, 0, 0.5f);
        if (hasVideos) {
            EXPECT_NEAR(right - left, 208, 0.5f) << "the claim alone";
        } else {
            EXPECT_NEAR(left, kPairLeft, 0.5f);
            EXPECT_NEAR(right, kPairRight, 0.5f);
        }

        visit.Tap("Box");
        const auto [openLeft, openRight] = ChestButtonsSpan();
        EXPECT_NEAR(openLeft, kPairLeft, 0.5f);
        EXPECT_NEAR(openRight, kPairRight, 0.5f);
    }
}

TEST(StarChest, ThePrizeAndItsVideoWaitForTheClaim) {
    for (const Video video : {Video::Watched, Video::WatchedInBackground, Video::CutShort}) {
        Visit visit;
        Progress().Set(&GameData::MyCollectStar, 15);
        OpenChest(visit);
        // Opening the chest draws the prize and stores it, so its kind can be read before it is
        // claimed.
        const auto prize = static_cast<CashItem>(SecurityPlayerPrefs::GetInt("rewardItem", -1));
        const int count = Progress().BoosterCount(prize);
        visit.Tap("Video", 2);
        visit.EndVideo(video);
        visit.Back();

        visit.Relaunch();
        // Neither the video nor leaving the window grants the prize. It waits across the relaunch
        // until it is claimed.
        EXPECT_EQ(Progress().BoosterCount(prize), count);
        visit.Open(collect_star_popup);
        // After a cut video the chest has to be opened again and gives one booster. After a
        // watched one it comes back with Ok at once and gives two.
        if (video == Video::CutShort) visit.Tap("Box");
        visit.Tap(video == Video::CutShort ? "Claim" : "Ok");
        EXPECT_EQ(Progress().BoosterCount(prize), count + (video == Video::CutShort ? 1 : 2));

        // The next prize may be of another kind, so the sum of all kinds is compared.
        const int boosters = Boosters();
        OpenChest(visit);
        visit.Tap("Claim");
        EXPECT_EQ(Boosters(), boosters + 1) << "the next prize is plain again";
    }
}

TEST(GoldBox, PaysOnceAndTheMapShowsIt) {
    Visit visit;
    auto* gift = visit.Open<SpecialGiftWindow>(special_gift_window);
    gift->Gold = 1500;
    gift->GiftGodeSetting();
    // The window writes the amount without a comma, while the map's label groups it as 1,500.
    EXPECT_TRUE(Visit::Says("+1500"));
    visit.Tap("Ok", 2);
    EXPECT_EQ(Gold(), 1500);
    EXPECT_EQ(WorldMapUI::instance->MyGold->Text(), "1,500");
}

// Booster packs and the shop

TEST(BoosterPack, TheExactPriceBuysFourOnce) {
    Visit visit({.stage = 25});
    for (const CashItem booster : {CashItem::Hammer, CashItem::Bomb, CashItem::Lightning}) {
        const int price = Tables().m_buyprice[4 + static_cast<int>(booster)].buyprice;
        // With 0 left the gold is just the price. With the price left there is enough for a second
        // pack, so the doubled tap would show up as eight boosters and no gold if it bought twice.
        for (const int left : {0, price}) {
            const int count = Progress().BoosterCount(booster);
            Progress().MyGold = price + left;
            OfferPack(visit, booster);
            visit.Tap("Buy", 2);
            EXPECT_EQ(Gold(), left);
            EXPECT_EQ(Progress().BoosterCount(booster), count + 4);
        }
        // Two purchases were made for this booster, one for each value of left.
        EXPECT_EQ(visit.CountEvents(fmt::format("Stage Stage_00025:UseGold={}", price)), 2);
    }
    EXPECT_EQ(MatchManager::Instance->m_TouchState, TouchState::Switching);
}

TEST(BoosterPack, ACoinShortLeadsToTheShopAndTheBoardStaysBlockedUntilItCloses) {
    Visit visit({.stage = 25, .hasVideos = false});
    // Sets the gold one coin below the price and keeps the same number, to show later that the
    // failed purchase took nothing.
    const int gold = Progress().MyGold = Tables().m_buyprice[4].buyprice - 1;
    const int boosters = Boosters();
    OfferPack(visit, CashItem::Hammer);
    EXPECT_FALSE(Visit::Shown("Video"));
    visit.Tap("Buy");

    EXPECT_TRUE(Visit::IsOpen(shop_window));
    EXPECT_FALSE(Visit::IsOpen(item_buy_window));
    // The pack's window has given way to the shop, and the board must not be freed between the
    // two.
    EXPECT_EQ(MatchManager::Instance->m_TouchState, TouchState::NotTouch);
    visit.Back();
    EXPECT_EQ(MatchManager::Instance->m_TouchState, TouchState::Switching);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Boosters(), boosters);
}

TEST(Shop, OnlyTheFirstVisitAfterTheDailyRewardEndsWithAnOffer) {
    Visit visit({.hasNetworkTime = true});
    // The daily reward opens at launch when there is network time. Its window is closed first, and
    // the gold is noted after it has paid.
    visit.Back();
    const int gold = Gold();
    visit.Tap("Shop");
    visit.Tap("Exit");
    EXPECT_TRUE(Visit::Says("+150"));
    // Back turns the offer down: no video starts, and the gold stays as it was.
    visit.Back();
    EXPECT_FALSE(visit.IsVideoShowing());

    visit.Tap("Shop");
    visit.Tap("Exit");
    EXPECT_EQ(WindowManager::instance->TopWindow(), nullptr);
    EXPECT_EQ(Gold(), gold);
}

// The reward box

TEST(RewardBox, RowsAreChosenByWeight) {
    const std::vector<FreeBox> rows = {
        {.index = 0, .rate1 = 5}, {.index = 1, .rate1 = 0}, {.index = 2, .rate1 = 5}};
    // The weights add up to 10. Draws 0 to 4 fall to row 0 and draws 5 to 9 to row 2, while row 1
    // with weight 0 is passed over.
    for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(RewardBox::RowFor(rows, draw).index, draw < 5 ? 0 : 2);
    const std::vector<FreeBox> weightless = {{.index = 0}, {.index = 1}};
    EXPECT_EQ(RewardBox::RowFor(weightless, 0).index, 1);
}

TEST(RewardBox, FliesOnceFromStageTwentyThreeOn) {
    // Stage 22 is the last without a box and stage 23 the first with one, though both are armed
    // alike.
    for (const int stage : {22, 23}) {
        Visit visit({.stage = stage});
        ArmBox(kCoinBox);
        visit.StepSeconds(21);
        EXPECT_EQ(Visit::Shown("Gift") != nullptr, stage == 23);
        visit.StepSeconds(2);
        // StepUntil gives false when the box does not come back while it waits, which shows that
        // the box flies once.
        EXPECT_FALSE(visit.StepUntil([] { return Visit::Shown("Gift") != nullptr; }));
        EXPECT_EQ(visit.CountEvents("AD RewardBox_Validate=Stage_00023"), stage == 23 ? 1 : 0);
    }
}

TEST(RewardBox, WaitsForTheBoardToRest) {
    Visit visit({.stage = 23});
    ArmBox(kCoinBox);
    {
        // The hold ends with this block. Five seconds are well past the delay of one second, so it
        // is the hold that keeps the box away; one more second after the release is enough for it
        // to come.
        const TurnHold hold = MatchManager::Instance->HoldTurn();
        visit.StepSeconds(5);
        EXPECT_FALSE(Visit::Shown("Gift"));
    }
    visit.StepSeconds(1);
    EXPECT_TRUE(Visit::Shown("Gift"));
}

// The total of 20 shows both that the cut video paid nothing and that the second box did not take
// over the 60 of the first one's video.
TEST(RewardBox, ThePlainRewardStaysPlainAfterAVideoWasCutShort) {
    Visit visit({.stage = 23});
    CatchBox(visit, kCoinBox);
    visit.Tap("Video");
    visit.EndVideo(Video::CutShort);
    CatchBox(visit, kCoinBox);
    visit.Back();
    visit.Tap("Ok");
    EXPECT_EQ(Gold(), 20);
}

TEST(RewardBox, GivesBoostersAndMoves) {
    Visit visit({.stage = 23});
    const int bombs = Progress().BoosterCount(CashItem::Bomb);
    // Type 1 gives boosters, and without the video the reward of 1 counts, not the earn of 2. Type
    // 2 below gives moves, and after the video its earn of 3 is added to the limit.
    CatchBox(visit, {.type = 1, .kind = "item_02", .reward = 1, .earn = 2});
    visit.Tap("Ok");
    visit.Tap("Ok");
    EXPECT_EQ(Progress().BoosterCount(CashItem::Bomb), bombs + 1);

    const int moves = MatchManager::Instance->m_CSD->limit_Move;
    CatchBox(visit, {.type = 2, .kind = "moves_plus", .reward = 1, .earn = 3});
    visit.Tap("Video");
    visit.EndVideo();
    visit.Back(2);
    visit.Settle();
    EXPECT_EQ(MatchManager::Instance->m_CSD->limit_Move, moves + 3);
}

TEST(RewardBox, IsGoneAfterATapWithoutAVideo) {
    Visit visit({.stage = 23, .hasVideos = false});
    CatchBox(visit, kCoinBox);
    // CatchBox has already tapped the box, so the message must be up at once. Closing it pays
    // nothing, not even the plain 20 coins.
    EXPECT_TRUE(Visit::Says(Localize(TextId::NoVideoReady)));
    visit.Back();
    EXPECT_FALSE(Visit::Shown("Gift"));
    EXPECT_EQ(Gold(), 0);
}

}  // namespace
