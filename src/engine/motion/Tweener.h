#pragma once

#include "engine/motion/Ease.h"
#include "engine/scene/Component.h"

/// An authored motion of its own object, which plays while the component is live and starts over whenever it
/// becomes so. A run without loop ends by disabling the component.
class Tweener : public Component {
public:
    enum class Style { Once, Loop, PingPong };

    Style m_Style = Style::PingPong;
    Ease m_Ease = Ease::InOutSine;
    float m_Duration = 1;

    void ResetToBeginning();

    void OnEnable() override { m_Time = 0; }
    void LateUpdate() override;

private:
    virtual void Apply(float progress) = 0;

    float m_Time = 0;
};

class TweenScale final : public Tweener {
public:
    Vec2 m_From{1}, m_To{1};

private:
    void Apply(float progress) override;
};

class TweenRotation final : public Tweener {
public:
    float m_From = 0, m_To = 0;

private:
    void Apply(float progress) override;
};

class TweenPosition final : public Tweener {
public:
    Vec3 m_From{0}, m_To{0};

private:
    void Apply(float progress) override;
};
