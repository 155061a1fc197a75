#pragma once

#include "engine/scene/Component.h"

/// Makes a long list out of a few rows, its object's children, by moving those that scroll out of view to the
/// other end. It sits on the content of a UIScrollView. Row index 0 lies at local y 0, and the indices fall
/// downward to `minIndex`.
class UIWrapContent final : public Component {
public:
    float itemSize = 100;
    int minIndex = 0;
    /// The scroll view's local y that the rows are kept around.
    float m_ViewCentre = 0;
    /// Called when child number `wrapIndex` comes to stand for the row `realIndex`.
    std::function<void(SceneObject* row, int wrapIndex, int realIndex)> onInitializeItem;

    /// Places the rows for the current scroll position and binds those that moved, or all of them.
    void WrapContent(bool rebindAll = false);

    void LateUpdate() override { WrapContent(); }

private:
    std::vector<int> m_BoundRows;
};
