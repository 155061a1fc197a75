/*
 * Places a stele's picture over its cells and watches their covers. SetSteleBoards must list the
 * cells before CheckUncovered can judge them, since an empty list counts as uncovered.
 */
#include "pieces/panels/StelePanel.h"

#include "engine/draw/SpriteRenderer.h"
#include "frame/SoundManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"

void StelePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    const CellSpan size = SteleSize(static_cast<SteleType>(def));
    // In half cells from the anchor: a stele 2 wide and 3 high moves half a cell right and one
    // down.
    const Vec2 cellsBeyondAnchor(std::max(size.x - 1, 0), -std::max(size.y - 1, 0));
    m_SpriteRender->Object()->SetLocalPosition(Vec3(cellsBeyondAnchor * (MatchDefine::BoardWidth / 2), 0));
}

void StelePanel::SetSteleBoards(SteleType type) {
    m_ListSteleBoard.clear();
    const CellSpan size = SteleSize(type);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            Board* board = MatchManager::Instance->GetBoard(m_Board->X + x, m_Board->Y + y);
            // Places without a cell are left out.
            if (board) m_ListSteleBoard.push_back(board);
        }
    }
}

void StelePanel::CheckUncovered() {
    for (Board* board : m_ListSteleBoard) {
        for (const Panel* panel : board->m_listPanel) {
            if (panel->m_PanelType == PanelType::Stele_Hide && panel->Defence > 0) return;
        }
    }

    // Scored before the panel is destroyed, as MissionApply hands on its sprite's object.
    PlaySound("slate_find");
    MissionApply();
    AddScore();
    for (Board* board : m_ListSteleBoard) board->PanelDestroy(this);
}

void StelePanel::MissionApply() {
    MissionManager::Instance->MissionApply_Stele(m_SpriteRender->Object(), MissionKind::Stele, Defence);
}
