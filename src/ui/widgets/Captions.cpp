/*
 * Three separate helpers for text: one hooks into a label's glyph layout to bend it, one shows a
 * single caption of a set and hands itself back to the pool, and one sets how far a long text
 * scrolls.
 */
#include "ui/widgets/Captions.h"

#include "engine/widgets/UILabel.h"
#include "engine/widgets/UIScrollView.h"
#include "frame/ObjectPool.h"

void ArchedText::OnEnable() {
    Object()->GetComponent<UILabel>()->m_Bend = [this](GlyphQuad& glyph, const Rect& bounds) {
        Bend(glyph, bounds);
    };
}

void ArchedText::OnDisable() {
    Object()->GetComponent<UILabel>()->m_Bend = nullptr;
}

void ArchedText::Bend(GlyphQuad& glyph, const Rect& textBounds) const {
    constexpr float kSlopeRun = 0.0001f;
    const float width = textBounds.Size().x;
    if (width <= 0) return;

    // Each glyph turns about the middle of its foot on the baseline. With the default curve and
    // scale, a glyph halfway along has t = 0.5 and rises 0.25 * 100 = 25 units.
    const Vec2 foot((glyph.corners[0].x + glyph.corners[1].x) / 2, glyph.baseline);
    const float t = (foot.x - textBounds.min.x) / width;
    const float height = vertexCurve.Evaluate(t) * curveScale;
    // The slope comes from a second sample slightly further on; its run is multiplied by the width
    // so that both sides are in label units.
    const Vec2 along =
        Direction(AngleOf({kSlopeRun * width, vertexCurve.Evaluate(t + kSlopeRun) * curveScale - height}));

    const Affine onCurve{along, {-along.y, along.x}, {foot.x, foot.y + height, 0}};
    for (Vec2& corner : glyph.corners) corner = onCurve.Apply(corner - foot);
}

void Text_Ani::SetTextAni(int index) {
    for (int i = 0; i < std::ssize(text_ArchedText); ++i) text_ArchedText[i]->Object()->SetActive(i == index);
    Invoke(kShowTime, [this] { ObjectPool::instance->Restore(Object()); });
}

void AddUITextList::OnEnable() {
    m_UITextList->SetScroll(0);
    // A frame later, when the label has taken its text and font.
    Invoke(0, [this] { m_UITextList->m_MaxScroll = m_Text->Bounds().Size().y - m_ViewHeight; });
}
