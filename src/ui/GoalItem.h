#pragma once

#include <string_view>

#include "data/GameTypes.h"
#include "engine/scene/Component.h"

class ParticleSystem;
class UILabel;
class UISprite;
struct MissionInfo;

/// One goal of the top bar: its picture and the number still to collect, or a check mark.
class GoalItem final : public Component {
public:
    UISprite* m_Sprite = nullptr;
    UILabel* m_Label = nullptr;
    SceneObject* m_Check = nullptr;
    std::vector<ParticleSystem*> particle;

    /// The name in the goal atlas; empty for a kind without picture.
    static std::string_view GetMissionSpriteName(MissionKind kind);

    void SetInfo(const MissionInfo& info);
    /// Shows a changed count, with a sparkle.
    void SetLabel(int count);

private:
    void ShowCount(int count);
};
