// The flow through a cell: where its pieces come from, and the walk upstream that refills the field.

#include "engine/scene/Random.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "pieces/ItemColor.h"
#include "pieces/ItemManager.h"

namespace {

/// The geometry of one DROP_DIR.
struct Flow {
    SQR_DIR source;
    /// The diagonals on either side of the source.
    SQR_DIR left, right;
    float degrees;
};

// Indexed by the value of DROP_DIR, so the rows must follow the order of that enum, as must
// kVectors in TowardSource. Each row is the first one turned by its degrees: 90 turns TOP into
// LEFT and TOPLEFT into BOTTOMLEFT.
constexpr Flow kFlows[] = {{SQR_DIR::TOP, SQR_DIR::TOPLEFT, SQR_DIR::TOPRIGHT, 0},
                           {SQR_DIR::BOTTOM, SQR_DIR::BOTTOMRIGHT, SQR_DIR::BOTTOMLEFT, 180},
                           {SQR_DIR::LEFT, SQR_DIR::BOTTOMLEFT, SQR_DIR::TOPLEFT, 90},
                           {SQR_DIR::RIGHT, SQR_DIR::TOPRIGHT, SQR_DIR::BOTTOMRIGHT, -90}};

const Flow& FlowOf(DROP_DIR dir) {
    return kFlows[static_cast<int>(dir)];
}

/// A piece that enters a warp sinks this far behind the mouth's mask; one that leaves comes out as far in
/// front of the pieces at rest.
constexpr float kWarpDepth = 0.02f;
constexpr float kVanishingDepth = 0.01f;

/// Stands for whichever food is due.
constexpr ItemType kAnyFood = ItemType::Misson_Food1;

constexpr ItemType kTopSpawnOrder[] = {kAnyFood,           ItemType::Spiral,  ItemType::Donut,
                                       ItemType::TimeBomb, ItemType::Mystery, ItemType::Chameleon,
                                       ItemType::Key};

/// What each creator makes, first choice first.
struct Creator {
    PanelType panel;
    std::array<ItemType, 2> makes;
};

// Searched from the top, so a cell with two creator panels uses the earlier row. None fills the
// second place of a creator with one kind and is never due.
constexpr Creator kCreators[] = {
    {PanelType::Creator_Food, {kAnyFood, ItemType::None}},
    {PanelType::Creator_Sprial, {ItemType::Spiral, ItemType::None}},
    {PanelType::Creator_TimeBomb, {ItemType::TimeBomb, ItemType::None}},
    {PanelType::Creator_Food_Sprial, {kAnyFood, ItemType::Spiral}},
    {PanelType::Creator_Food_TimeBomb, {kAnyFood, ItemType::TimeBomb}},
    {PanelType::Creator_Sprial_TimeBomb, {ItemType::Spiral, ItemType::TimeBomb}},
    {PanelType::Creator_Key, {ItemType::Key, ItemType::None}},
    {PanelType::Creator_Key_Food, {ItemType::Key, kAnyFood}},
    {PanelType::Creator_Key_TimeBomb, {ItemType::Key, ItemType::TimeBomb}},
};

/// Asks the spawn rule of a stage piece, which counts a yes as a piece made.
bool IsDue(ItemType kind, const Board* cell, bool istop) {
    ItemManager& rules = *ItemManager::Instance;
    switch (kind) {
        case ItemType::Spiral: return rules.IsCreateSpiral(cell, istop);
        case ItemType::Donut: return rules.IsCreateDonut(cell);
        case ItemType::TimeBomb: return rules.IsCreateTimeBomb(cell, istop);
        case ItemType::Mystery: return rules.IsCreateMystery(cell);
        case ItemType::Chameleon: return rules.IsCreateChameleon(cell);
        case ItemType::Key: return rules.IsCreateKey(cell, istop);
        default: return false;
    }
}

template <class Test>
SideCells FedBy(const Board& source, Test counts) {
    SideCells fed;
    for (SQR_DIR side : kFlowSides) {
        Board* next = source.Neighbour(side);
        if (next && next->MayBeFedBy(&source) && counts(*next)) fed.Add(next);
    }
    return fed;
}

}  // namespace

