#pragma once

#include "engine/scene/Component.h"

class Animator;

/// The poses of a character. Its animator has a parameter named after each.
class PlayAni final : public Component {
public:
    enum class AniPlay { Smile, Cry, Idle, Win };

    Animator* animator = nullptr;
    /// As authored, the pose shown whenever the character appears.
    AniPlay m_Play = AniPlay::Idle;

    /// The pose stays until it is changed.
    void StartAni(AniPlay Play);
    /// Shows the pose once.
    void StartAniNoLoop(AniPlay Play);

    void Awake() override { m_startPlay = m_Play; }
    void OnEnable() override;

private:
    Routine Co_EndPose();

    AniPlay m_startPlay = AniPlay::Idle;
};
