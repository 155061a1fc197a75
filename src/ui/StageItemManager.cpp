#include "ui/StageItemManager.h"

#include "data/SecurityPlayerPrefs.h"
#include "data/TableDataManager.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/motion/Tween.h"
#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/UIScrollView.h"
#include "engine/widgets/UIWrapContent.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "ui/WorldMapUI.h"
#include "ui/widgets/Localization.h"
#include "windows/SpecialGiftWindow.h"
#include "windows/WindowManager.h"

namespace {

/// The coins of a gold box that has been reached and not yet paid. It outlasts the program.
constexpr std::string_view kOwedGoldKey = "goldBoxOwed";

/// The newest stage's row is shown this many rows below the first one in view.
constexpr int kRowsAboveNewest = 3;
/// Near the end of the list the start is moved until the scroll position comes to this many rows before it.
constexpr int kRowsBelowLastStart = 3;
constexpr float kStarInterval = 0.3f;
constexpr float kGoldBoxDelay = 0.5f;
constexpr float kMarkerMoveTime = 0.1f;

}  // namespace

void StageItemManager::Awake() {
    Publish(Instance);
    StageItem::isNextPlayButtonClick = true;
    m_WrapContent->onInitializeItem = [this](SceneObject*, int wrapIndex, int realIndex) {
        OnInitailizeItem(wrapIndex, realIndex);
    };
}

void StageItemManager::OnDisable() {
    if (StopStarDisplay() && !Engine::Current().IsUnloading()) NowPlay();
}

void StageItemManager::Init(bool bRefresh) {
    StopStarDisplay();
    // A refresh follows progress that was replaced, and what the old progress was owed went with it.
    const int owed = TakeOwedGold();
    if (owed > 0 && !bRefresh) Progress().AddGold(owed);

    CurrentStage = TotalnowStage = std::min(Progress().CurrentStage, LastStage);
    // Lowered for the end of the list of the progress shown before. Were it kept for progress that has been
    // replaced by less, the newest stage would come a row lower, under the bottom bar.
    StartPos = kStartPos;
    rewardstar = 0;
    IsNewStageClear = false;

    m_StageDatas.resize(LastStage);
    for (int i = 0; i < LastStage; ++i) {
        m_StageDatas[i] = {.StageNum = i + 1,
                           .StageOpne = i <= CurrentStage,
                           .StarCount = i < TotalnowStage ? Progress().GetBestStarCount(i + 1) : 0};
    }
    for (const GoldBoxStage& box : TableDataManager::Instance->m_GoldBoxStage) {
        StageData* data = DataOf(box.stage);
        if (!data || data->isGoldBox) continue;
        data->isGoldBox = true;
        data->isGoldBoxOpen = box.stage <= TotalnowStage;
        data->Gold = box.gold;
    }

    m_WrapContent->minIndex = -((LastStage - 1) / StageItemLien::ItemCount);
    stageStart();
    MyPostionSetting();
}

StageData* StageItemManager::DataOf(int stage) {
    return stage >= 1 && stage <= std::ssize(m_StageDatas) ? &m_StageDatas[stage - 1] : nullptr;
}

// The list

void StageItemManager::MyPostionSetting() {
    const UIRoot* screen = Object()->GetComponentInParent<UIRoot>();
    const float room = screen->Size().y - screen->TopInset() - m_Margins;
    const float pitch = m_WrapContent->itemSize;
    const int rows = static_cast<int>(m_StageDatas.size()) / StageItemLien::ItemCount;

    float posY = StartPos.y;
    const float lead =
        pitch * static_cast<float>(TotalnowStage / StageItemLien::ItemCount - kRowsAboveNewest);
    if (lead >= 1) posY += lead;
    // From a row before that point on, the start moves by as many rows as the position is past it.
    if (const int pastEnd = PostionToIndex(posY) - (rows - kRowsBelowLastStart); pastEnd >= -1)
        StartPos.y -= pitch * static_cast<float>(pastEnd);

    m_ScrollView->m_MaxScroll = pitch * static_cast<float>(-m_WrapContent->minIndex) - room;
    m_ScrollView->SetScroll(posY - kStartPos.y);
    m_ScrollView->RestrictWithinBounds();
    m_WrapContent->m_ViewCentre = -room / 2;
    m_WrapContent->WrapContent(true);
    arrivedeffect->Stop();
}

int StageItemManager::PostionToIndex(float posY) const {
    return static_cast<int>(std::nearbyint(std::abs(posY / m_WrapContent->itemSize)));
}

void StageItemManager::OnInitailizeItem(int wrapIndex, int realIndex) {
    const int row = std::abs(realIndex);
    const size_t first =
        std::min<size_t>(static_cast<size_t>(row) * StageItemLien::ItemCount, m_StageDatas.size());
    StageItemLien* line = m_NewStageItemLiens[wrapIndex];
    line->Init(std::span(m_StageDatas).subspan(first));
    if (line->Object()->IsActive()) line->m_Dress(row);
    PlaceMarker();
}

void StageItemManager::ItemAllUpdata() {
    for (StageItemLien* line : m_NewStageItemLiens) {
        for (StageItem* button : line->Items) button->Init(button->Data());
    }
}

StageItem* StageItemManager::FindStageToStageIndex(int index) const {
    for (const StageItemLien* line : m_NewStageItemLiens) {
        if (StageItem* button = line->FindStageToStageIndex(index)) return button;
    }
    return nullptr;
}

