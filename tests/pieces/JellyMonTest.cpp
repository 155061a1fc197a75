/*
 * Checks the life of a jelly monster: it eats pieces matched with it, is picked up when full,
 * flies to a tapped cell and bursts the square around it, or bursts where it stands when overfed.
 * The tests share a fixture with a red and a blue monster in the top corners; each may add pieces
 * before it starts the arena. Feeding goes straight to the monster's counter, so most tests need
 * no matches to fill it. Taps then drive the launch, and the result is read from the struck cells,
 * the touch state and the static flag that marks a monster in flight.
 */
#include "pieces/items/JellyMon.h"

#include "engine/motion/SpriteAnimation.h"
#include "engine/scene/Time.h"
#include "support/Arena.h"

namespace {

// The square around the target covers columns and rows 3 to 5, so a launch there reaches neither
// monster's corner.
constexpr Cell kFirst{0, 0}, kSecond{8, 0}, kTarget{4, 4};

class JellyMonster : public testing::Test {
protected:
    // Only prepares the stage; the board exists once a test calls arena.Start(), so further pieces
    // have to be put in before that.
    JellyMonster() {
        arena.Put(kFirst, ItemType::JellyMon, ColorType::RED);
        arena.Put(kSecond, ItemType::JellyMon, ColorType::BLUE);
        arena.LayWafers();
    }

    // The cast is unchecked, so the cell must hold a jelly monster at the time of the call.
    static JellyMon& Monster(Cell cell) { return static_cast<JellyMon&>(*Game::At(cell).m_item); }
    // Adds one to the counter per piece without any match, and without calling FullCheck().
    static void Feed(Cell cell, int pieces) {
        for (int i = 0; i < pieces; ++i) Monster(cell).EatCount();
    }
    static bool IsAiming() { return Game::Match().m_TouchState == TouchState::JellyMonDrop; }
    static float Depth(Cell cell) { return Monster(cell).Object()->Position().z; }
    static float CellDepth(Cell cell) { return Game::At(cell).GetBoardPos().z; }
    // Expects a monster with an empty counter. The first tap picks it up, the second sends it off,
    // and the call returns after the field has settled.
    static void Launch(Game& game, Cell from) {
        Feed(from, JellyMon::MaxEatCnt);
        game.Tap(from);
        game.Tap(kTarget);
        game.Settle();
    }

