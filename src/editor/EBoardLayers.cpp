// The layer rules: what painting and deleting a panel does to the rest of its cell.

#include <algorithm>

#include "editor/EBoard.h"
#include "editor/EditorManager.h"
#include "pieces/Panel.h"
#include "pieces/PanelManager.h"

namespace {

using enum CellLayer;
using enum PanelType;

// The defence of the floor panels that these rules place on their own, the same as in a blank
// stage.
constexpr int kGroundDefence = -1;

bool Allows(PanelType type, bool PanelFlags::*flag) {
    const PanelFlags* prototype = PanelManager::Instance->GetPanelInfo(type);
    // A kind without a prototype is judged by its layer: on D it forbids, elsewhere it allows.
    return prototype ? prototype->*flag : LayerOf(type) != D;
}

// Includes both ends, and relies on the kinds of a family standing together in the enum.
bool IsBetween(PanelType type, PanelType first, PanelType last) {
    return type >= first && type <= last;
}

}  // namespace

const PanelData* EBoard::On(CellLayer layer) const {
    const std::vector<PanelData>& panels = m_Layers[static_cast<size_t>(layer)];
    return panels.empty() ? nullptr : &panels.back();
}

// Looks only at the last panel of the layer, so a kind that lies under another one doesn't count.
bool EBoard::Holds(PanelType type) const {
    const PanelData* panel = On(LayerOf(type));
    return panel && panel->paneltype == type;
}

bool EBoard::CheckPossbleItem(PanelType type) {
    return Allows(type, &PanelFlags::ItemExist);
}

bool EBoard::CheckPossbleTogetherMission(PanelType type) {
    return Allows(type, &PanelFlags::TogetherMission);
}

bool EBoard::CheckPossbleItem() const {
    return AllLayersAllow(&PanelFlags::ItemExist);
}

bool EBoard::CheckBoardMission() const {
    return AllLayersAllow(&PanelFlags::TogetherMission);
}

// Asks about each stored panel, also those under the top one. A cell without panels gets false, so
// it can't hold a piece.
bool EBoard::AllLayersAllow(bool PanelFlags::*flag) const {
    bool hasLayer = false;
    for (const std::vector<PanelData>& layer : m_Layers) {
        for (const PanelData& panel : layer) {
            if (!Allows(panel.paneltype, flag)) return false;
            hasLayer = true;
        }
    }
    return hasLayer;
}

void EBoard::SetItem(ItemType type, ColorType color) {
    if (!CheckPossbleItem()) return;
    m_ItemType = type;
    m_ColorType = color;
}

void EBoard::ClearItem() {
    m_ItemType = ItemType::None;
    m_ColorType = ColorType::None;
}

void EBoard::Clear(std::initializer_list<CellLayer> layers) {
    for (CellLayer layer : layers) Layer(layer).clear();
}

// The order matters: what the new panel can't live with goes first, then the floor is put right,
// and only then is the panel placed. A panel refused on the way leaves the earlier steps in force.
void EBoard::SetPanel(const PanelData& panel) {
    const PanelType type = panel.paneltype;
    if (!CheckPossbleItem(type)) ClearItem();
    if (!CheckPossbleTogetherMission(type) || type == MagicColor) Clear({M});
    // A panel on another layer needs the full floor beneath it. If the new panel belongs to D
    // itself, it replaces this floor a few lines down.
    if (!Holds(Default_Full)) Layer(D) = {{Default_Full, kGroundDefence}};

    const bool takesWholeCell = type == Default_Empty || type == Creator_Empty ||
                                IsBetween(type, Creator_Key_TimeBomb, Creator_Food) ||
                                IsBetween(type, JewelTree_A, JewelTree_D);
    if (takesWholeCell) Clear({S, M, B, F, W});
    if (IsBetween(type, Cake_A, Cake_D)) Clear({F, W});
    // Layer M gives way to the others: its panel is dropped if a panel that is left forbids
    // TogetherMission.
    if (LayerOf(type) == M && !CheckBoardMission()) return;

    Layer(LayerOf(type)) = {panel};
    if (type == ConveyerBelt) SetBelt({});
    // Comes after the floor is in place, since SetItem would refuse on the former one.
    if (type == Default_Full) SetItem(ItemType::Normal, ColorType::Rnd);
}

void EBoard::DeletePanel(PanelType type) {
    if (type == Default_Full) {
        IninDropDir({});
        // Default_Empty takes the whole cell, so this also clears the other layers and, if the
        // kind forbids pieces, the piece.
        SetPanel({Default_Empty, kGroundDefence});
    } else if (LayerOf(type) == D) {
        SetPanel({Default_Full, kGroundDefence});
    } else {
        // Clears the layer of the selected kind, whatever panel lies there.
        Clear({LayerOf(type)});
    }
    // A kind that forbids pieces left the cell without one, so a Normal piece returns, unless a
    // remaining panel still forbids it.
    if (!CheckPossbleItem(type)) SetItem(ItemType::Normal, ColorType::Rnd);
}

std::vector<EBoard*> EBoard::Block(CellSpan size) const {
    std::vector<EBoard*> cells;
    if (X + size.x > MatchDefine::MaxX || Y + size.y > MatchDefine::MaxY) return cells;
    // Divides before it multiplies: in a 2 by 2 block, i = 3 gives column 1 and row 3 / 2 = 1, so
    // INDEX + 1 + MaxX.
    for (int i = 0; i < size.x * size.y; ++i)
        cells.push_back(Edit_Mgr->GetEBoard(INDEX + i % size.x + i / size.x * MatchDefine::MaxX));
    return cells;
}

void EBoard::SetPanel_Click(const PanelComp& entry) {
    PanelData panel{entry.m_PanelType, entry.Defence, entry.Value};
    const bool isBlockOfFour = StartsBlockOfFour(panel.paneltype);
    std::vector<EBoard*> cells = Block(isBlockOfFour ? CellSpan{2, 2} : CellSpan{1, 1});
    if (panel.paneltype == Stele) {
        cells = GetSteleBoads(static_cast<SteleType>(panel.defence));
        // One cell that already holds a Stele stops the whole shape, before any cell has changed.
        if (std::ranges::any_of(cells, [](const EBoard* cell) { return cell->Holds(Stele); })) return;
        panel.value = INDEX;
    }
    for (EBoard* cell : cells) {
        cell->SetPanel(panel);
        cell->SaveCopyData();
        // The four cells get four successive kinds, row by row from the top left. isBlockOfFour
        // was read before the loop because the kind changes here.
        if (isBlockOfFour) panel.paneltype = Extensions::Next(panel.paneltype);
    }
}
