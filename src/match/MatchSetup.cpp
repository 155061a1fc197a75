// Starting a stage and leaving it.

#include "abilities/AbilityManager.h"
#include "data/DataManager.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "frame/GameManager.h"
#include "frame/ObjectPool.h"
#include "frame/SoundManager.h"
#include "match/Background.h"
#include "match/Board.h"
#include "match/Border.h"
#include "match/GravityDisplayer.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "match/PathEnds.h"
#include "pieces/ItemManager.h"
#include "pieces/items/JellyMon.h"
#include "pieces/panels/ConveyerBeltPanel.h"
#include "pieces/panels/RingPanel.h"
#include "ui/RewardBox.h"
#include "ui/TutorialManager.h"
#include "ui/UI_ThreeMatch.h"
#include "windows/MissionWindow.h"
#include "windows/WindowManager.h"

namespace {

using MatchDefine::MaxX;
using MatchDefine::MaxY;

// Stages 1 to 10 share background 0 and stage 11 begins background 1. SetBackground raises a
// result below 0 to 0, so stage 0 also gets the first.
constexpr int kStagesPerBackground = 10;
constexpr int kLastOpeningPage = 10;
/// After this many failures in a row one colour comes less often, and after this many another not at all.
constexpr int kFailsToThin = 4, kFailsToRemove = 9;
/// A layout whose random pieces can't all avoid a match starts with that match.
constexpr int kMaxRecolors = 20 * MatchDefine::CellCount;

// Joins each belt's start to the end with the same WaropIndex. It needs the panels of all cells in
// place, since an end may lie on a later cell than its start. If several ends share the index, the
// last one counts.
void ConveyerBeltAddSetting() {
    for (ConveyerBeltPanel* start : Board::ListConveyerBeltPanel) {
        if (start->m_ConveyerBeltInfo.Type != ConveyerBeltType::Start) continue;
        for (const ConveyerBeltPanel* end : Board::ListConveyerBeltPanel) {
            const ConveyerBeltInfo& info = end->m_ConveyerBeltInfo;
            if (info.Type == ConveyerBeltType::End &&
                info.WaropIndex == start->m_ConveyerBeltInfo.WaropIndex) {
                start->m_EndBoard = end->m_Board;
            }
        }
    }
}

}  // namespace

void MatchManager::SetBackground(int stageIndex) {
    m_Background->Show(std::max(stageIndex - 1, 0) / kStagesPerBackground);
}

bool MatchManager::TutorialCheck() {
    TutorialManager* tutorial = TutorialManager::Instance;
    return m_DataSet == 0 && tutorial && tutorial->Tutorial_Start(m_StageIndex, 0, kLastOpeningPage);
}

void MatchManager::StartGame(int stage) {
    m_StageIndex = stage;
    WindowManager::instance->CloseAll();
    std::unique_ptr<Stage> record = DataManager::LoadStage(stage, m_DataSet);
    // The old stage is still in place here, since it is abandoned only once a record has loaded.
    // The windows are already closed and `m_StageIndex` already names the new stage.
    if (!record) return GameManager::Instance->StageLoadFailed();
    SetBackground(stage);
    StartGame(std::move(record));
}

void MatchManager::StartGame(std::unique_ptr<Stage> stage) {
    // The old stage has to go first: its routines and pieces still work on the cells and on the
    // record that is replaced below.
    AbandonStage();
    SoundManager::Instance->PlayBGM(Random::Visual.Coin() ? "play_bgm1" : "play_bgm2");
    m_CSD = std::move(stage);
    if (!m_CSD->isUseGravity) m_CSD->CreateGravity();

    for (const auto& step : m_DicStep) step->Step_Init();
    ComboCnt = BonusComboCnt = 1;
    CountineFail = GameScore = 0;
    ItemManager::Instance->Init();
    UI_ThreeMatch::Instance->UI_Init();
    MissionManager::Instance->MissionSetting(*m_CSD);
    WindowManager::instance->Open<MissionWindow>(WindowIds::mission_window)->MissioninfoSetting(*m_CSD);

    // The colours must be settled before RegenMatches creates pieces, as random ones draw from
    // this list.
    ColorSetting();
    m_gameField->SetActive(true);
    // All cells are initialised before the panels go on, and the panels before PlaceField, which
    // measures the cells that aren't holes.
    for (int i = 0; i < MatchDefine::CellCount; ++i) m_ListBoard[i]->Init(i % MaxX, i / MaxX, *m_CSD);
    PanelSetting();
    PlaceField();
    StartRoutine(RegenMatches());

    if (RewardBox) RewardBox->ReStart();
    IsPlaytimeChk = true;
    GameStartTime = Time::RealTime();
}

