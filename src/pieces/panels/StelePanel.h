#pragma once

#include "pieces/Panel.h"

/// A tablet under the covers of two to six cells, found when the last cover is gone. Its Defence is its
/// SteleType.
class StelePanel final : public Panel {
public:
    /// The anchor comes first.
    std::vector<Board*> m_ListSteleBoard;

    void SetSteleBoards(SteleType type);
    /// A cover has gone: takes the stele off the board if that was the last.
    void CheckUncovered();

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void MissionApply() override;
};
