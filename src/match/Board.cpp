// A cell's life from stage to stage, its place on the grid, and its piece.

#include "match/Board.h"

#include "engine/scene/Random.h"
#include "match/GravityDisplayer.h"
#include "match/MatchManager.h"
#include "pieces/ItemManager.h"

namespace {

/// By SQR_DIR, without NONE.
constexpr CellSpan kSteps[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
/// How long a piece that is to fall in stays unseen.
constexpr float kAppearTime = 0.01f;

}  // namespace

// The lists are shared by all cells, so this is done once for the field. It drops pointers and
// gives no panel back.
void Board::Clear() {
    ListMagicColorBoard.clear();
    ListRingPanel.clear();
    ListBottlePanel.clear();
    ListWarpPanel.clear();
    ListFoodArvPanel.clear();
    ListBearStartPanel.clear();
    ListConveyerBeltPanel.clear();
    WarpCount = 0;
    ListSeed.clear();
    IsTutorialSeed = false;
}

void Board::Init(int x, int y, const Stage& stage) {
    X = x;
    Y = y;
    m_stage = &stage;
    // Rows count downward while y points up, hence the minus.
    Object()->SetLocalPosition({MatchDefine::BoardWidth * x, -MatchDefine::BoardHeight * y, 0});
    for (size_t i = 0; i < std::size(kSteps); ++i) {
        // Entry 0 is left for NONE, so kSteps[0], the cell above, goes to entry 1. The table has
        // to keep the order of SQR_DIR.
        m_Neighbours[i + 1] = MatchManager::Instance->GetBoard(x + kSteps[i].x, y + kSteps[i].y);
    }

    m_PossibleDropDirs = stage.DropDirs[Index()];
    // List is a mark and no direction. It has to go before the sources are looked up, since
    // m_Drops and m_PossibleDropDirs share the index SeleteDropIndex.
    IsListDrop = std::erase(m_PossibleDropDirs, DROP_DIR::List) > 0;
    SeleteDropIndex = 0;
    m_Drops.clear();
    for (DROP_DIR dir : m_PossibleDropDirs) m_Drops.push_back(SourceOn(dir));
    Side_Dir = Random::Game.Coin() ? SQR_DIR::TOPLEFT : SQR_DIR::TOPRIGHT;
}

void Board::Vacate() {
    // Routines end first, or one that is still running could go on working with a piece or panel
    // that has been given back.
    StopAllRoutines();
    m_GravityDisplayer->Hide();
    ItemDestroy();
    PanelDestroy();

    IsCreatorEmpty = IsWarpInBoard = IsWarpOutBoard = false;
    IsConveyerBeltBoard = IsCakeBoard = IsJamBoard = IsRingBoard = false;
    m_warpInBoard = m_warpOutBoard = nullptr;
    m_warpInPanel = m_warpOutPanel = nullptr;

    IsMatchingCheck = IsMatchBrust = IsItemBrusting = IsPanelBrusting = false;
    PanelBrustingCount = 0;
    m_NextItemType = ItemType::None;
    CoveyerItem = nullptr;
    m_BrustScore = 0;
    m_ItemScoreDelay = m_PanelScoreDelay = m_ScoreShowing = false;
}

std::vector<Board*> Board::GetBoardDir(SQR_DIR dir, int rimit) {
    std::vector<Board*> ray;
    // The cell itself counts toward the limit: a `rimit` of 3 gives this cell and up to two beyond
    // it.
    for (Board* cell = this; cell && (rimit <= 0 || std::ssize(ray) < rimit); cell = cell->Neighbour(dir)) {
        ray.push_back(cell);
    }
    return ray;
}

std::vector<Board*> Board::GetBoardAround(int range, bool onlyboundary) const {
    return BlockAround(range, 1, onlyboundary);
}

std::vector<Board*> Board::GetBoardAround2X2(int range, bool onlyboundary) const {
    return BlockAround(range, 2, onlyboundary);
}

std::vector<Board*> Board::BlockAround(int range, int blockSize, bool onlyboundary) const {
    // For range 1 the offsets run from -1 to 1 around one cell, and from -1 to 2 around a block of
    // two, which makes 3 by 3 or 4 by 4 cells. Those beyond the grid are left out.
    const int first = -range, last = range + blockSize - 1;
    std::vector<Board*> cells;
    for (int y = first; y <= last; ++y) {
        for (int x = first; x <= last; ++x) {
            const bool isOnRim = x == first || x == last || y == first || y == last;
            Board* cell = MatchManager::Instance->GetBoard(X + x, Y + y);
            if (cell && (isOnRim || !onlyboundary)) cells.push_back(cell);
        }
    }
    return cells;
}

Item* Board::CreateItem(ItemType type, ColorType color) {
    Item* item = ItemManager::Instance->CreateItem(type)->GetComponent<Item>();
    item->Init(this, type, color);
    item->Object()->SetPosition(GetBoardPos());
    return item;
}

Item* Board::GenItem(ItemType type, ColorType color, SpawnOptions options) {
    if (type == ItemType::None) return nullptr;
    if (m_item) {
        // The old piece has to report before ItemDestroy takes it off the cell.
        if (type != ItemType::Normal || m_item->m_ItemType != ItemType::JellyBear) m_item->MissionApply();
        ItemDestroy();
    }

    Item* item = m_item = CreateItem(type, color);
    // The record belongs to the piece that was here; the new one has left no cell yet.
    m_CellsLeft.reset();
    if (options.falling) {
        // This shift has to follow CreateItem, which places the piece right on the cell.
        item->Object()->Translate(GetDropVector() * MatchDefine::BoardWidth);
        item->Object()->SetLocalScale(0);
        item->m_CreateAnim = true;
        item->Invoke(kAppearTime, [item] {
            item->Object()->SetLocalScale(1);
            item->m_CreateAnim = false;
        });
    }
    if (options.score) MatchManager::Instance->ScoreTextShow(item->CreateScore, this, color);
    return item;
}

void Board::ItemDestroy() {
    // The cell is emptied before Destroy runs, so it never points to a piece that is being given
    // up. An empty cell is fine here.
    if (Item* item = std::exchange(m_item, nullptr)) item->Destroy();
    // A piece destroyed in mid-fall won't arrive, and the cell would otherwise stay busy.
    IsDropAnim = false;
}

// Both cells must hold a piece. Only the pieces change places: flags such as IsMatchingCheck stay
// with the cells, and the caller sets them.
void Board::TradeItems(Board& other) {
    std::swap(m_item, other.m_item);
    m_item->m_Board = this;
    other.m_item->m_Board = &other;
}
