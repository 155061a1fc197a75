#pragma once

#include <algorithm>
#include <bitset>
#include <span>
#include <vector>

#include "data/GameTypes.h"
#include "engine/scene/Ref.h"
#include "match/MatchTypes.h"
#include "pieces/Item.h"
#include "pieces/Panel.h"

class BottleCagePanel;
class ConveyerBeltPanel;
class GravityDisplayer;
class RingPanel;
struct PanelData;
struct Stage;

struct BurstOptions {
    /// With a delay: the cell is left alone until then. Otherwise it counts as bursting from the call on.
    bool rangebrust = false;
    float delay = 0;
    bool sound = true;
    /// A plain piece scores its multiple of the combo count.
    bool comboscore = false;
};

struct SpawnOptions {
    /// It starts one cell upstream, to fall in.
    bool falling = false;
    /// It earns its CreateScore.
    bool score = false;
};

/// Some of a cell's four side neighbours.
class SideCells {
public:
    void Add(Board* cell) { m_Cells[m_Count++] = cell; }
    Board* const* begin() const { return m_Cells.data(); }
    Board* const* end() const { return m_Cells.data() + m_Count; }

private:
    std::array<Board*, kSides.size()> m_Cells{};
    int m_Count = 0;
};

/// One of the 81 cells: at most one piece, a stack of panels, and the sides from which pieces fall into it.
/// Every rule asks the cell what its piece may do, and every removal goes through its bursts. Its jobs are in
/// BoardPanels.cpp, BoardGravity.cpp, BoardSearch.cpp and BoardBursts.cpp.
class Board final : public Component {
public:
    // The stage's cells and panels that some step visits.
    static inline std::vector<Board*> ListMagicColorBoard;
    static inline std::vector<Panel*> ListWarpPanel, ListFoodArvPanel, ListBearStartPanel;
    static inline std::vector<RingPanel*> ListRingPanel;
    static inline std::vector<BottleCagePanel*> ListBottlePanel;
    static inline std::vector<ConveyerBeltPanel*> ListConveyerBeltPanel;
    /// The warp entrances on the field, and so the most that one piece may pass before the field is still.
    static inline int WarpCount = 0;
    /// While IsTutorialSeed is set, the colours of the next pieces to enter.
    static inline std::vector<ColorType> ListSeed;
    static inline bool IsTutorialSeed = false;

    /// Empties the lists and the seeds.
    static void Clear();
    /// Returns the panels that stand in no stack to the pool; Clear must follow.
    static void SpecialPanelDestory();

    TemplatePtr m_maskPrefab;
    GravityDisplayer* m_GravityDisplayer = nullptr;

    /// The column, and the row from the top.
    int X = 0, Y = 0;
    Item* m_item = nullptr;
    /// The floor; null in a hole. It is no part of the stack, and neither are belts, warps, food exits and
    /// bear starts.
    Panel* m_defaultPanel = nullptr;
    /// Bottom first. A jewel tree or a stele is one panel in the stacks of all its cells.
    std::vector<Panel*> m_listPanel;

    bool IsCreatorEmpty = false;
    bool IsWarpInBoard = false, IsWarpOutBoard = false;
    bool IsConveyerBeltBoard = false, IsCakeBoard = false, IsJamBoard = false, IsRingBoard = false;
    /// The other end of the warp, for a warp-out and for a warp-in cell.
    Board *m_warpInBoard = nullptr, *m_warpOutBoard = nullptr;
    Panel *m_warpInPanel = nullptr, *m_warpOutPanel = nullptr;

    /// The next match search looks at this cell.
    bool IsMatchingCheck = false;
    /// Its piece is part of a match that is about to burst.
    bool IsMatchBrust = false;
    bool IsItemBrusting = false;
    bool IsPanelBrusting = false;
    int PanelBrustingCount = 0;
    /// A piece is moving into it.
    bool IsDropAnim = false;
    /// The special piece that the burst leaves behind.
    ItemType m_NextItemType = ItemType::None;
    /// The piece that stood here when the belt began to move.
    Item* CoveyerItem = nullptr;

    /// The stage names it as a cell from which the refill starts.
    bool IsListDrop = false;
    std::vector<DROP_DIR> m_PossibleDropDirs;
    int SeleteDropIndex = 0;

