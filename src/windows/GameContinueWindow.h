#pragma once

#include <optional>

#include "windows/BaseWindow.h"

class UILabel;
enum class GameContinueType;

/// Offers to go on with a lost stage: free on the early stages, for a video after the first fail, otherwise
/// for coins.
class GameContinueWindow final : public BackBaseWindow {
public:
    /// Its parent is the whole coin display.
    UILabel* m_nowgold = nullptr;
    UILabel* m_infoTxt = nullptr;
    UILabel* m_Endgame = nullptr;
    UILabel* m_keepPlay = nullptr;
    /// One offer for each GameContinueType.
    std::vector<SceneObject*> m_continueList;
    UILabel* m_continueGoldLabel = nullptr;
    SceneObject* m_continuGold = nullptr;
    SceneObject* m_freeContinue = nullptr;
    SceneObject* m_ContinueButton = nullptr;
    UILabel* m_title = nullptr;

    /// `failCnt` counts this stage's fails from 1.
    void SetUI(GameContinueType continueType, int failCnt);

    void Click_Continue();
    void Click_EndGame();

    void OnInit() override {}
    void BackButtonClick() override { EndGameClick(); }
    void Update() override;

private:
    enum class Payment { Free, Video, Gold };

    Payment CurrentPayment() const;
    /// None when the price table lacks the row.
    std::optional<int> NeedGold() const;
    void ShowPayment();
    void nowGoldSetting();
    void Continue();
    void EndGameClick();

    GameContinueType m_continueType{};
    int m_failCnt = 1;
    Payment m_ShownPayment = Payment::Free;
    int m_ShownGold = 0;
};