void MatchManager::EndGame() {
    WindowManager::instance->CloseAll();
    AbandonStage();
    m_gameField->SetActive(false);
    m_Background->Object()->SetActive(false);
    GameManager::Instance->SetGameState(GAMESTATE::WorldMap);
}

// Returns the controller to its state before play. Routines and highlights are stopped while their
// pieces still exist, and only then are the cells vacated and the pooled objects taken back.
void MatchManager::AbandonStage() {
    if (TutorialManager::IsRunning()) TutorialManager::Instance->Tutorial_End();
    StopAllRoutines();
    CancelInvokes();
    HintInit();
    FocusInit();
    MissionManager::Instance->Clear();
    AbilityManager::Instance->Clear();
    Item::ClearTouch();
    JellyMon::Clear();
    SwitchingApply.Clear();

    for (Board* cell : m_ListBoard) cell->Vacate();
    Board::SpecialPanelDestory();
    Board::Clear();
    GravityDisplayer::ClearData();
    ObjectPool::instance->Restore_All();

    m_Step = nullptr;
    m_StepType = StepType::Wait;
    m_MatchState = MatchState::PrepareGame;
    m_TouchState = TouchState::Switching;
    // A fresh object cuts off the holds of the old stage. One that is still kept somewhere counts
    // on the old object, so IsTurnHeld starts at false for the new stage.
    m_TurnHold = std::make_shared<bool>();
    SpecialEffect = isSwitching = IsTapToSkip = BaseStep::isItemStep = false;
    // Routines stopped halfway never lower this count again, and the next bonus time would wait
    // for them forever.
    CreateCnt = 0;
}

// Colours

void MatchManager::ColorSetting() {
    m_AppearColor.clear();
    for (int i = 0; i < MatchDefine::MaxColor; ++i) {
        // The flags are indexed from 0 but the colours are numbered from 1, so flag 0 stands for
        // colour 1.
        if (m_CSD->appearColor[i]) m_AppearColor.push_back(static_cast<ColorType>(i + 1));
    }
    CrazyLevelSetting();
}

void MatchManager::StageSettingClear() {
    m_AppearColor.clear();
    for (int color = 1; color <= MatchDefine::MaxColor; ++color)
        m_AppearColor.push_back(static_cast<ColorType>(color));
}

// Eases the colours according to the stored failures. Below 4 nothing changes; from 4 one colour
// comes less often; from 9 another is removed first, if the stage has more than the minimum.
void MatchManager::CrazyLevelSetting() {
    const auto takeSpareColor = [this]() -> std::optional<ColorType> {
        // Searches from the last colour down and takes the first that the stage can do without.
        // Nothing is taken when each one is needed.
        for (size_t i = m_AppearColor.size(); i-- > 0;) {
            const ColorType color = m_AppearColor[i];
            if (!TryCrazyLevelColor(color)) continue;
            std::erase(m_AppearColor, color);
            return color;
        }
        return std::nullopt;
    };

    m_CrazyColorProb = 0;
    const int fails = GameData::SSD_GetData(m_StageIndex).FailCount;
    if (fails < kFailsToThin) return;
    if (fails >= kFailsToRemove && std::ssize(m_AppearColor) > MatchDefine::AppearColorMin) takeSpareColor();
    if (const std::optional<ColorType> thinned = takeSpareColor()) {
        // Put back at the end, because GetRandomColor leaves out the last entry.
        m_AppearColor.push_back(*thinned);
        // Four failures give 3 draws in ten and nine give 8. From eleven on the colour is left out
        // of every draw, as long as more than three are in play.
        m_CrazyColorProb = fails - 1;
    }
}

