#pragma once

#include <array>

#include "windows/BaseWindow.h"

class Animator;
class BankIcon;
class CollecteIcon;
class ParticleSystem;
class ScaleAni;
class UILabel;

/// A cleared stage. OnInit stores and pays everything at once; the stamps, flights and count-ups that follow
/// are only shown, so closing early loses nothing.
class GameResultWindow final : public BackBaseWindow {
public:
    static constexpr int kStarSlots = 3;
    template <class T>
    using PerStar = std::array<T, kStarSlots>;

    SceneObject* m_Root = nullptr;
    PerStar<SceneObject*> m_resultStamps{}, m_resultStars{}, BankCoin{};
    PerStar<ParticleSystem*> m_effectStar{};
    UILabel* m_rewardGold = nullptr;
    UILabel* m_nowGold = nullptr;
    UILabel* m_myScore = nullptr;
    UILabel* m_titleTxt = nullptr;
    SceneObject* m_restart = nullptr;
    SceneObject* m_nextLevel = nullptr;
    ScaleAni* m_scaleAni = nullptr;
    /// The offer of more coins; its pulse; and the cover laid over it once it is taken.
    SceneObject* m_adObj = nullptr;
    Animator* m_adObjPulse = nullptr;
    SceneObject* m_adCoverObj = nullptr;
    BankIcon* m_BankIcon = nullptr;
    CollecteIcon* m_CollecteIcon = nullptr;

    void restartclick();
    void nextlevelclick();
    void PlayExit();
    /// More coins for a video.
    void NativeClose();
    /// A few more coins and a collected star, without a video.
    void OnAdditionalCoinButtonClick();
    /// Asks whether to watch the video for more coins.
    void AddRewardGold();

    // Events of the stamps' clips
    void starEffect();
    void RewardGoldSetting();
    void ResultStarNext();
    void scoregoldani();

    void OnInit() override;
    void BackButtonClick() override { PlayExit(); }

private:
    void OnDeactivated() override;

    void ResetDisplay();
    void RecordClear();
    void rewardachive(int beforeStarCnt, int bestStarCnt);
    static void NextStageSetting();

    Routine Co_CountGold();
    Routine BankCollet(int index);
    Routine ButtonDiaplay();
    void ButtonShow();
    bool IsOfferOpen() const;
    bool TakeOffer();
    void GrantExtraGold(int amount);

    int m_starCnt = 0;
    /// The stamps shown so far.
    int m_nowCnt = 0;
    /// The coins shown through the count-up so far, and those of the latest stamp.
    int nowgold = 0, addgold = 0;
    int m_totalRewardGold = 0;
    int m_nowScore = 0;
    PerStar<int> m_rewardStarList{};
    bool isFirstPlay = false;
};

/// Passes the events of a stamp's clip on to the result window.
class ResultStarAni final : public Component {
public:
    GameResultWindow* m_gameresultpop = nullptr;
    SceneObject* star = nullptr;

    void NextSartAni() const { m_gameresultpop->ResultStarNext(); }
    void GoldPlusAni() const { m_gameresultpop->RewardGoldSetting(); }
    void starEffect() const { m_gameresultpop->starEffect(); }
    void StarEnable() const;
    void StarDisable() const;
};

/// Pulses the reward display, through the Animator of its own object.
class ScaleAni final : public Component {
public:
    static constexpr const char* kParameter = "SCALE_CHK";

    void ScaleAnichk() const;
    void Scaleidlechk() const;
};
