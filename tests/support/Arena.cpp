/*
 * Builds a quiet stage, hands it to a `Game`, and measures what each burst changed. Everything
 * laid out goes into `stage`, which `Start` turns into the running game, so `Put`, `Lay`,
 * `LayWafers` and `AddGoal` have no effect on a game already started. `Collected` and `Struck`
 * compare the field with its state at the start: the goals copied then, and the full thickness of
 * the wafers.
 */
#include "support/Arena.h"

namespace {

constexpr int kWaferLayers = 50;

}  // namespace

Arena::Arena() : stage(PlainStage(MatchDefine::MaxColor - 1)) {
    stage.defaultSpawnLine.fill(false);
    stage.colors.fill(ColorType::None);
    stage.items.fill(ItemType::Misson_Food1);
    stage.limit_Move = 50;
    // Comes after the fills, which would overwrite the monsters. Dragging the one at x = 3 onto x
    // = 2 lines up 0, 1 and 2.
    for (int x : {0, 1, 3}) Put({x, 8}, ItemType::JellyMon, kSpareColor);
    AddGoal(static_cast<MissionKind>(kSpareColor));
}

void Arena::Put(Cell cell, ItemType type, ColorType color) {
    SetPiece(stage, cell, type, color);
}

void Arena::Lay(Cell cell, PanelType type, int defence) {
    AddPanel(stage, cell, {type, defence});
}

void Arena::LayWafers() {
    for (Pannels& layers : stage.panels) {
        // Cells with more than their base panel are passed over, so `Struck` can't show hits
        // there.
        if (layers.listinfo.size() == 1) layers.listinfo.push_back({PanelType::Wafer_floor, kWaferLayers});
    }
}

void Arena::AddGoal(MissionKind kind) {
    ::AddGoal(stage, kind, kGoalCount);
}

Game& Arena::Start() {
    m_Game.emplace(stage);
    m_GoalsAtStart = MissionManager::Instance->List_MsInfo_PC;
    return *m_Game;
}

void Arena::Hit(Cell cell, int times) {
    for (int i = 0; i < times; ++i) m_Game->Burst(cell);
}

void Arena::SpendMove() {
    for (Cell cell : {Cell{5, 0}, Cell{7, 0}, Cell{8, 0}})
        Game::At(cell).GenItem(ItemType::Normal, ColorType::PURPLE);
    Game::At({6, 0}).GenItem(ItemType::Misson_Food1, ColorType::None);
    // The swap brings purple to x = 6, next to 7 and 8, and the food to x = 5.
    m_Game->Play({5, 0}, {6, 0});
}

int Arena::CountLive(ItemType type) {
    const std::vector<Item*> pieces = MatchManager::Instance->m_gameField->GetComponentsInChildren<Item>();
    return static_cast<int>(std::ranges::count_if(
        pieces, [type](const Item* piece) { return piece->IsLive() && piece->m_ItemType == type; }));
}

int Arena::Collected(MissionKind kind) const {
    const auto goal = std::ranges::find(m_GoalsAtStart, kind, &MissionInfo::kind);
    // With 497 of 500 left this gives 3; a kind that was no goal at the start gives 0.
    return goal == m_GoalsAtStart.end() ? 0 : goal->count - MissionManager::Instance->GetMissionLeftCnt(kind);
}

std::vector<std::string> Arena::Struck() {
    std::vector<std::string> rows(MatchDefine::MaxY, std::string(MatchDefine::MaxX, '.'));
    for (const Board* cell : MatchManager::Instance->m_ListBoard) {
        const Panel* wafer = cell->GetPanel(PanelType::Wafer_floor);
        if (wafer && wafer->Defence < kWaferLayers) rows[cell->Y][cell->X] = '#';
    }
    return rows;
}
