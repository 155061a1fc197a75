#pragma once

#include "engine/scene/Component.h"

class Animator;

/// Chooses the idle motion of a button, on the Animator of its own object.
class ButtonAniManager final : public Component {
public:
    bool default_ani = true;
    bool button_diplay = false;
    bool button_pop = false;

    explicit ButtonAniManager(bool special = false) : default_ani(!special), m_special_ani(special) {}

    void Init();
    bool special_ani() const { return m_special_ani; }
    void special_ani(bool special);
    void SetPressAni();

    // Animation events
    void SetPressAniEnd();
    void ButtonDisplayEnd();
    void EndButtonPop();

    void Awake() override;
    void OnEnable() override { Init(); }

private:
    Animator* m_animator = nullptr;
    bool m_special_ani;
};