// Where pieces come from

Vec2 Board::TowardSource(DROP_DIR dir) {
    constexpr Vec2 kVectors[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    return kVectors[static_cast<int>(dir)];
}

Board* Board::SourceOn(DROP_DIR dir) const {
    return Neighbour(FlowOf(dir).source);
}

Board* Board::DropSide(SQR_DIR side) const {
    // TOPLEFT and TOPRIGHT mean left and right of the flow here, not of the field. With pieces
    // coming from LEFT, TOPLEFT gives the BOTTOMLEFT neighbour.
    const Flow& flow = FlowOf(DropDir());
    return Neighbour(side == SQR_DIR::TOPLEFT ? flow.left : flow.right);
}

Vec3 Board::GetDropVector() const {
    return Vec3(TowardSource(DropDir()), 0);
}

Vec3 Board::GetWarpDropVector() const {
    // Points away from the source, one cell long and kWarpDepth deep. The entering piece ends at
    // this offset from its cell; the leaving one starts at its negative.
    return Vec3(-TowardSource(DropDir()) * MatchDefine::BoardWidth, kWarpDepth);
}

DROP_DIR Board::GetRotateDir() const {
    // Prefers a direction in which this cell ends the line, where the neighbour opposite the
    // source is absent or fixed.
    for (DROP_DIR dir : m_PossibleDropDirs) {
        const Board* next = Neighbour(Opposite(FlowOf(dir).source));
        if (!next || next->IsPanelFixed()) return dir;
    }
    return DropDir();
}

void Board::SetDropRotation(SceneObject* object) const {
    object->SetLocalRotation(FlowOf(GetRotateDir()).degrees);
}

SideCells Board::DropReference() const {
    if (IsPanelFixed()) return {};
    return FedBy(*this, [](const Board& next) { return !next.IsPanelFixed(); });
}

SideCells Board::GravityReference() const {
    // Unlike in DropReference, fixed cells count here, both as source and as neighbour.
    return FedBy(*this, [](const Board& next) { return !next.IsCreatorEmpty; });
}

Board* Board::GetDropBoard() const {
    if (IsWarpOutBoard) return m_warpInBoard;
    Board* source = Drop();
    // Holes that feed each other in a circle end the search in a hole, which gives nothing.
    for (int crossed = 0; source && source->IsEmptyPanel() && crossed < MatchDefine::CellCount; ++crossed) {
        Board* beyond = source->Drop();
        // Stops at the hole in front of a cell with several sources. If the holes run to the edge
        // of the field instead, the result is null, and FillFromUpstream then tries a spawn.
        if (beyond && beyond->HasSeveralDropDirs()) break;
        source = beyond;
    }
    return source;
}

void Board::ChangeDropDir() {
    if (!HasSeveralDropDirs()) return;
    SeleteDropIndex = Random::Game.Range(0, static_cast<int>(m_Drops.size()));
    // The random pick stands if its source is absent or ready. Otherwise the last ready source
    // wins: with 0 and 2 ready and 1 drawn, the result is 2. With none ready, the draw stays.
    if (!Drop() || MayTakeFrom(*Drop())) return;
    for (size_t i = 0; i < m_Drops.size(); ++i) {
        if (m_Drops[i] && MayTakeFrom(*m_Drops[i])) SeleteDropIndex = static_cast<int>(i);
    }
}

// The walk

bool Board::GravityDropItemRow(const Board* pb) {
    // The flag ends the walk when a loop of cells leads back here.
    if (m_IsBeingWalked || IsPanelFixed()) return false;
    // The flow crosses a hole only in a straight line.
    const Board* crossed = pb ? pb->Drop() : nullptr;
    if (crossed && !crossed->m_defaultPanel && crossed->DropDir() != pb->DropDir()) return false;
    if (HasSeveralDropDirs()) {
        if (!IsNowItemEmpty()) return false;
        ChangeDropDir();
    }

    m_IsBeingWalked = true;
    const bool isServed = FillFromUpstream();
    m_IsBeingWalked = false;
    return isServed && IsCondItemDrop();
}

bool Board::FillFromUpstream() {
    Board* top = GetDropBoard();
    // A cell with several sources is the start of a walk of its own.
    const bool walksOn = top && !top->HasSeveralDropDirs();
    // A full cell needs nothing itself, but the walk goes on so that gaps further upstream are
    // filled.
    if (!IsNowItemEmpty()) {
        if (walksOn) top->GravityDropItemRow(this);
        return true;
    }
    if (!top) return IsCondItemDrop() && TopSpawnItem();

    // Taking the piece first empties the source, which the walk below then refills in the same
    // way. In a column where only the lowest cell is empty, each piece moves down one cell and the
    // top cell spawns a new one.
    if (!CreatorSpawnItem(top) && MayTakeFrom(*top)) ItemDrop(top, false);
    if (!walksOn) return IsItemExist();
    return top->GravityDropItemRow(this) || IsItemExist() || FillFromSide();
}

bool Board::FillFromSide() {
    if (Board* side = SideDrop()) {
        if (side->CheckLastDrop()) ItemDrop(side, true);
        return IsItemExist();
    }
    if (!Drop() || !Drop()->IsEmptyPanel() || IsWarpInBoard) return false;
    return CreatorSpawnItem_Side(DropSide(SQR_DIR::TOPLEFT)) ||
           CreatorSpawnItem_Side(DropSide(SQR_DIR::TOPRIGHT));
}

bool Board::MayTakeFrom(const Board& source) const {
    // m_CellsLeft goes with the piece now in the source and holds the cells it has dropped out of.
    // Refusing those keeps it from circling: after dropping from 5 to 6 to 7, it cannot be taken
    // by 5.
    return source.IsNowItemDrop() && !source.m_CellsLeft[Index()];
}

Board* Board::SideDrop() {
    const auto offers = [this](const Board* side) {
        if (!side || !MayTakeFrom(*side)) return false;
        const bool flowsAlike =
            !HasSeveralDropDirs() && !side->HasSeveralDropDirs() && side->DropDir() == DropDir();
        return flowsAlike || IsCheckDropLine(side);
    };
    // The side used last is tried first, and the choice changes only when the other side alone can
    // give.
    if (offers(DropSide(Side_Dir))) return DropSide(Side_Dir);

    const SQR_DIR other = Side_Dir == SQR_DIR::TOPLEFT ? SQR_DIR::TOPRIGHT : SQR_DIR::TOPLEFT;
    if (!offers(DropSide(other))) return nullptr;
    Side_Dir = other;
    return DropSide(other);
}

bool Board::IsCheckDropLine(const Board* side) const {
    return std::ranges::any_of(m_Drops,
                               [side](const Board* source) { return source && source->MayBeFedBy(side); });
}

// True when no cell fed by this one still claims its piece, which includes feeding none. For a
// warp entrance the exit decides, and a true answer also plays both warp effects, so the call is
// more than a query.
bool Board::IsLastDrop(int warpsFollowed) const {
    if (!IsWarpInBoard) {
        return std::ranges::all_of(DropReference(),
                                   [](const Board* next) { return next->LeavesSourceFree(0); });
    }
    if (!m_warpOutBoard->LeavesSourceFree(warpsFollowed + 1)) return false;
    m_warpInPanel->PlayEffect();
    m_warpOutBoard->m_warpOutPanel->PlayEffect();
    return true;
}

bool Board::LeavesSourceFree(int warpsFollowed) const {
    if (!IsEmptyPanel() && (!IsCondItemDrop() || IsItemBrusting)) return true;
    if (IsNowItemEmpty()) return false;
    // Warps can lead into each other in a circle, so the count ends the search: starting from 0
    // with a WarpCount of 2, the entrance reached at count 3 answers true.
    return !IsWarpInBoard || warpsFollowed > WarpCount || IsLastDrop(warpsFollowed);
}

void Board::ForgetJourney() {
    m_CellsLeft.reset();
    if (m_item) m_item->m_WarpPassCount = 0;
}

// Pieces entering

bool Board::TopSpawnItem() {
    if (!m_stage->MaySpawnAt(ItemType::Normal, X, Y)) return false;
    // Seeded colours are used up from the front, one per spawn. The flag falls with the last one,
    // and the usual spawn order takes over.
    if (IsTutorialSeed && !ListSeed.empty()) {
        GenItem(ItemType::Normal, ListSeed.front(), {.falling = true});
        ListSeed.erase(ListSeed.begin());
        IsTutorialSeed = !ListSeed.empty();
    } else {
        SpawnFirstOf(kTopSpawnOrder, true);
    }
    ItemDropAnim(true, false);
    return true;
}

bool Board::CreatorSpawnItem(Board* top) {
    if (IsWarpOutBoard) {
        if (!top->IsNowItemDrop()) return false;
        m_warpOutPanel->PlayEffect();
        top->m_warpInPanel->PlayEffect();
        // The copy is made before WarpInItemDestroy takes the original out of the entrance; the
        // other way round there would be nothing to copy.
        WarpOutItemCreate(top);
        WarpInItemDestroy(top);
        return true;
    }
    if (top->IsCreatorEmpty) return TopSpawnItem();

    for (const Creator& creator : kCreators) {
        Panel* panel = top->GetPanel(creator.panel);
        if (!panel) continue;
        SpawnFirstOf(creator.makes, false);
        panel->AddAction();
        ItemDropAnim(true, false);
        return true;
    }
    return false;
}

// Tries the kinds in order and falls back to a normal piece. GenItem must follow a yes from IsDue,
// since that yes is already counted.
void Board::SpawnFirstOf(std::span<const ItemType> kinds, bool istop) {
    for (ItemType kind : kinds) {
        if (kind == kAnyFood && MissionManager::Instance->CreatFoodItem(this, istop)) return;
        if (!IsDue(kind, this, istop)) continue;
        GenItem(kind, ColorFor(kind, ColorType::Rnd), {.falling = true});
        return;
    }
    GenItem(ItemType::Normal, ColorType::Rnd, {.falling = true});
}

// Pieces moving

void Board::WarpOutItemCreate(Board* top) {
    Item* entering = top->m_item;
    Item* copy = GenItem(entering->m_ItemType, entering->m_Color);
    copy->Copy(entering);
    copy->m_ItemDrop.Copy(entering->m_ItemDrop);
    copy->m_WarpPassCount = entering->m_WarpPassCount + 1;
    copy->Object()->Translate(-GetWarpDropVector());
    ItemDropAnim(false, false);
}

void Board::WarpInItemDestroy(Board* top) {
    // The entrance is emptied at once, while the old object still sinks. No cell holds that object
    // any more, so its animation gets nullptr for the cell, and the end action destroys it and
    // carries the turn hold until then.
    Item* vanishing = std::exchange(top->m_item, nullptr);
    vanishing->Object()->SetPosition(top->GetBoardPos() + Vec3(0, 0, kVanishingDepth));
    Action vanish = [vanishing, hold = MatchManager::Instance->HoldTurn()] { vanishing->Destroy(); };
    StartRoutine(vanishing->DropAnim(top->GetBoardPos() + top->GetWarpDropVector(), false, false, nullptr,
                                     std::move(vanish), top->DropDir()));
}

void Board::ItemDrop(Board* drop, bool side) {
    m_item = std::exchange(drop->m_item, nullptr);
    m_item->m_Board = this;
    m_CellsLeft = drop->m_CellsLeft;
    // The trail moves with the piece and gains the cell just left, ready for the test in
    // MayTakeFrom.
    m_CellsLeft.set(drop->Index());
    ItemDropAnim(false, side);
}

void Board::ItemDropAnim(bool create, bool side) {
    // The piece must be in m_item before this call. The flag stays up until landing, where the
    // next source is chosen and a match check requested.
    IsDropAnim = true;
    const auto land = [this] {
        ChangeDropDir();
        IsMatchingCheck = true;
        IsDropAnim = false;
    };
    StartRoutine(m_item->DropAnim(GetBoardPos(), create, side, this, land, DropDir()));
}
