#pragma once

#include <string>

#include "engine/motion/Curve.h"
#include "engine/scene/Component.h"

class UILabel;
class UIScrollView;
struct GlyphQuad;

/// Bends the label of its own object along a curve while it is live.
class ArchedText final : public Component {
public:
    Curve vertexCurve = {{0, 0}, {0.5f, 0.25f, Ease::OutSine}, {1, 0, Ease::InSine}};
    float curveScale = 100;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Bend(GlyphQuad& glyph, const Rect& textBounds) const;
};

/// A pooled set of captions that shows one of them for a moment.
class Text_Ani final : public Component {
public:
    static constexpr int kShuffleCaption = 6;
    static constexpr float kShowTime = 1.03f;

    std::vector<ArchedText*> text_ArchedText;

    void SetTextAni(int index);
};

/// A long text in a scroll view, shown from its top whenever it appears.
class AddUITextList final : public Component {
public:
    UIScrollView* m_UITextList = nullptr;
    /// Wraps, hangs from the top of the view and has no limit to its height.
    UILabel* m_Text = nullptr;
    float m_ViewHeight = 0;

    void OnEnable() override;
};
