// Placing a cell's panels, and taking them away.

#include "frame/ObjectPool.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/PanelManager.h"
#include "pieces/panels/BottleCagePanel.h"
#include "pieces/panels/ConveyerBeltPanel.h"
#include "pieces/panels/RingPanel.h"
#include "pieces/panels/StelePanel.h"

using enum PanelType;

namespace {

constexpr float kCell = MatchDefine::BoardWidth;

/// Positive kinds lie behind the piece, the others well in front of it.
float DepthOf(PanelType type) {
    // Kind 5 gives 0.05, while kind -3 gives -0.03 and is then moved to -0.53; a kind of 0 takes
    // the second way too and lands at -0.5.
    const float depth = static_cast<float>(type) / 100;
    return depth > 0 ? depth : depth - 0.5f;
}

// Depends on the order of the enum: each kind up to and including Warp_In counts, so a kind added
// or moved there changes its route in PlacePanel.
bool StandsOutsideStack(PanelType type) {
    return type <= Warp_In || type == ConveyerBelt;
}

template <class Panels>
void RestoreAll(const Panels& panels) {
    for (Panel* panel : panels) ObjectPool::instance->Restore(panel->Object());
}

}  // namespace

void Board::PlacePanel(const PanelData& layer) {
    if (layer.paneltype == Default_Full) {
        DefaultPanel(layer);
    } else if (StandsOutsideStack(layer.paneltype)) {
        GenSpecialPanel(layer);
    } else {
        GenPanel(layer.paneltype, layer.defence, layer.value, layer.addData);
    }
}

// Hands back a panel that is initialised but in no list yet; the caller must store it where the
// matching destroy method will find it.
Panel* Board::MakePanel(PanelType type, int def, int val, const std::string& addInfo) {
    SceneObject* object = PanelManager::Instance->CreatePanel(type, Object());
    object->SetLocalPosition({0, 0, DepthOf(type)});
    Panel* panel = object->GetComponent<Panel>();
    panel->Init(this, type, def, val, addInfo);
    return panel;
}

void Board::DefaultPanel(const PanelData& layer) {
    m_defaultPanel = MakePanel(layer.paneltype, layer.defence, layer.value, layer.addData);

    // Pieces that enter from beyond the grid stay hidden until they cross its edge.
    constexpr std::pair<SQR_DIR, Vec2> kEdges[] = {{SQR_DIR::TOP, {0, kCell}},
                                                   {SQR_DIR::BOTTOM, {0, -kCell}},
                                                   {SQR_DIR::LEFT, {-kCell, 0}},
                                                   {SQR_DIR::RIGHT, {kCell, 0}}};
    for (const auto& [side, offset] : kEdges) {
        // Only a side without a neighbouring cell gets a mask, so a corner cell of the grid gets
        // two and an inner cell none.
        if (Neighbour(side)) continue;
        m_EdgeMasks.push_back(ObjectPool::instance->GetObject(m_maskPrefab, Object()));
        m_EdgeMasks.back()->SetLocalPosition(Vec3(offset, 0));
    }
}

// Finds the panel that an earlier cell already made for a piece of scenery covering several cells.
// JewelTree_A is the upper left of four cells, so B looks left, C up and D diagonally; that cell
// must exist and be placed first. For a Stele, `val` is the index of the cell that holds the
// panel. Null means that the asking cell makes its own.
Panel* Board::SharedPanel(PanelType type, int val) const {
    switch (type) {
        case JewelTree_B: return Neighbour(SQR_DIR::LEFT)->GetPanel(JewelTree_A);
        case JewelTree_C: return Neighbour(SQR_DIR::TOP)->GetPanel(JewelTree_A);
        case JewelTree_D: return Neighbour(SQR_DIR::TOPLEFT)->GetPanel(JewelTree_A);
        case Stele: return MatchManager::Instance->m_ListBoard[val]->GetPanel(Stele);
        default: return nullptr;
    }
}

