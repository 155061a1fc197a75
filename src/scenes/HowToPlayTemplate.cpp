/*
 * Builds a paged tutorial window whose boards animate themselves. BuildHowToPlay walks a table of
 * pages, each a text with no, one or two demos, and hands the finished page nodes to
 * GameinfoWindow in table order. BuildDemo turns letter rows into sprites and writes the whole
 * swap, burst and reward into a single Animator clip that LoopPlayer replays. The time constants
 * are shared by pieces, reward and finger, which is what keeps them in step.
 */
#include <fmt/format.h>

#include <cctype>

#include "engine/draw/ParticleSystem.h"
#include "scenes/PrizeKit.h"
#include "scenes/WindowTemplates.h"
#include "ui/widgets/Decorations.h"
#include "windows/GameinfoWindow.h"
#include "windows/WindowManager.h"

using namespace Kit;

namespace {

/// A small board on which a finger makes one swap, over and over.
struct Demo {
    /// A letter of "rygbpo" is that gem and '@' a rainbow. Capitals and rainbows burst after the swap.
    std::vector<std::string_view> rows;
    /// Column and row.
    Vec2 from, to;
    /// The piece that the swap leaves at `to`.
    std::string_view made;
};

// Seconds within one loop, in ascending order. Several tracks use the same constant as a key, so
// moving one shifts pieces, finger and reward together.
constexpr float kSwapStart = 0.8f, kSwapEnd = 1.15f, kBurstStart = 1.35f, kBurstEnd = 1.6f, kMadeEnd = 2,
                kDemoTime = 3.6f;

// The digit is the letter's place in kColors plus one, ignoring case: 'b' and 'B' are at index 3
// and give item_04. Letters outside the list are not caught: npos + 1 wraps to 0 and gives
// item_00.
std::string PieceSprite(char letter) {
    constexpr std::string_view kColors = "rygbpo";
    return letter == '@' ? "item_rainbow"
                         : fmt::format("item_0{}", kColors.find(static_cast<char>(std::tolower(letter))) + 1);
}

void BuildDemo(SceneObject* parent, float cell, const Demo& demo) {
    SceneObject* board = Node(parent, "Demo");
    auto* player = board->AddComponent<LoopPlayer>();
    player->animator = board->AddComponent<Animator>();
    player->PlayTime = kDemoTime;
    AnimationState& clip = player->animator->AddState("page", kDemoTime);

    // Rows must not be empty, as the first one sets the width. Halving the last index centres the
    // board, and the negative y factor puts row 0 on top: on a 5 by 4 board with 86 unit cells,
    // index (2, 1) lands at (0, 43).
    const Vec2 last(demo.rows[0].size() - 1, demo.rows.size() - 1);
    const auto place = [&](Vec2 index) { return (index - last / 2.0f) * Vec2(cell, -cell); };
    const Vec2 from = place(demo.from), to = place(demo.to);

    for (size_t y = 0; y < demo.rows.size(); ++y) {
        for (size_t x = 0; x < demo.rows[y].size(); ++x) {
            const Vec2 home = place(Vec2(x, y));
            const char letter = demo.rows[y][x];
            Picture(board, "white", home, Vec2(cell))->m_Color =
                kWhite.WithAlpha((x + y) % 2 == 0 ? 0.14f : 0.06f);
            UISprite* piece = GoalPicture(board, PieceSprite(letter), home, cell);
            // Exact comparison works because `from`, `to` and `home` all come out of `place` with
            // whole indices. Pieces outside the swap get a track that stays at home.
            const Vec2 landing = home == from ? to : home == to ? from : home;
            clip.Position(piece->Object(), {{kSwapStart, home}, {kSwapEnd, landing, Ease::InOutQuad}});
            if (std::islower(letter)) {
                clip.Alpha(piece, {{0, 1}, {kSwapStart / 2, 0.55f}});
            } else {
                // Bursting pieces grow in again at the start of the clip, since they ended the
                // last round at scale 0. The sparkles sit at `landing`, because the burst follows
                // the swap.
                clip.Scale(
                        piece->Object(),
                        {{0, 0}, {0.25f, 1, Ease::OutBack}, {kBurstStart, 1}, {kBurstEnd, 0, Ease::InBack}})
                    .At(kBurstEnd, Bind(Sparkles(board, landing, cell * 0.7f, 5), &ParticleSystem::Play));
            }
        }
    }

    if (!demo.made.empty()) {
        SceneObject* made = Node(board, "Made", to);
        Halo(made, {}, cell * 2.6f);
        Icon(made, demo.made, {}, cell * 1.35f, "Board");
        // Runs after Halo and Icon so that it finds their renderers, and lifts them above the
        // board's pieces.
        for (Renderer* part : made->GetComponentsInChildren<Renderer>())
            part->m_SortingOrder = kGoalPictureOrder + 1;
        // Shrinks to 0 just as the clip ends, so the restart shows no jump.
        clip.Scale(made, {{kBurstEnd, 0},
                          {kMadeEnd, 1, Ease::OutBack},
                          {kDemoTime - 0.2f, 1},
                          {kDemoTime, 0, Ease::InBack}});
    }

    // Offset from a piece to the centre of the finger picture, which puts its top edge near the
    // middle of the piece.
    const Vec2 tip = Vec2(0.22f, -0.56f) * cell;
    UISprite* finger = Picture(board, "finger", {}, Vec2(1, 1.2f) * cell);
    finger->m_SortingOrder = kAboveText;
    clip.Position(finger->Object(), {{0, from + tip * 2.0f},
                                     {0.5f, from + tip, Ease::OutQuad},
                                     {kSwapStart, from + tip},
                                     {kSwapEnd, to + tip, Ease::InOutQuad}})
        .Alpha(finger, {{0, 0}, {0.3f, 1}, {kSwapEnd, 1}, {kBurstStart, 0}});
}

void BuildGoalsPicture(SceneObject* picture) {
    MovesBadge(picture, {-166, 92}, "12");

    SceneObject* tray = Picture(picture, "goal_slot", {78, 92}, {310, 116})->Object();
    float x = -96;
    for (const char* goal : {"item_01", "panel_bread_01", "item_donut"}) {
        GoalPicture(tray, goal, {x, 4}, 80);
        UISprite* tick = Icon(tray, "tick", {x + 22, -22}, 54);
        tick->m_SortingOrder = kAboveText;
        // Grows with x, giving 0.38, 0.7 and 1.02 from left to right.
        PopIn(tick->Object(), 0.7f + x / 300);
        x += 96;
    }

    Spotlight(picture, {0, -74}, 220);
    for (const float side : {-1.0f, 1.0f, 0.0f}) {
        SceneObject* star =
            Icon(picture, "star_big", {side * 128, side == 0 ? -70 : -92}, side == 0 ? 150 : 120)->Object();
        star->SetLocalRotation(side * -14);
        PopIn(star, 1.5f + side / 5);
    }
}

void BuildHowToPlay(SceneObject& root) {
    // Boards show the state before the swap. In the first one, 'R' at column 2, row 1 trades
    // places with the 'g' below it, and "bRgRp" becomes three reds in a row. The colour number in
    // `made` has to match the bursting letters by hand.
    const std::pair<TextId, std::vector<Demo>> pages[] = {
        {TextId::HowToMatch, {{{"ygbpo", "gbRyb", "bRgRp", "pyobg"}, {2, 1}, {2, 2}}}},
        {TextId::HowToLines,
         {{{"obgy", "gypo", "ybRg", "RRgR", "poby", "bgyp"}, {2, 2}, {2, 3}, "item_line_y_01"},
          {{"grbg", "ypor", "pBBy", "rBgB", "oyrp", "gpoy"}, {3, 3}, {2, 3}, "item_butterfly_04"}}},
        {TextId::HowToBombs,
         {{{"rpyb", "yGpo", "bGry", "pbGG", "oGyr", "yrbp"}, {1, 4}, {1, 3}, "item_bomb_03"},
          {{"grgy", "yPob", "PgPy", "bPro", "oPyg", "rybp"}, {1, 1}, {1, 2}, "item_line_c_05"}}},
        {TextId::HowToRainbow, {{{"gbpro", "rpYgb", "YYbYY", "bgrop"}, {2, 1}, {2, 2}, "item_rainbow"}}},
        {TextId::HowToCombine, {{{"GBPRO", "RY@GB", "OP@YR", "BGROP"}, {2, 1}, {2, 2}}}},
        {TextId::HowToGoals, {}},
    };

    // Must be on the root before WindowFrame, because WindowMotion looks up the root's IAniWindow.
    auto* window = root.AddComponent<GameinfoWindow>();
    SceneObject* body = WindowFrame(root, {.size = {590, 820},
                                           .title = TextId::HowToPlay,
                                           .onExit = Bind(window, &GameinfoWindow::ExitClick)})
                            .body;
    constexpr Vec2 kPictureAt{0, 136};

    for (const auto& [text, demos] : pages) {
        SceneObject* page = Node(body, "Page");
        SceneObject* picture = Node(page, "Picture", kPictureAt);
        // Two demos share the width, so cells shrink to 56: four columns take 224 of a plate's 254
        // units. A single five-column board takes 430 of 514 at 86.
        if (demos.size() == 2) {
            BuildDemo(Picture(picture, "plate", {-130, 0}, {254, 392})->Object(), 56, demos[0]);
            BuildDemo(Picture(picture, "plate", {130, 0}, {254, 392})->Object(), 56, demos[1]);
        } else {
            Picture(picture, "plate", {}, {514, 392});
            demos.empty() ? BuildGoalsPicture(picture) : BuildDemo(picture, 86, demos[0]);
        }
        Label(page, text, {0, -156}, OnCream(30, {490, 166}).Wrapped());
        window->m_infoPage.push_back(page);
    }

    SceneObject* pill = Picture(body, "pill", {-176, -308}, {130, 56})->Object();
    window->m_nowPageLabel = Label(pill, "", {}, Outlined(30, {100, 46}));
    // The empty sound name makes BareButton leave out the SoundPlayer.
    TextButton(body, "Next", {88, -310}, Bind(window, &GameinfoWindow::NextPage),
               {.size = {320, 104}, .text = TextId::Next, .sound = ""});
}

}  // namespace

void RegisterHowToPlay(WindowManager& windows) {
    windows.Register(WindowIds::game_info_window, BuildHowToPlay);
}