    /// Gives a vacant cell its place and its flow in the stage.
    void Init(int x, int y, const Stage& stage);
    /// Ends whatever it is doing, and gives back its piece and its panels.
    void Vacate();

    // Where it is

    int Index() const { return X + MatchDefine::MaxX * Y; }
    Vec3 GetBoardPos() const { return Object()->Position(); }
    /// Null beyond the grid. Holes are cells too.
    Board* Neighbour(SQR_DIR dir) const { return m_Neighbours[static_cast<int>(dir)]; }
    /// This cell and those after it up to the edge; at most `rimit` when that is above 0.
    std::vector<Board*> GetBoardDir(SQR_DIR dir, int rimit = 0);
    /// The square that reaches `range` cells beyond this one, or only its rim, row by row.
    std::vector<Board*> GetBoardAround(int range, bool onlyboundary) const;
    /// The same around the block of two by two whose top left cell this is.
    std::vector<Board*> GetBoardAround2X2(int range, bool onlyboundary) const;

    // What its panels allow

    bool IsPanelItemExist() const { return EveryPanel(&Panel::ItemExist); }
    bool IsPanelItemDrop() const { return EveryPanel(&Panel::ItemDrop); }
    bool IsPanelItemMatch() const { return EveryPanel(&Panel::ItemMatch); }
    bool IsPanelItemSwitch() const { return EveryPanel(&Panel::ItemSwitch); }
    bool IsPanelItemBrust() const { return EveryPanel(&Panel::ItemBrust); }
    bool IsPanelDestory() const { return EveryPanel(&Panel::PanelDestroy); }
    bool IsPanelArountBrust() const {
        return AnyPanel([](const Panel* panel) { return panel->ArountBrust; });
    }
    /// A wall or a hole: it will never hold a piece.
    bool IsPanelFixed() const {
        return AnyPanel([](const Panel* panel) { return !panel->ItemExist && !panel->PanelDestroy; });
    }
    bool IsPanelCage() const {
        return AnyPanel([](const Panel* panel) { return panel->ItemExist && !panel->ItemDrop; });
    }
    bool IsPanelNeverMission() const {
        return AnyPanel([](const Panel* panel) { return !panel->TogetherMission && !panel->PanelDestroy; });
    }
    bool IsNowPanelBrust() const { return !m_listPanel.empty() && m_listPanel.back()->PanelBrust; }
    bool IsPanelBrustDestroy() const { return IsNowPanelBrust() && m_listPanel.back()->PanelDestroy; }
    /// A hole, which the flow crosses.
    bool IsEmptyPanel() const { return GetPanel(PanelType::Default_Empty) != nullptr; }

    // What its piece allows; all false without one

    bool IsItemExist() const { return m_item != nullptr; }
    bool IsItemMatch() const { return m_item && m_item->Match; }
    bool IsItemSwitch() const { return m_item && m_item->Switch; }
    bool IsItemDrop() const { return m_item && m_item->Drop; }
    bool IsItemBrust() const { return m_item && m_item->m_Brust; }
    bool IsItemArountBrust() const { return m_item && m_item->ArountBrust; }
    bool IsItemHaveNextItem() const { return m_item && m_item->HaveNextItem; }
    /// None without a piece.
    ItemType ItemKind() const { return m_item ? m_item->m_ItemType : ItemType::None; }

    // What may happen now

    bool IsNowItemEmpty() const { return !m_item && IsPanelItemExist(); }
    bool IsNowItemMatch() const { return IsItemMatch() && IsPanelItemMatch(); }
    bool IsNowItemSwitch() const { return IsItemSwitch() && IsPanelItemSwitch(); }
    bool IsNowItemBrust() const { return IsItemBrust() && !IsItemBrusting && IsPanelItemBrust(); }
    bool IsNowPanelBrustDestroy() const { return IsPanelBrustDestroy() && !IsPanelBrusting; }
    bool IsNowBoardBrust() const { return IsNowItemBrust() || IsNowPanelBrustDestroy(); }
    /// Its piece may leave.
    bool IsNowItemDrop() const {
        return IsItemDrop() && !IsItemBusy() && IsPanelItemDrop() && !IsWarpSpent();
    }
    /// The flow can pass through it, now or soon.
    bool IsCondItemDrop() const {
        return IsPanelItemExist() && IsPanelItemDrop() && (!m_item || (m_item->Drop && !IsWarpSpent()));
    }
    bool IsItemBusy() const { return IsItemBrusting || IsDropAnim; }
    bool IsStill() const { return !IsItemBusy() && PanelBrustingCount <= 0; }