void Board::GenPanel(PanelType type, int def, int val, const std::string& addInfo) {
    // A shared panel is listed here as the same pointer, without a second Init or another call of
    // SetSteleBoards.
    if (Panel* shared = SharedPanel(type, val)) return m_listPanel.push_back(shared);

    Panel* panel = MakePanel(type, def, val, addInfo);
    m_listPanel.push_back(panel);
    // The casts hold only while PanelManager builds the class that belongs to each type. For a
    // Stele, `def` carries its SteleType.
    switch (type) {
        case Creator_Empty: IsCreatorEmpty = true; break;
        case Cake_A:
        case Cake_B:
        case Cake_C:
        case Cake_D: IsCakeBoard = true; break;
        case Jam: IsJamBoard = true; break;
        case Ring:
            IsRingBoard = true;
            ListRingPanel.push_back(static_cast<RingPanel*>(panel));
            break;
        case MagicColor: ListMagicColorBoard.push_back(this); break;
        case Bottle_Cage: ListBottlePanel.push_back(static_cast<BottleCagePanel*>(panel)); break;
        case Stele: static_cast<StelePanel*>(panel)->SetSteleBoards(static_cast<SteleType>(def)); break;
        default: break;
    }
}

// None of these panels enters m_listPanel, so PanelDestroy() leaves them alone and
// SpecialPanelDestory returns them to the pool.
void Board::GenSpecialPanel(const PanelData& layer) {
    const PanelType type = layer.paneltype;
    Panel* panel = MakePanel(type, layer.defence, layer.value, layer.addData);
    SceneObject* object = panel->Object();
    if (type == ConveyerBelt) {
        IsConveyerBeltBoard = true;
        return ListConveyerBeltPanel.push_back(static_cast<ConveyerBeltPanel*>(panel));
    }
    if (type == JellyBearStart) {
        object->SetLocalPosition({0, -kCell / 2, DepthOf(type)});
        return ListBearStartPanel.push_back(panel);
    }

    const Vec3 exit = GetDropPanelPostion(type, 0);
    // The way out sits opposite the drop side. If TowardSource gives (0, 1), the drop side is (0,
    // -kCell / 2) and Warp_Out goes to (0, kCell / 2), where pieces come in; the depth is not
    // mirrored.
    object->SetLocalPosition(type == Warp_Out ? Vec3(-exit.x, -exit.y, exit.z) : exit);
    SetDropRotation(object);
    (type == FoodArrive ? ListFoodArvPanel : ListWarpPanel).push_back(panel);
    if (type == Warp_Out) {
        IsWarpOutBoard = true;
        m_warpOutPanel = panel;
        // The partner is looked up in the stage data, not among placed panels, so either end of a
        // warp may be placed first.
        m_warpInBoard = FindWarp(Warp_In, layer.value);
    } else if (type == Warp_In) {
        IsWarpInBoard = true;
        m_warpInPanel = panel;
        m_warpOutBoard = FindWarp(Warp_Out, layer.value);
        // Counted at the Warp_In end alone, so that a pair adds one.
        ++WarpCount;
    }
}

Board* Board::FindWarp(PanelType type, int pair) const {
    for (Board* cell : MatchManager::Instance->m_ListBoard) {
        const PanelData* mouth = m_stage->panels[cell->Index()].Find(type);
        if (mouth && mouth->value == pair) return cell;
    }
    return nullptr;
}

Vec3 Board::GetDropPanelPostion(PanelType type, float margin) const {
    return Vec3(-TowardSource(GetRotateDir()) * (margin + kCell / 2), DepthOf(type));
}

// Takes the panel out of this cell's list before the pool gets it back, so the list keeps no
// pointer to an object that may be reused.
void Board::PanelDestroy(Panel* panel) {
    if (!panel) return;
    std::erase(m_listPanel, panel);
    ObjectPool::instance->Restore(panel->Object());
}

void Board::PanelDestroy() {
    // The field is emptied before the call, so a repeated clean-up passes null and does nothing.
    // The default panel was never in m_listPanel, so the erase finds nothing to remove.
    PanelDestroy(std::exchange(m_defaultPanel, nullptr));
    for (SceneObject* mask : m_EdgeMasks) ObjectPool::instance->Restore(mask);
    m_EdgeMasks.clear();
    RestoreAll(m_listPanel);
    m_listPanel.clear();
}

void Board::SpecialPanelDestory() {
    for (const auto* panels : {&ListWarpPanel, &ListFoodArvPanel, &ListBearStartPanel}) RestoreAll(*panels);
    // Separate from the loop above because a braced list needs pointers of one type, and this list
    // holds ConveyerBeltPanel pointers.
    RestoreAll(ListConveyerBeltPanel);
}