    Arena arena;
};

TEST_F(JellyMonster, EatsWhatIsMatchedWithItAndStays) {
    arena.Put({1, 0}, ItemType::Normal, ColorType::RED);
    arena.Put({3, 0}, ItemType::Normal, ColorType::RED);
    Game& game = arena.Start();
    // Moving the red from {3, 0} to {2, 0} lines it up with the red at {1, 0} and the monster at
    // {0, 0}. The monster counts the two others and is not used up itself.
    game.Play({3, 0}, {2, 0});
    ASSERT_EQ(Game::KindAt(kFirst), ItemType::JellyMon);
    EXPECT_EQ(Monster(kFirst).m_EatCnt, 2);
    EXPECT_EQ(Game::Count(ItemType::Normal), 0);
}

TEST_F(JellyMonster, IsPickedUpOnlyWhenFullAndPutDownByATapOnAFullMonster) {
    Game& game = arena.Start();
    // One piece short of full, the tap must do nothing; the next piece makes the difference.
    Feed(kFirst, JellyMon::MaxEatCnt - 1);
    game.Tap(kFirst);
    EXPECT_FALSE(IsAiming());

    Feed(kFirst, 1);
    game.Tap(kFirst);
    EXPECT_TRUE(IsAiming());
    game.Tap(kSecond);
    game.Drag(kTarget, {5, 4});
    EXPECT_TRUE(IsAiming()) << "neither a hungry monster nor a drag is a target";
    game.Tap(kFirst);
    EXPECT_FALSE(IsAiming());
    // Putting the monster down must not count as a launch.
    EXPECT_FALSE(JellyMon::JellyMon_Fly);
}

TEST_F(JellyMonster, ALaunchBurstsTheSquareAroundItsTargetWhateverTheOtherMonstersDo) {
    Game& game = arena.Start();
    Feed(kFirst, JellyMon::MaxEatCnt);
    game.Tap(kFirst);
    game.Tap(kTarget);
    // Waits until the monster is on its way, so that the newcomer and the overfed second monster
    // both interfere during the flight.
    game.StepSeconds(0.2f);
    Game::At({6, 0}).GenItem(ItemType::JellyMon, ColorType::GREEN);
    Feed(kSecond, JellyMon::BurstEatCnt);
    game.Settle();

    EXPECT_THAT(Arena::Struck(),
                testing::ElementsAre(".........", ".........", ".........", "...###...", "...###...",
                                     "...###...", ".........", ".........", "........."));
    EXPECT_EQ(Monster(kFirst).m_EatCnt, 0);
    // The second monster had enough to burst but did not: its counter is untouched and only the
    // target's square was struck.
    EXPECT_EQ(Monster(kSecond).m_EatCnt, JellyMon::BurstEatCnt);
    EXPECT_FALSE(IsAiming());
}

TEST_F(JellyMonster, OverfedItBurstsWhereItStandsEvenAsTheGroundGoesAndAnotherAppears) {
    Game& game = arena.Start();
    // Feeds past the bursting point, then removes the piece below and adds a third monster before
    // any frame runs.
    Feed(kFirst, JellyMon::BurstEatCnt + 2);
    Game::At({0, 1}).ItemDestroy();
    Game::At({6, 0}).GenItem(ItemType::JellyMon, ColorType::GREEN);
    // Counted after the newcomer appeared, so the burst has to bring three down to two.
    const int monsters = Game::Count(ItemType::JellyMon);
    game.Settle();

    EXPECT_EQ(Game::Count(ItemType::JellyMon), monsters - 1);
    EXPECT_EQ(Game::KindAt({6, 0}), ItemType::JellyMon);
    // The square around {0, 0} is cut off by the field's edges, leaving two cells in row 1. An
    // untouched row 2 shows that the monster did not fall before it burst.
    EXPECT_EQ(Arena::Struck()[1], "##.......");
    EXPECT_EQ(Arena::Struck()[2], ".........");
    EXPECT_FALSE(JellyMon::JellyMon_Fly);
}

TEST_F(JellyMonster, WhileOneIsInTheAirAFullOneKeepsStillAfterItsShow) {
    Game& game = arena.Start();
    JellyMon& waiting = Monster(kSecond);
    Feed(kSecond, JellyMon::MaxEatCnt);
    waiting.FullCheck();
    ASSERT_TRUE(waiting.SpriteAnim->IsPlaying());

    Feed(kFirst, JellyMon::MaxEatCnt);
    game.Tap(kFirst);
    game.Tap(kTarget);
    // The show plays at 8 frames a second, so its length is the number of frames divided by 8; the
    // extra 0.1 allows for whole steps.
    const float show = static_cast<float>(waiting.List_FullFrameInfo[0].size()) / 8;
    ASSERT_TRUE(game.StepUntil([&] { return !waiting.SpriteAnim->IsPlaying(); }, show + 0.1f));
    // Watches every step of the rest of the flight, since a show that restarted briefly would be
    // missed by a check at the end.
    while (JellyMon::JellyMon_Fly) {
        game.Step();
        ASSERT_FALSE(waiting.SpriteAnim->IsPlaying());
    }
}

TEST_F(JellyMonster, EatsAtItsOwnPaceUntilItHasBeenFullAndAtThePaceOfBeingFullFromThenOn) {
    Game& game = arena.Start();
    JellyMon& monster = Monster(kFirst);
    const float ownPace = monster.SpriteAnim->m_FramesPerSecond;
    // Plays the eating animation and measures it in whole steps, hence the tolerance of two steps
    // below.
    const auto eatingSeconds = [&] {
        monster.Animation_play();
        float seconds = 0;
        for (; monster.SpriteAnim->IsPlaying(); seconds += Time::kStep) game.Step();
        return seconds;
    };
    const auto framesAt = [&](float pace) {
        // Colours count from 1 here and the lists from 0.
        const SpriteList& frames = monster.List_FrameInfo[static_cast<int>(monster.m_Color) - 1];
        return static_cast<float>(frames.size()) / pace;
    };
    constexpr float kFullPace = 8;
    // If both paces were equal, the last expectation could not tell them apart.
    ASSERT_NE(ownPace, kFullPace);

    EXPECT_NEAR(eatingSeconds(), framesAt(ownPace), 2 * Time::kStep);
    Feed(kFirst, JellyMon::MaxEatCnt);
    monster.FullCheck();
    Launch(game, kFirst);
    ASSERT_EQ(monster.m_EatCnt, 0);
    EXPECT_NEAR(eatingSeconds(), framesAt(kFullPace), 2 * Time::kStep);
}

TEST_F(JellyMonster, AfterALaunchItStaysOneNearerThanItsCellUntilItFallsAndFallsInTheFieldsPlane) {
    Game& game = arena.Start();
    // Launches twice, because an offset added anew each time would leave the monster two nearer
    // after the second.
    for (int launch = 0; launch < 2; ++launch) {
        Launch(game, kFirst);
        EXPECT_FLOAT_EQ(Depth(kFirst), CellDepth(kFirst) - 1) << launch;
    }
    game.Tap(kSecond);
    EXPECT_FALSE(IsAiming()) << "a tap on a hungry monster beside it still reaches that one";

    constexpr Cell kBelow{kFirst.x, kFirst.y + 1};
    // Clears the piece below and bursts the cell, so that the monster has somewhere to fall.
    Game::At(kBelow).ItemDestroy();
    Game::At(kBelow).Brust();
    const SceneObject* monster = Monster(kFirst).Object();
    const float top = monster->Position().y;
    // The condition runs at each step, so it also checks the depth all through the fall, from the
    // first change in height.
    ASSERT_TRUE(game.StepUntil([&] {
        if (monster->Position().y != top) {
            EXPECT_FLOAT_EQ(monster->Position().z, CellDepth(kBelow));
        }
        return Game::KindAt(kBelow) == ItemType::JellyMon && Game::Match().AcceptsInput();
    }));
    EXPECT_FLOAT_EQ(Depth(kBelow), CellDepth(kBelow));
}

TEST_F(JellyMonster, ALaunchEndsWithItsStage) {
    Game& game = arena.Start();
    Feed(kFirst, JellyMon::MaxEatCnt);
    game.Tap(kFirst);
    game.Tap(kTarget);
    ASSERT_TRUE(JellyMon::JellyMon_Fly);
    // The flight flag is static and would outlive the board, so starting a stage in mid-flight has
    // to clear it. Three seconds later the target's row is still unstruck.
    Game::Match().StartGame(std::make_unique<Stage>(arena.stage));
    game.StepSeconds(3);
    EXPECT_FALSE(JellyMon::JellyMon_Fly);
    EXPECT_EQ(Arena::Struck()[kTarget.y], ".........");
}

}  // namespace
