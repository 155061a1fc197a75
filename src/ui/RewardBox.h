#pragma once

#include <span>

#include "data/TableDataManager.h"
#include "engine/motion/Tween.h"

class ParticleSystem;

/// A gift that now and then floats across the field while the board is idle. A tap offers its reward plainly,
/// or multiplied for a video.
class RewardBox final : public Component {
public:
    /// What is seen and tapped, and what carries it across the screen.
    SceneObject* m_RewardBoxObj = nullptr;
    SceneObject* m_ShaftObj = nullptr;
    /// The glitter that it sheds as it flies.
    ParticleSystem* Shine1 = nullptr;
    ParticleSystem* Shine2 = nullptr;
    /// The seconds before the box comes are drawn from this range, and grow with each appearance.
    int m_StartDelayTiemMin = 30;
    int m_StartDelayTiemMax = 120;
    int m_ExtensionDelayTiem = 3;
    /// Appearances in an armed stage.
    int MaxCount = 1;
    /// The chance that a stage is armed.
    int Percentage = 7;
    /// The seconds of the way in, of the rest in the middle, and of the way out.
    int VisibleTime = 7;

    /// The first row whose running sum of weights exceeds `draw`, or else the last. There must be a row.
    static const FreeBox& RowFor(std::span<const FreeBox> rows, int draw);

    /// Arms or disarms the box for the stage that starts.
    void ReStart();
    void OnRewardBoxClick();
    /// Hides the box and ends its flight.
    void Close();

    /// Also makes itself known to the stage controller.
    void OnEnable() override;
    void Update() override;

private:
    void PlayRewardBox();
    void ShowAd();
    void RewardResult(int amount);

    FreeBox m_CurrentReward;
    Tween m_Sequence;
    int m_StartDelayTiem = 30;
    float m_Time = 0;
    int Count = 0;
    bool isPaly = false;
};
