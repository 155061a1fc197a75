#pragma once

#include <vector>

#include "data/GameTypes.h"
#include "data/TextId.h"
#include "engine/Math.h"

/// A cell that a page cuts out of the dimming.
struct BoardInfo {
    /// A cell's side in interface units.
    static constexpr float kCellSize = 70.3f;

    /// The cell stays touchable. Two such cells are a swap to make, from the first to the second.
    bool touch = false;
    glm::ivec2 coordinate{0};
    /// Moves the cut-out's lower left corner, in interface units, y downward.
    Vec2 addPos{0};
    Vec2 addSize{0};
};

enum class UIType { WorldMap, ThreeMatch, Popup };

/// A control that a page cuts out; the in-game screen lists it as a TutorialTarget.
struct TargetInfo {
    bool touch = false;
    bool arrow = false;
    UIType type = UIType::ThreeMatch;
    int index = 0;
    Vec2 bound{0};
    /// Rounds the cut-out's corners, to follow the control's own outline.
    float cornerRadius = 0;
};

enum class TutorialCharacterPosition { None, Left, Right };

/// One page of the tutorial.
struct TutorialInfo {
    /// The page shown when a jelly monster is first picked up. It lies beyond those shown at the start of a
    /// stage.
    static constexpr int kJellyMonPage = 11;

    int m_Stage = 0;
    int m_Page = 0;
    std::vector<BoardInfo> List_MaskBoard;
    std::vector<TargetInfo> List_MaskTarget;
    TutorialCharacterPosition CharacterPosition = TutorialCharacterPosition::Right;
    /// Above the middle of the field, in interface units.
    float m_TalkBox_Hight = 0;
    bool m_ArrowBottom = false;
    TextId m_TextTableIndex = TextId::None;
    /// A tap beside the open control does nothing, instead of closing the page.
    bool isCashItem = false;
    float CollidrerX = 0;
    /// The colours of the next pieces to fall in.
    std::vector<ColorType> List_Seed;
};
