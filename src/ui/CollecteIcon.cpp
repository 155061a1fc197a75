/*
 * Shows the collected stars against the maximum, and opens the star popup on a click once that
 * maximum is reached.
 */
#include "ui/CollecteIcon.h"

#include <fmt/format.h>

#include "engine/widgets/UILabel.h"
#include "frame/GameManager.h"
#include "windows/WindowManager.h"

namespace {

bool IsBoxFull() {
    return Progress().MyCollectStar >= GameManager::Instance->CollectStarMax();
}

}  // namespace

void CollecteIcon::CollectObjAnimation() {
    CollecteObj->SetActive(IsBoxFull());
    CollecteText->SetText(
        fmt::format("{}/{}", Progress().MyCollectStar, GameManager::Instance->CollectStarMax()));
}

void CollecteIcon::OnClickColloctObj() {
    if (!IsBoxFull()) return;
    if (BaseWindow* window = WindowManager::instance->Open(WindowIds::collect_star_popup)) {
        // Refreshes the icon after the popup, in case the star count has changed by then.
        window->CloseCall = [this] { CollectObjAnimation(); };
    }
}