void StageItemManager::PlaceMarker() {
    const StageItem* button = FindStageToStageIndex(NewestStage());
    m_MyCharacter->SetActive(button != nullptr);
    if (!button) return;
    m_MyCharacter->KillTweens();
    m_MyCharacter->SetParent(button->Object());
    m_MyCharacter->SetLocalPosition(Vec3(0));
    m_MyCharacter->SetLocalRotation(button->m_MarkerLean);
}

// Starting a stage

void StageItemManager::stageStart() {
    m_stageText->SetText(Localize(TextId::PlayLevelFormat, NewestStage()));
    FontManager::RefreshAll(m_stageText->Object());
}

void StageItemManager::OnStageStartButtonClick() {
    PlayStage(NewestStage());
}

void StageItemManager::PlayStage(int stage) {
    GameManager* game = GameManager::Instance;
    const StageData* data = DataOf(stage);
    if (!game->IsTouch || !data || !data->StageOpne) return;
    PlaySound("play_click");
    game->SetGameState(GAMESTATE::ThreeMatch);
    game->GameStart(stage);
}

// Coming back from a stage

void StageItemManager::NewStageCleared() {
    IsNewStageClear = true;
    const StageData* data = DataOf(nowplaystage + 1);
    if (data && data->isGoldBox && !data->isGoldBoxOpen)
        SecurityPlayerPrefs::SetInt(kOwedGoldKey, data->Gold);
}

int StageItemManager::TakeOwedGold() {
    const int owed = std::max(SecurityPlayerPrefs::GetInt(kOwedGoldKey, 0), 0);
    if (owed > 0) SecurityPlayerPrefs::SetInt(kOwedGoldKey, 0);
    return owed;
}

void StageItemManager::StageSartSetting(int cnt) {
    rewardstar = 0;
    const StageItem* button = FindStageToStageIndex(nowplaystage + 1);
    const bool hasNews = button && (IsNewStageClear || button->Data()->StarCount < cnt);
    StopStarDisplay();
    if (hasNews && !StageItem::isNextPlayButtonClick) {
        m_StarDisplay = StartRoutine(IStarDisplay(cnt));
        return;
    }
    // The short path is the one that uses up the next-stage press; an entry without news leaves it standing.
    if (hasNews) StageItem::isNextPlayButtonClick = false;
    NowPlay();
}

Routine StageItemManager::IStarDisplay(int starCount) {
    m_IsShowingStars = true;
    GameManager::Instance->IsTouch = false;
    StageData& data = *DataOf(nowplaystage + 1);
    for (int slot = data.StarCount; slot < kMaxStars; ++slot) {
        if (slot < starCount) {
            data.StarCount = slot + 1;
            // Looked up each time, since the list can be scrolled meanwhile.
            if (StageItem* button = FindStageToStageIndex(data.StageNum)) {
                button->Init(&data);
                button->PopStar(slot);
            }
        }
        PlaySound("star_c");
        co_await Seconds(kStarInterval);
    }

    if (IsNewStageClear && data.isGoldBox && !std::exchange(data.isGoldBoxOpen, true)) {
        ItemAllUpdata();
        co_await Seconds(kGoldBoxDelay);
        if (auto* window = WindowManager::instance->Open<SpecialGiftWindow>(WindowIds::special_gift_window)) {
            window->Gold = TakeOwedGold();
            window->GiftGodeSetting();
        }
    }
    StopStarDisplay();
    NowPlay();
}

/// Settles at once whatever the stage just played has changed.
void StageItemManager::NowPlay() {
    if (const int owed = TakeOwedGold()) {
        Progress().AddGold(owed);
        WorldMapUI::instance->GoldRefresh();
    }
    UpdateStageData(nowplaystage + 1);
    NextStageMove();
    ItemAllUpdata();
}

/// True when it was running.
bool StageItemManager::StopStarDisplay() {
    m_StarDisplay.Stop();
    if (!std::exchange(m_IsShowingStars, false)) return false;
    GameManager::Instance->IsTouch = true;
    return true;
}

void StageItemManager::UpdateStageData(int stageIdx) {
    if (StageData* data = DataOf(stageIdx)) data->StarCount = Progress().GetBestStarCount(stageIdx);
}

void StageItemManager::NextStageMove() {
    StageData* cleared = DataOf(nowplaystage + 1);
    if (!std::exchange(IsNewStageClear, false) || !cleared || !isNewStage()) return;

    cleared->isGoldBoxOpen = cleared->isGoldBox;
    CurrentStage = ++TotalnowStage;
    Progress().Set(&GameData::CurrentStage, CurrentStage);
    if (StageData* next = DataOf(TotalnowStage + 1)) {
        next->StageOpne = true;
        CharactermoveStart();
    }
    stageStart();
}

void StageItemManager::CharactermoveStart() {
    const Vec3 from = m_MyCharacter->Position();
    const bool wasInView = m_MyCharacter->IsActiveInHierarchy();
    PlaceMarker();
    PlaySound("5m");
    if (!wasInView || !m_MyCharacter->IsActiveInHierarchy()) return;
    m_MyCharacter->SetPosition(from);
    Tween::MoveLocal(m_MyCharacter, Vec3(0), kMarkerMoveTime);
    arrivedeffect->Play();
}
