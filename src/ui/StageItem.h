#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"

class UILabel;

/// What the world map shows of one stage.
struct StageData {
    int StageNum = 0;
    bool StageOpne = false;
    bool isGoldBox = false;
    bool isGoldBoxOpen = false;
    int Gold = 0;
    int StarCount = 0;
};

/// One stage button of the world map.
class StageItem final : public Component {
public:
    /// The player goes straight on to the next stage, so the map shows the new stars without ceremony. It
    /// holds until new stars are shown so, or the player leaves a result window by its exit, and it is set
    /// when the program starts.
    static inline bool isNextPlayButtonClick = true;

    std::vector<SceneObject*> m_Stars;
    SceneObject* m_star = nullptr;
    SceneObject* m_Cover = nullptr;
    /// Shown on the newest open stage.
    SceneObject* m_Highlight = nullptr;
    SceneObject* m_GoldBoxClosed = nullptr;
    SceneObject* m_GoldBoxOpen = nullptr;
    UILabel* m_StageNum = nullptr;
    /// In degrees: how the marker stands on this button.
    float m_MarkerLean = 0;

    /// Null hides the button.
    void Init(const StageData* data);
    const StageData* Data() const { return m_Data; }
    /// Lets a star that has just been won spring into place.
    void PopStar(int index);

    void OnStageStartButtonClick();

private:
    const StageData* m_Data = nullptr;
};

/// One recycled row of stage buttons.
class StageItemLien final : public Component {
public:
    static constexpr int ItemCount = 4;

    std::vector<StageItem*> Items;
    /// Lays the row out and paints its scenery, given its number from the top.
    std::function<void(int row)> m_Dress;

    void Init(std::span<const StageData> datas);
    /// The button of that stage number, or null.
    StageItem* FindStageToStageIndex(int index) const;
};
