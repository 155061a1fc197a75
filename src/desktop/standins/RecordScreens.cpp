/*
 * Turns the local records into two scrolling lists laid over the game. Each opener makes a Row for
 * every line, with its text already localized, and OpenScreen sets the rows in a window that the
 * exit button or the back key destroys. The rows are a snapshot: a record that changes while the
 * screen is open shows only when it is opened again.
 */
#include "desktop/standins/RecordScreens.h"

#include "data/Settings.h"
#include "data/TableDataManager.h"
#include "desktop/standins/SystemScreen.h"
#include "engine/widgets/UIPanel.h"
#include "engine/widgets/UIScrollView.h"
#include "frame/GameManager.h"
#include "scenes/Kit.h"

using namespace Kit;

namespace {

// With rows 96 high, this leaves a gap of 8 between them.
constexpr float kRowPitch = 104;
constexpr Vec2 kRowSize{480, 96};
/// The half row at the end shows that the list goes on.
constexpr float kMostRowsInView = 6.5f;
constexpr Color kEarnedInk = Color::Hex(0x1c6a12);

// The icon is only a view, so it must point to text that outlives the row, such as the literals
// used below.
struct Row {
    std::string_view icon;
    std::string title, detail;
    bool isEarned;
};

void BuildRow(SceneObject* node, const Row& row) {
    Picture(node, "card", {}, kRowSize);
    Picture(node, row.isEarned ? "round_gold" : "round_grey", {-188, 0}, Vec2(72));
    Icon(node, row.icon, {-188, 2}, 44);
    Label(node, row.title, {40, 17}, OnCream(27, {360, 36}).Aligned(TextAlign::Left));
    Label(node, row.detail, {40, -17},
          OnCream(23, {360, 30}).Aligned(TextAlign::Left).Colored(row.isEarned ? kEarnedInk : kSoftInk));
}

void BuildList(SceneObject* view, float height, const std::vector<Row>& rows) {
    const Vec2 size(kRowSize.x + 8, height);
    // One above the nearest panel, so that the list with its own clipping lies over the window's
    // frame.
    const int depth = view->GetComponentInParent<UIPanel>()->m_Depth + 1;
    view->AddComponent<UIPanel>(depth)->m_Clip = Rect::Around({}, size);
    view->AddComponent<Collider>(size);
    auto* scroll = view->AddComponent<UIScrollView>();
    scroll->m_Content = Node(view, "Content");
    // What does not fit is what can be scrolled: 10 rows take 1040, of which 676 are in view,
    // leaving 364. When all rows fit, the height equals theirs and the result is 0.
    scroll->m_MaxScroll = static_cast<float>(rows.size()) * kRowPitch - height;

    // Positions are centres measured from the middle of the list, with y pointing up. Three rows
    // make a height of 312 and lie at 104, 0 and -104, so the first slot touches the upper edge.
    float y = (height - kRowPitch) / 2;
    for (const Row& row : rows) {
        BuildRow(Node(scroll->m_Content, "Row", {0, y}), row);
        y -= kRowPitch;
    }
}

void OpenScreen(TextId title, const std::vector<Row>& rows) {
    SystemScreen::Lay("Records", SystemScreen::Layer::Records, [&](SceneObject& root) {
        // The root is captured by reference, which holds because the close is used only by the
        // back key's component and the window, both part of that root.
        const Action close = [&root] { root.Destroy(); };
        root.AddComponent<SystemScreen>(close);
        Dim(&root, kNight);

        // Up to six rows the list is as high as its content, so three rows give 312. From seven on
        // it stays at 676, and the window adds 180 for what surrounds the list.
        const float listHeight = std::min(static_cast<float>(rows.size()), kMostRowsInView) * kRowPitch;
        const Vec2 size(570, listHeight + 180);
        SceneObject* frame = Node(&root, "Frame");
        const Kit::Window window = WindowFrame(*frame, {.size = size, .title = title, .onExit = close});
        // This must come before BuildList, which derives its depth from the panel above it. The
        // Records layer has depth 710, so the frame gets 711.
        frame->GetComponent<UIPanel>()->m_Depth = root.GetComponent<UIPanel>()->m_Depth + 1;

        BuildList(Node(window.body, "List", {0, 14}), listHeight, rows);
        Label(window.body, TextId::ServicesLocalNote, {0, 66 - size.y / 2},
              OnCream(20, {470, 52}).Wrapped().Colored(kSoftInk));
    });
}

}  // namespace

void OpenAchievementScreen(const std::set<std::string>& unlocked) {
    struct Family {
        int type;
        TextId text;
        const std::vector<std::string>& ids;
    };
    const Settings::Achievements& ids = Settings::Current().achievements;
    const Family families[] = {{AchivementType::StageClear, TextId::AchievementStageFormat, ids.stages},
                               {AchivementType::Stars, TextId::AchievementStarsFormat, ids.stars},
                               {AchivementType::Combo, TextId::AchievementComboFormat, ids.combos},
                               {AchivementType::ClearScore, TextId::AchievementScoreFormat, ids.scores}};

    std::vector<Row> rows;
    for (const Family& family : families) {
        auto id = family.ids.begin();
        // Table entries and identifiers are matched by position within a family: the third stage
        // entry in the table belongs to ids.stages[2]. The identifier moves on only when an entry
        // of the family uses it, so both must be in the same order. Entries beyond the last
        // identifier get no row.
        for (const GPGSAchivement& entry : TableDataManager::Instance->m_achivement) {
            if (entry.type != family.type || id == family.ids.end()) continue;
            const bool isEarned = unlocked.contains(*id++);
            rows.push_back({isEarned ? "icon_trophy" : "icon_lock", Localize(family.text, entry.value),
                            Localize(isEarned ? TextId::Unlocked : TextId::Locked), isEarned});
        }
    }
    // Earned rows move to the front, and both halves keep their order. If only the second and
    // fourth of four are earned, the order becomes 2, 4, 1, 3.
    std::ranges::stable_partition(rows, &Row::isEarned);
    OpenScreen(TextId::Achievements, rows);
}

void OpenLeaderboardScreen(const std::map<std::string, int64_t>& bestScores) {
    const auto row = [&bestScores](std::string_view icon, TextId title, const std::string& id) {
        // What counts is whether there is an entry, not its value, so a stored score of 0 is shown
        // as a score.
        const auto best = bestScores.find(id);
        const bool hasScore = best != bestScores.end();
        return Row{icon, Localize(title), hasScore ? GroupDigits(best->second) : Localize(TextId::NoScoreYet),
                   hasScore};
    };
    const Settings::Leaderboards& ids = Settings::Current().leaderboards;
    OpenScreen(TextId::Leaderboards, {row("icon_leaderboard", TextId::BoardBestScore, ids.bestScore),
                                      row("icon_flag", TextId::BoardStage, ids.stage),
                                      row("icon_trophy", TextId::BoardStars, ids.stars)});
}
