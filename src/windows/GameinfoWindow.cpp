/*
 * Steps through the pages by showing just the current one, and closes after the last.
 */
#include "windows/GameinfoWindow.h"

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/UILabel.h"
#include "frame/SoundManager.h"

void GameinfoWindow::NextPage() {
    // Adding on the left keeps an empty list from wrapping below 0; it simply closes.
    if (nowpage + 1 >= m_infoPage.size()) return Close();
    ShowPage(nowpage + 1);
    PlaySound("button_click");
}

void GameinfoWindow::ShowPage(size_t page) {
    nowpage = page;
    for (size_t i = 0; i < m_infoPage.size(); ++i) m_infoPage[i]->SetActive(i == page);
    m_nowPageLabel->SetText(fmt::format("{}/{}", page + 1, m_infoPage.size()));
}
