#pragma once

#include "windows/BaseWindow.h"

class Animator;
class UISprite;

/// Turns a full set of collected stars into a booster, or into two for a video. The prize and the watched
/// video are stored until the prize is claimed.
class CollectStarPopup final : public BackBaseWindow {
public:
    /// The states of the box: waiting for a tap; opening beside the video offer; doubling its prize; opening
    /// without an offer.
    static constexpr const char* kWaiting = "Waiting";
    static constexpr const char* kOpenWithOffer = "CollectBox";
    static constexpr const char* kDoubled = "CollectBox2";
    static constexpr const char* kOpenPlain = "CollectBox3";

    /// The prize, and the second one that the video adds.
    UISprite* ImageSprite = nullptr;
    UISprite* ImageSprite2 = nullptr;
    Animator* m_Animator = nullptr;
    /// Watches the video.
    SceneObject* Button = nullptr;
    /// Claims: the first from the opening on, beside the video; the second, which the box's clips reveal,
    /// when the chest opens without a video or doubles its prize.
    SceneObject* OKButton = nullptr;
    SceneObject* OKButton2 = nullptr;
    /// Stands in for the video button when there is no video to watch for this prize.
    SceneObject* ADButton = nullptr;
    /// Where a claim stands beside the video button; one shown alone stands in the middle.
    float m_ClaimBesideVideoX = 0;

    void ClickBox();
    /// The box's clips reveal the second claim with this.
    void ShowOKButton2();
    void OnClickVideo();
    void OnClickOKButton();
    void ExitClick() { Close(); }

    void OnInit() override;
    void BackButtonClick() override { Close(); }

private:
    void PlaceClaims();

    bool rewardItemAD = false;
    /// The prize's CashItem.
    int index = 0;
};
