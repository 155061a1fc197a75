#include "support/Arena.h"

namespace {

constexpr int kWaferLayers = 50;

int IndexOf(Cell cell) {
    return cell.x + MatchDefine::MaxX * cell.y;
}

ConveyerBeltDir SideToward(Cell from, Cell to) {
    if (from.x != to.x) return to.x < from.x ? ConveyerBeltDir::Left : ConveyerBeltDir::Right;
    return to.y < from.y ? ConveyerBeltDir::Top : ConveyerBeltDir::Bottom;
}

Cell Beyond(Cell from, Cell end) {
    return {2 * end.x - from.x, 2 * end.y - from.y};
}

}  // namespace

Arena::Arena() {
    for (Pannels& layers : stage.panels) layers.listinfo = {{PanelType::Default_Full, -1}};
    stage.items.fill(ItemType::Misson_Food1);
    stage.appearColor = {true, true, true, true, true, false};
    stage.limit_Move = 50;
    for (int x : {0, 1, 3}) Put({x, 8}, ItemType::JellyMon, kSpareColor);
    AddGoal(MissionType::OrderN, static_cast<MissionKind>(kSpareColor));
}

void Arena::Put(Cell cell, ItemType type, ColorType color) {
    stage.items[IndexOf(cell)] = type;
    stage.colors[IndexOf(cell)] = color;
}

void Arena::Lay(Cell cell, PanelType type, int defence, int value) {
    stage.panels[IndexOf(cell)].listinfo.push_back({type, defence, value});
}

void Arena::LayBlockOfFour(Cell corner, PanelType first, int defence) {
    for (int part = 0; part < 4; ++part) {
        Lay({corner.x + part % 2, corner.y + part / 2}, static_cast<PanelType>(static_cast<int>(first) + part),
            defence);
    }
}

void Arena::LayBelt(std::vector<Cell> path) {
    const int number = IndexOf(path.front());
    const bool isLoop = number == IndexOf(path.back());
    if (isLoop) {
        path.push_back(path[1]);
    } else {
        path.insert(path.begin(), Beyond(path[1], path[0]));
        path.push_back(Beyond(path[path.size() - 2], path.back()));
    }
    for (size_t i = 1; i + 1 < path.size(); ++i) {
        ConveyerBeltInfo part{ConveyerBeltType::Mid, SideToward(path[i], path[i - 1]),
                              SideToward(path[i], path[i + 1]), number};
        if (!isLoop && i == 1) part.Type = ConveyerBeltType::Start;
        if (!isLoop && i + 2 == path.size()) part.Type = ConveyerBeltType::End;
        stage.panels[IndexOf(path[i])].listinfo.push_back({PanelType::ConveyerBelt, -1, 0, part.ToText()});
    }
}

void Arena::LayWafers() {
    for (Pannels& layers : stage.panels) {
        if (layers.listinfo.size() == 1) layers.listinfo.push_back({PanelType::Wafer_floor, kWaferLayers});
    }
}

void Arena::AddGoal(MissionType type, MissionKind kind) {
    stage.missionInfo.push_back({type, kind, kGoalCount});
    stage.SetMissionType(type, true);
}

Game& Arena::Start(uint64_t seed) {
    m_Game.emplace(stage, seed);
    m_GoalsAtStart = MissionManager::Instance->List_MsInfo_PC;
    return *m_Game;
}

void Arena::Burst(Cell cell) {
    const TurnHold hold = MatchManager::Instance->HoldTurn();
    At(cell).Brust();
}

void Arena::Hit(Cell cell, int times) {
    for (int i = 0; i < times; ++i) {
        Burst(cell);
        Settle();
    }
}

void Arena::Swap(Cell from, Cell to) {
    m_Game->Drag(from, to);
    Settle();
}

void Arena::SpendMove() {
    for (Cell cell : {Cell{5, 0}, Cell{7, 0}, Cell{8, 0}}) At(cell).GenItem(ItemType::Normal, ColorType::PURPLE);
    At({6, 0}).GenItem(ItemType::Misson_Food1, ColorType::None);
    Swap({5, 0}, {6, 0});
}

void Arena::Tap(Cell cell) {
    m_Game->Click(At(cell).Object());
}

void Arena::Wait(float seconds) {
    m_Game->StepSeconds(seconds);
}

void Arena::Settle() {
    m_Game->Settle();
}

Board& Arena::At(Cell cell) {
    return *MatchManager::Instance->GetBoard(cell.x, cell.y);
}

int Arena::LayersAt(Cell cell, PanelType type) {
    const Panel* panel = At(cell).GetPanel(type);
    return panel ? panel->Defence : 0;
}

int Arena::Count(ItemType type) {
    return static_cast<int>(std::ranges::count(MatchManager::Instance->m_ListBoard, type, &Board::ItemKind));
}

int Arena::CountLive(ItemType type) {
    const std::vector<Item*> pieces = MatchManager::Instance->m_gameField->GetComponentsInChildren<Item>();
    return static_cast<int>(std::ranges::count_if(
        pieces, [type](const Item* piece) { return piece->IsLive() && piece->m_ItemType == type; }));
}

int Arena::Collected(MissionKind kind) const {
    const auto goal = std::ranges::find(m_GoalsAtStart, kind, &MissionInfo::kind);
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