    // Its piece

    /// Puts a new piece here. One that it replaces counts for the goals, except a bear that turns plain.
    /// `None` changes nothing and gives null.
    Item* GenItem(ItemType type, ColorType color, SpawnOptions options = {});
    /// A piece over this cell that belongs to no cell, for an animation. The caller destroys it.
    Item* CreateItem(ItemType type, ColorType color);
    /// Without a burst, a score or a report.
    void ItemDestroy();
    /// The two cells' pieces change owners, and stay where they are drawn.
    void TradeItems(Board& other);

    // Its panels

    /// Places one layer of a stage record, in the way of its kind.
    void PlacePanel(const PanelData& layer);
    /// Adds a layer on top of the stack.
    void GenPanel(PanelType type, int def, int val = 0, const std::string& addInfo = {});
    /// The lowest of that kind, or null.
    Panel* GetPanel(PanelType type) const {
        const auto found = std::ranges::find(m_listPanel, type, &Panel::m_PanelType);
        return found == m_listPanel.end() ? nullptr : *found;
    }
    template <class T>
    T* GetPanel() const {
        for (Panel* panel : m_listPanel) {
            if (T* found = dynamic_cast<T*>(panel)) return found;
        }
        return nullptr;
    }
    void PanelDestroy(PanelType type) { PanelDestroy(GetPanel(type)); }
    /// Back to the pool, and off this cell's stack.
    void PanelDestroy(Panel* panel);

    // The flow

    /// One unit toward the side that pieces come from.
    static Vec2 TowardSource(DROP_DIR dir);
    DROP_DIR DropDir() const { return m_PossibleDropDirs[SeleteDropIndex]; }
    bool HasSeveralDropDirs() const { return m_PossibleDropDirs.size() > 1; }
    /// The neighbour that feeds it now, and all those that may; null stands for beyond the grid.
    Board* Drop() const { return m_Drops[SeleteDropIndex]; }
    const std::vector<Board*>& Drops() const { return m_Drops; }
    bool MayBeFedBy(const Board* source) const { return std::ranges::find(m_Drops, source) != m_Drops.end(); }
    /// The cell that its next piece comes from, across holes and warps; null at the start of the flow.
    Board* GetDropBoard() const;
    /// The neighbours that it may feed, without walls and holes.
    SideCells DropReference() const;
    /// The same with walls and holes, but without hidden sources.
    SideCells GravityReference() const;
    /// One unit toward the cell that feeds it.
    Vec3 GetDropVector() const;
    /// One cell along the flow, and a little behind.
    Vec3 GetWarpDropVector() const;
    /// The direction that the panels at the end of a flow are drawn for.
    DROP_DIR GetRotateDir() const;
    void SetDropRotation(SceneObject* object) const;
    /// The point on the edge by which pieces leave, local to the cell and at the depth of that kind.
    Vec3 GetDropPanelPostion(PanelType type, float margin) const;

    /// Fills this cell from upstream and walks on there. `pb` is the cell that the walk came from. False
    /// tells `pb` that it can expect nothing from here.
    bool GravityDropItemRow(const Board* pb = nullptr);
    /// Takes over the piece of `drop`, and lets it fall in.
    void ItemDrop(Board* drop, bool side);
    /// No cell is waiting for this cell's piece: a fall ends here, and the piece may be given away sideways.
    bool CheckLastDrop() const { return IsLastDrop(0); }
    /// The field is still: its piece may pass every warp and cell afresh.
    void ForgetJourney();

    // The search for matches. No result holds the asking cell.

    /// Whether the neighbour holds a resting piece of that colour which may match.
    bool CheckColorMatch(ColorType color, SQR_DIR dir) const;
    /// Appends the unbroken run of that colour on one side, nearest first.
    void FindMatches_Dir_Recursive(ColorType color, std::vector<Board*>& countedItem, SQR_DIR dir) const;
    /// Each fills the list with the rest of a line of three or more, or of a square, or else empties it.
    void FindMatchesHorizontal(std::vector<Board*>& TempList) const;
    void FindMatchesVertical(std::vector<Board*>& TempList) const;
    void FindMatchesSquare(std::vector<Board*>& listsquare) const;
    /// Everything that its piece would burst with.
    std::vector<Board*> FindMatchesAround() const;

