/*
 * Fills the stage buttons of the map line by line and passes a press on to StageItemManager. Items
 * are reused: a line hands each one a stage or null, and null hides it.
 */
#include "ui/StageItem.h"

#include "engine/motion/Tween.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/UILabel.h"
#include "ui/StageItemManager.h"

namespace {

constexpr float kStarPopScale = 2.6f;
constexpr float kStarPopTime = 0.25f;

}  // namespace

void StageItem::Init(const StageData* data) {
    // Just the pointer is kept, so the stage data must outlive its use here.
    m_Data = data;
    Object()->SetActive(data != nullptr);
    if (!data) return;

    m_StageNum->SetText(std::to_string(data->StageNum));
    m_Cover->SetActive(!data->StageOpne);
    // With TotalnowStage at 11, stage 12 is highlighted.
    m_Highlight->SetActive(data->StageNum == StageItemManager::Instance->TotalnowStage + 1);
    m_star->SetActive(data->StageOpne);
    for (int i = 0; i < std::ssize(m_Stars); ++i) m_Stars[i]->SetActive(i < data->StarCount);
    m_GoldBoxClosed->SetActive(data->isGoldBox && !data->isGoldBoxOpen);
    m_GoldBoxOpen->SetActive(data->isGoldBox && data->isGoldBoxOpen);
    for (SceneObject* star : m_Stars) {
        // A reused item may still carry a star that PopStar left in mid-shrink.
        star->KillTweens();
        star->SetLocalScale(1);
    }
}

void StageItem::PopStar(int index) {
    m_Stars[index]->SetLocalScale(kStarPopScale);
    Tween::Scale(m_Stars[index], 1, kStarPopTime).SetEase(Ease::OutBack);
}

void StageItem::OnStageStartButtonClick() {
    if (m_Data) StageItemManager::Instance->PlayStage(m_Data->StageNum);
}

void StageItemLien::Init(std::span<const StageData> datas) {
    // Five items given three stages fill 0 to 2 and hide 3 and 4.
    for (size_t i = 0; i < Items.size(); ++i) Items[i]->Init(i < datas.size() ? &datas[i] : nullptr);
    Object()->SetActive(!datas.empty());
}

StageItem* StageItemLien::FindStageToStageIndex(int index) const {
    for (StageItem* item : Items) {
        if (item->Data() && item->Data()->StageNum == index) return item;
    }
    return nullptr;
}
