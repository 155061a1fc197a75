// An editor cell between the mouse and the record.

#include "editor/EBoard.h"

#include <algorithm>
#include <limits>

#include "editor/DropEBoard.h"
#include "editor/EditorManager.h"
#include "engine/scene/Engine.h"
#include "pieces/Panel.h"

namespace {

bool IsControlHeld() {
    return Engine::Current().IsKeyHeld(Key::Control);
}

}  // namespace

void EBoard::Awake() {
    Edit_Mgr = EditorManager::Instance;
    // The drag state is static and outlives the cells. Left as it is, List_EBoard would keep
    // pointers to destroyed cells, and a button still held would make the next scene's cells paint
    // as soon as the pointer enters them.
    AtDestruction([] {
        List_EBoard.clear();
        isDown = false;
    });
}

void EBoard::Load(Stage& record) {
    CCS = &record;
    m_Layers = {};
    for (const PanelData& panel : record.panels[INDEX].listinfo)
        Layer(LayerOf(panel.paneltype)).push_back(panel);
    // The layers must be filled by now, because SetItem asks them whether the cell may hold a
    // piece. When they refuse, it changes nothing, so the former piece has to be cleared first.
    ClearItem();
    SetItem(record.items[INDEX], record.colors[INDEX]);
    IninDropDir(record.DropDirs[INDEX]);
    Redraw();
}

// Rebuilds the stored list layer by layer, in the order of m_Layers, and keeps the panels that lie
// under the top one of a layer.
void EBoard::SaveCopyData() {
    CCS->DropDirs[INDEX] = Drop_EBoard->Directions();
    std::vector<PanelData>& stored = CCS->panels[INDEX].listinfo;
    stored.clear();
    for (const std::vector<PanelData>& layer : m_Layers)
        stored.insert(stored.end(), layer.begin(), layer.end());
    CCS->items[INDEX] = m_ItemType;
    CCS->colors[INDEX] = m_ColorType;
    Redraw();
    Edit_Mgr->CellChanged();
}

void EBoard::Paint(const Comp& entry) {
    switch (entry.m_CompType) {
        case CompType::Item: {
            const auto& piece = static_cast<const ItemComp&>(entry);
            // A refused piece leaves before the save below, so the record and the status stay as
            // they were.
            if (!CheckPossbleItem()) return;
            SetItem(piece.m_ItemType, piece.m_ColorType);
            break;
        }
        // Skips the save below, because SetPanel_Click saves each cell that it covers.
        case CompType::Panel: return SetPanel_Click(static_cast<const PanelComp&>(entry));
        case CompType::Drop: SetDropDir(static_cast<const DropComp&>(entry)); break;
        case CompType::Etc: return SetEtc();
    }
    SaveCopyData();
}

void EBoard::Delete(const Comp& entry) {
    switch (entry.m_CompType) {
        case CompType::Item:
            if (m_ItemType == ItemType::None) return;
            DeleteItem();
            break;
        case CompType::Panel: DeletePanel(static_cast<const PanelComp&>(entry).m_PanelType); break;
        case CompType::Drop: DeleteDropDir(); break;
        case CompType::Etc: return DeleteEtc();
    }
    SaveCopyData();
}

void EBoard::DeleteItem() {
    ClearItem();
    // Without Control, a Normal piece takes the place of the deleted one; with Control held the
    // cell stays without a piece.
    if (!IsControlHeld()) SetItem(ItemType::Normal, ColorType::Rnd);
}

void EBoard::SetDropDir(const DropComp& entry) {
    Drop_EBoard->Add(entry.m_DropDir);
}

void EBoard::DeleteDropDir() {
    // With no mark lit, Directions answers U, so the list that is saved isn't empty.
    IninDropDir({});
}

void EBoard::IninDropDir(std::span<const DROP_DIR> directions) {
    Drop_EBoard->ShowOnly(directions);
}

void EBoard::SetEtc() {
    // Keeps a repeated stroke from listing the cell twice.
    if (std::ranges::count(CCS->focus, INDEX) == 0) CCS->focus.push_back(INDEX);
    Redraw();
    Edit_Mgr->CellChanged();
}

void EBoard::DeleteEtc() {
    std::erase(CCS->focus, INDEX);
    Redraw();
    Edit_Mgr->CellChanged();
}

void EBoard::OnPress(const PointerEvent& event) {
    isDown = true;
    isLeftDown = event.button == PointerButton::Left;
    Stroke();
}

void EBoard::OnPointerEnter(const PointerEvent& /*event*/) {
    // isDown is shared by all cells, so a press on one cell lets the others join the stroke.
    if (isDown) Stroke();
}

void EBoard::Stroke() {
    const Comp* entry = Edit_Mgr->SelectComp();
    if (!entry) return;
    if (!isLeftDown) return Delete(*entry);
    // A cell joins once, even if the pointer comes back to it, since BuildBelt gives each listed
    // cell one part. The order of entry becomes the course of the belt.
    if (std::ranges::count(List_EBoard, this) == 0) List_EBoard.push_back(this);
    Paint(*entry);
}

void EBoard::OnRelease(const PointerEvent& /*event*/) {
    isDown = false;
    const auto* entry = dynamic_cast<const PanelComp*>(Edit_Mgr->SelectComp());
    // A belt of a single cell keeps the default description that SetPanel gave it.
    if (entry && entry->m_PanelType == PanelType::ConveyerBelt && List_EBoard.size() > 1) BuildBelt();
    List_EBoard.clear();
}

void EBoard::OnWheel(const PointerEvent& event) {
    if (event.wheel == 0) return;
    if (!IsControlHeld()) return TurnBeltEnd(event.wheel < 0);

    const PanelData* marker = On(CellLayer::W);
    if (!marker || !IsWarp(marker->paneltype)) return;
    // The panel that marker points to, reached for writing. Its number stays between 0 and the
    // largest int.
    int& number = Layer(CellLayer::W).back().value;
    if (event.wheel < 0 && number > 0) --number;
    if (event.wheel > 0 && number < std::numeric_limits<int>::max()) ++number;
    SaveCopyData();
}
