#pragma once

#include "windows/NoticeWindow.h"

/// The how-to-play pages. Each holds its own picture and text.
class GameinfoWindow final : public NormalWindow {
public:
    std::vector<SceneObject*> m_infoPage;
    UILabel* m_nowPageLabel = nullptr;

    /// Closes on the last page.
    void NextPage();

    void OnInit() override { ShowPage(0); }

private:
    void ShowPage(size_t page);

    size_t nowpage = 0;
};
