/*
 * Shows what going on with a lost stage costs, takes that price and hands the stage to
 * MissionManager for its bonus. SetUI supplies the fail count that CurrentPayment and NeedGold
 * work from, so it must be called on each opening. ShowPayment keeps what is on screen in
 * m_ShownPayment, Update renews it when the answer changes, and Click_Continue charges by the
 * shown value. Continuing and giving up both have to pass ActOnce before they close the window.
 */
#include "windows/GameContinueWindow.h"

#include "data/TableDataManager.h"
#include "engine/widgets/UILabel.h"
#include "frame/GameManager.h"
#include "frame/SoundManager.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "services/AdManager.h"
#include "services/FirebaseManager.h"
#include "windows/WindowManager.h"

void GameContinueWindow::SetUI(GameContinueType continueType, int failCnt) {
    m_continueType = continueType;
    m_failCnt = failCnt;

    m_title->SetText(Localize(TextId::Level) + " " + MatchManager::Instance->GetStageText());
    m_Endgame->SetText(Localize(TextId::GiveUp));
    m_keepPlay->SetText(Localize(TextId::KeepPlaying));
    // Relies on the order of the enum: the types before Bomb_MovePlus mean that the moves ran out,
    // those from it on that a time bomb went off.
    m_infoTxt->SetText(Localize(continueType < GameContinueType::Bomb_MovePlus ? TextId::OutOfMoves
                                                                               : TextId::TimeBombWentOff));
    for (int i = 0; i < std::ssize(m_continueList); ++i)
        m_continueList[i]->SetActive(i == static_cast<int>(continueType));
    ShowPayment();
    nowGoldSetting();
}

GameContinueWindow::Payment GameContinueWindow::CurrentPayment() const {
    if (MatchManager::Instance->m_StageIndex <= MatchDefine::GameContinueFreeStageMax) return Payment::Free;
    return m_failCnt == 1 && AdManager::instance->IsAdRewardedReady() ? Payment::Video : Payment::Gold;
}

std::optional<int> GameContinueWindow::NeedGold() const {
    constexpr int kLastPriceRow = 3;
    // Fail 1 costs row 1, fail 2 row 2, and the third and later fails row 3; a count of 0 also
    // reads row 1.
    return TableDataManager::Instance->PriceAt(std::clamp(m_failCnt, 1, kLastPriceRow));
}

void GameContinueWindow::ShowPayment() {
    m_ShownPayment = CurrentPayment();
    const std::optional<int> price = NeedGold();
    m_continueGoldLabel->SetText(m_ShownPayment == Payment::Free ? "FREE" : GroupDigits(price.value_or(0)));
    m_continuGold->SetActive(m_ShownPayment != Payment::Video);
    m_freeContinue->SetActive(m_ShownPayment == Payment::Video);
    m_nowgold->Object()->Parent()->SetActive(m_ShownPayment == Payment::Gold);
    // Without a price the label reads 0, so the button is hidden lest the offer look free.
    m_ContinueButton->SetActive(m_ShownPayment != Payment::Gold || price.has_value());
}

void GameContinueWindow::nowGoldSetting() {
    m_ShownGold = Progress().MyGold;
    m_nowgold->SetText(GroupDigits(m_ShownGold));
}

/// A video may load, or be used up, and coins may arrive while the window is open: what it shows is what a
/// tap costs.
void GameContinueWindow::Update() {
    if (IsClosing() || AdManager::instance->IsShowAd()) return;
    if (m_ShownPayment != CurrentPayment()) ShowPayment();
    if (m_ShownGold != Progress().MyGold) nowGoldSetting();
}

void GameContinueWindow::Click_Continue() {
    if (IsClosing()) return;
    PlaySound("play_click");
    PlaySound("buy");

    if (m_ShownPayment == Payment::Free) return Continue();
    if (m_ShownPayment == Payment::Video)
        return AdManager::instance->ShowRewardedVideo("Continue", [this] { Continue(); });

    const std::optional<int> price = NeedGold();
    if (!price) return;
    if (!Progress().SpendGold(*price)) {
        // This window stays open beneath the shop, so Update can show newly bought coins and the
        // player can tap again.
        WindowManager::instance->Open(WindowIds::shop_window);
        return;
    }
    Continue();
    FirebaseManager::Instance->LogEvent_UseGold(MatchManager::Instance->m_StageIndex, *price);
}

void GameContinueWindow::Continue() {
    if (!ActOnce()) return;
    Close();
    MissionManager::Instance->ContinueBonus(m_continueType);
}

void GameContinueWindow::Click_EndGame() {
    PlaySound("button_click");
    PlaySound("buy");
    EndGameClick();
}

void GameContinueWindow::EndGameClick() {
    if (!ActOnce()) return;
    Close();
    WindowManager::instance->Open(WindowIds::game_over_window);
}
