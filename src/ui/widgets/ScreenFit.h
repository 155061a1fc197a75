#pragma once

/// Components that fit the interface to the screen, its notch and the banners.

#include "engine/scene/Component.h"

class UIAnchor;
class UISprite;

/// On the UIRoot's object: fits the width, or the height on the listed screen shapes.
class FitController final : public Component {
public:
    /// Width and height of each shape.
    std::vector<Vec2> m_ListPPI_Ratio;

    void Awake() override;
};

/// Lengthens a picture that hangs from the top of the screen by the top inset.
class HightController final : public Component {
public:
    explicit HightController(UISprite* target) : m_target(target) {}

    void OnEnable() override;

private:
    UISprite* m_target;
    float m_AppliedInset = 0;
};

/// Moves its object down by the top inset.
class TopHightController final : public Component {
public:
    void UpdateHight();

    void OnEnable() override { UpdateHight(); }
};

/// Lifts a window clear of the bottom banner, as far as the top of the screen allows.
class AdsMediumHightController final : public Component {
public:
    /// `heightHalf` is half of the height that the window leaves free.
    explicit AdsMediumHightController(float heightHalf) : m_HeightHalf(heightHalf) {}

    void OnEnable() override;

private:
    float m_HeightHalf;
};

/// Makes its object smaller where the screen is too short for it: what it holds reaches `reach` units above
/// its origin, which stands `bottom` units above the bottom of the screen, and must end `top` units below the
/// safe area.
class RoomFit final : public Component {
public:
    RoomFit(float bottom, float reach, float top) : m_Bottom(bottom), m_Reach(reach), m_Top(top) {}

    void OnEnable() override;

private:
    float m_Bottom, m_Reach, m_Top;
};

/// Lays two covers over the screen above and below the used rows of the field.
class UIBlock final : public Component {
public:
    UISprite* Top_spr = nullptr;
    UISprite* Bottom_spr = nullptr;

    void OnEnable() override;
};