    // Bursts

    /// Bursts its piece and then hits its panels; or only the panels, when the piece can't burst now.
    void Brust(BurstOptions options = {});
    /// Its piece goes as one half of a combination, unless it is bursting already.
    void CombineBrust(ItemType combinetype);
    /// Its piece is collected.
    void Take();
    /// Hits the topmost panel that can be hit. `arroundRoot` is the bursting neighbour, if it comes from one.
    void PanelBrust(Board* arroundRoot);
    bool IsJamPanelPossible() const;
    void JamPanelCreate(float delay = 0);
    /// Spreads a sweep's jam onto this cell, and tells whether the sweep carries it further.
    bool JamPanelCreateCountinue(bool jam);

private:
    bool EveryPanel(bool Panel::*flag) const {
        return !AnyPanel([flag](const Panel* panel) { return !(panel->*flag); });
    }
    template <class Test>
    bool AnyPanel(Test test) const {
        for (const Panel* panel : m_listPanel) {
            if (test(panel)) return true;
        }
        return false;
    }
    bool IsWarpSpent() const { return IsWarpInBoard && m_item->m_WarpPassCount >= WarpCount; }
    std::vector<Board*> BlockAround(int range, int blockSize, bool onlyboundary) const;

    Panel* MakePanel(PanelType type, int def, int val, const std::string& addInfo);
    void DefaultPanel(const PanelData& layer);
    void GenSpecialPanel(const PanelData& layer);
    Panel* SharedPanel(PanelType type, int val) const;
    Board* FindWarp(PanelType type, int pair) const;
    void PanelDestroy();

    Board* SourceOn(DROP_DIR dir) const;
    Board* DropSide(SQR_DIR side) const;
    bool FillFromUpstream();
    bool FillFromSide();
    bool MayTakeFrom(const Board& source) const;
    void ChangeDropDir();
    bool TopSpawnItem();
    bool CreatorSpawnItem(Board* top);
    bool CreatorSpawnItem_Side(const Board* side) { return side && side->IsCreatorEmpty && TopSpawnItem(); }
    void SpawnFirstOf(std::span<const ItemType> kinds, bool istop);
    void WarpOutItemCreate(Board* top);
    void WarpInItemDestroy(Board* top);
    void ItemDropAnim(bool create, bool side);
    Board* SideDrop();
    bool IsCheckDropLine(const Board* side) const;
    bool IsLastDrop(int warpsFollowed) const;
    bool LeavesSourceFree(int warpsFollowed) const;

    void FindLine(std::vector<Board*>& line, SQR_DIR first) const;

    Routine Co_BrustLater(BurstOptions options);
    Routine Co_Brust(BurstOptions options);
    void BeginItemBrust();
    void OnItemBrusted(bool comboscore, bool hitsPanels);
    Routine Co_ItemBrustComplete();
    Routine Co_TakeComplete();
    Panel* FindPanelToHit(bool isFromNeighbour) const;
    Routine Co_PanelBrustComplete(Ref<Panel> panel);
    void AroundBrust();
    void ShowSore_Init(ColorType color);
    Routine Co_ShowScore(ColorType color);
    Routine Co_JamPanelCreate(float delay);
    void MysteryChange(ColorType color);

    const Stage* m_stage = nullptr;
    std::array<Board*, static_cast<int>(SQR_DIR::BOTTOMRIGHT) + 1> m_Neighbours{};
    std::vector<Board*> m_Drops;
    std::vector<SceneObject*> m_EdgeMasks;
    /// The diagonal that the next side drop tries first.
    SQR_DIR Side_Dir = SQR_DIR::TOPLEFT;
    /// The cells that its piece has fallen out of since the field was last still. It enters none of them
    /// again, so a flow that runs in a circle comes to rest.
    std::bitset<MatchDefine::CellCount> m_CellsLeft;
    bool m_IsBeingWalked = false;

    /// The points of the running burst, credited as one sum when the piece and the panel have both answered.
    int m_BrustScore = 0;
    bool m_ItemScoreDelay = false, m_PanelScoreDelay = false, m_ScoreShowing = false;
};
