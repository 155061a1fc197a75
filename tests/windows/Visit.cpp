/*
 * Plays the game the way a person would, for tests of its windows: it launches a session on the
 * world map or in a stage, looks up controls by name and clicks them at their place on the screen.
 * Lookups begin at the top window, or at the scene root when none is open, so a control behind an
 * open window counts as not shown. Taps, back presses and videos end by settling, so the next
 * lookup meets a game at rest. The constructor sets up services, settings, the stage source and
 * progress before it launches.
 */
#include "windows/Visit.h"

#include "engine/widgets/UILabel.h"
#include "match/MatchManager.h"
#include "services/AdManager.h"

namespace {

/// A full board with a goal that no test reaches.
Stage EndlessStage() {
    Stage stage;
    stage.CreateGravity();
    stage.colors.fill(ColorType::Rnd);
    stage.defaultSpawnLine.fill(true);
    stage.appearColor.fill(true);
    stage.limit_Move = 20;
    stage.isOrderNMission = true;
    stage.missionInfo = {{.type = MissionType::OrderN, .kind = MissionKind::Red, .count = 999}};
    return stage;
}

SceneObject* Foreground() {
    const BaseWindow* top = WindowManager::instance->TopWindow();
    return top ? top->Object() : Engine::Current().Root();
}

// Searches depth first and gives up on an inactive object with its whole subtree, so a hit has
// active ancestors all the way up to the start. Of several objects with the same name, the first
// in child order wins.
SceneObject* FindShown(SceneObject* object, std::string_view name) {
    if (!object->IsActive()) return nullptr;
    if (object->Name() == name) return object;
    for (SceneObject* child : object->Children()) {
        if (SceneObject* found = FindShown(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Visit::Visit(const VisitOptions& visit) : AppSession(visit.shape) {
    services.ads.isServing = visit.hasVideos;
    if (visit.hasNetworkTime) device.clock.ServeTime();
    settings.game.isCheatMode = visit.isCheatMode;
    options.stageSource = StageFromRecord(EndlessStage());
    StoreProgress(visit.cleared);
    Relaunch();
    if (visit.stage > 0) EnterStage(visit.stage);
}

void Visit::Relaunch() {
    Launch();
    Settle();
    EXPECT_EQ(State(), GAMESTATE::WorldMap);
}

void Visit::EnterStage(int stage) {
    GameManager::Instance->SetGameState(GAMESTATE::ThreeMatch);
    GameManager::Instance->GameStart(stage);
    Step(3);
    EXPECT_TRUE(StepUntil([] { return MatchManager::Instance->AcceptsInput(); }));
}

SceneObject* Visit::Shown(std::string_view name) {
    return FindShown(Foreground(), name);
}

bool Visit::Says(std::string_view text) {
    // The whole text has to match; a label that merely contains it doesn't count.
    return std::ranges::any_of(Foreground()->GetComponentsInChildren<UILabel>(), [&](const UILabel* label) {
        return label->IsLive() && label->Text() == text;
    });
}

void Visit::Tap(std::string_view name, int times) {
    const SceneObject* control = Shown(name);
    ASSERT_TRUE(control) << name << " is not shown";
    const Vec2 point = ScreenPoint(control);
    // The pick must return this very object. A failed assertion leaves only this method, so no
    // click is made but the calling test runs on.
    ASSERT_EQ(GetEngine().Pick(point), control) << name << " is covered";
    // The point is measured once and nothing settles between clicks, so later clicks land on the
    // same spot even if the first one moved or closed the control.
    for (; times > 0; --times) Click(point);
    Settle();
}

void Visit::Back(int times) {
    for (; times > 0; --times) PressKey(Key::Back);
    Settle();
}

void Visit::EndVideo(Video video) {
    ASSERT_TRUE(IsVideoShowing());
    // A copy, not a reference, so that it keeps the state from before the reward.
    const GameData before = Progress();
    if (video == Video::WatchedInBackground) SetBackground(true);
    services.ads.Finish(video == Video::CutShort ? ScriptedAds::Ending::CutShort
                                                 : ScriptedAds::Ending::Rewarded);
    if (video == Video::WatchedInBackground) {
        Settle();
        // The reward has to wait for the player's return: until then the progress must equal the
        // copy.
        EXPECT_EQ(Progress(), before) << "paid in the background";
        SetBackground(false);
    }
    Settle();
}

void Visit::ServeVideos() {
    services.ads.isServing = true;
    AdManager::instance->LoadRewardedVideo();
    Settle();
}

int Visit::CountEvents(std::string_view event) const {
    return static_cast<int>(std::ranges::count(services.analytics.events, event));
}