// A colour can be spared only if no mission collects it and no ring or cracker panel asks for it;
// without it the stage might not be winnable.
bool MatchManager::TryCrazyLevelColor(ColorType color) const {
    // Relies on the mission kinds for plain colours having the same numbers as the colours.
    const auto kind = static_cast<MissionKind>(color);
    if (m_CSD->isOrderNMission && std::ranges::count(m_CSD->missionInfo, kind, &MissionInfo::kind) > 0)
        return false;
    for (const Pannels& layers : m_CSD->panels) {
        for (PanelType colored : {PanelType::Ring, PanelType::Cracker}) {
            const PanelData* panel = layers.Find(colored);
            if (panel && panel->defence == static_cast<int>(color)) return false;
        }
    }
    return true;
}

// The field

void MatchManager::PanelSetting() {
    std::vector<Point> floor;
    for (Board* cell : m_ListBoard) {
        for (const PanelData& layer : m_CSD->panels[cell->Index()].listinfo) cell->PlacePanel(layer);
        if (cell->m_defaultPanel) floor.push_back({cell->X, cell->Y});
    }
    ConveyerBeltAddSetting();
    m_border->SetBorderMesh(floor);
    m_ListDropStart = GetBoardDropStartSetting(m_ListBoard);
    m_ListDropHead = GetGravitySetting(m_ListBoard);
}

void MatchManager::PlaceField() {
    // The corners start reversed, so the first cell that isn't a hole sets both. With rows 1 to 7
    // in use, one empty row is counted above and one below.
    Point first{MaxX - 1, MaxY - 1}, last{0, 0};
    for (const Board* cell : m_ListBoard) {
        if (cell->IsEmptyPanel()) continue;
        first = {std::min(first.x, cell->X), std::min(first.y, cell->Y)};
        last = {std::max(last.x, cell->X), std::max(last.y, cell->Y)};
    }
    TopEmptyCnt = first.y;
    BottomEmptyCnt = MaxY - 1 - last.y;

    const GameManager& frame = *GameManager::Instance;
    const UI_ThreeMatch& screen = *UI_ThreeMatch::Instance;
    // The bars belong to the interface camera, so their midpoint is converted to the match camera
    // before it serves as a height in the world.
    const Vec3 betweenBars = (screen.m_topPoint->Position() + screen.m_bottomPoint->Position()) / 2.0f;
    y_Offset = frame.m_matchCamera->From(*frame.m_uICamera, betweenBars).y;

    // Halved as floats, so an even number of columns centres between two cells: columns 0 to 7
    // give 3.5.
    const Vec2 centre = Vec2(first.x + last.x, first.y + last.y) / 2.0f;
    m_gameField->SetPosition(
        {-centre.x * MatchDefine::BoardWidth, y_Offset + centre.y * MatchDefine::BoardHeight, 0});
}

// Fills the cells that the panels left without a piece, recolours until no random piece lies in a
// match, and then hands over to the shuffle check.
Routine MatchManager::RegenMatches() {
    for (Board* cell : m_ListBoard) {
        if (cell->IsNowItemEmpty()) cell->GenItem(m_CSD->items[cell->Index()], m_CSD->colors[cell->Index()]);
    }
    co_await NextPhysicsStep();
    // One change can create a new match elsewhere, so the field is searched again from the first
    // cell each time. The limit of 1620 tries ends the loop on layouts that have no solution.
    for (int recolors = 0; recolors < kMaxRecolors && MatchsCheckAndChange(); ++recolors) {
    }
    Start_Shuffling();
}

bool MatchManager::MatchsCheckAndChange() {
    for (const Board* cell : m_ListBoard) {
        // Only pieces left to chance are recoloured here; a colour that the stage fixes stays,
        // even inside a match.
        if (m_CSD->colors[cell->Index()] == ColorType::Rnd && !cell->FindMatchesAround().empty()) {
            cell->m_item->SetColorRandomOther();
            return true;
        }
        if (!cell->IsRingBoard) continue;
        // No ring is fed at the start.
        const ColorType ringColor = cell->GetPanel<RingPanel>()->m_Color;
        bool hasChanged = false;
        for (const Board* source : cell->Drops()) {
            // Unlike above, the source is recoloured even when the stage fixes its colour. All
            // matching sources of this ring change in one pass.
            if (!source || !source->m_item || source->m_item->m_Color != ringColor) continue;
            source->m_item->SetColorRandomOther();
            hasChanged = true;
        }
        if (hasChanged) return true;
    }
    return false;
}
