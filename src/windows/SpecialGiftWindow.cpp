/*
 * Pays a gold box's coins on the first call in an opening, and refreshes the map's coin display
 * when the window goes away.
 */
#include "windows/SpecialGiftWindow.h"

#include <fmt/format.h>

#include "engine/widgets/UILabel.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "ui/WorldMapUI.h"

void SpecialGiftWindow::GiftGodeSetting() {
    if (!ActOnce()) return;
    m_goldLabel->SetText(fmt::format("+{}", Gold));
    Progress().AddGold(Gold);
    PlaySound("coin");
}

void SpecialGiftWindow::OnDeactivated() {
    WorldMapUI::instance->GoldRefresh();
}
