// The editor's summary of what the stage holds.

#include <algorithm>

#include "editor/EBoard.h"
#include "editor/EditorManager.h"

namespace {

// Looks the name up from the front of the list. A new line starts at 0 and the increment outside
// the choice makes it 1.
void CountOneMore(std::vector<TextInfoLine>& lines, std::string_view name) {
    const auto line = std::ranges::find(lines, name, &TextInfoLine::name);
    ++(line == lines.end() ? lines.emplace_back(TextInfoLine{name, 0}) : *line).count;
}

}  // namespace

// Empties both lists and counts anew, so a second call doesn't double the numbers. The event is
// raised once, after the last cell, when the lists are complete.
void EditorManager::TextInfoUpdate() {
    Dic_TextInfo_Item.clear();
    Dic_TextInfo_Panel.clear();
    for (const EBoard* cell : m_ListEBoard) {
        if (cell->PieceKind() != ItemType::Normal) SetTextInfo(cell->PieceKind());
        using enum CellLayer;
        for (CellLayer layer : {M, S, B, F, W}) {
            if (const PanelData* panel = cell->On(layer)) SetTextInfo(panel->paneltype);
        }
    }
    TextInfoChanged.Raise(*this);
}

void EditorManager::SetTextInfo(ItemType kind) {
    CountOneMore(Dic_TextInfo_Item, NameOf(kind));
}

void EditorManager::SetTextInfo(PanelType kind) {
    CountOneMore(Dic_TextInfo_Panel, NameOf(kind));
}
