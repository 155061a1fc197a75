/*
 * Picks a button's motion by playing animator states and raising bools that animation events later
 * lower. Enabling the button, changing special_ani and the end of the pop all lead back to Init,
 * which chooses again from the flags, so a flag has to be changed before Init runs.
 */
#include "ui/widgets/ButtonAniManager.h"

#include "engine/motion/Animator.h"
#include "engine/scene/SceneObject.h"

void ButtonAniManager::Awake() {
    m_animator = Object()->GetComponent<Animator>();
}

void ButtonAniManager::Init() {
    SetPressAniEnd();
    if (default_ani) {
        m_animator->Play("Button");
    } else if (m_special_ani) {
        m_animator->Play("Button_Special");
    }
    if (button_diplay) m_animator->Play("Button_Display");
    if (button_pop) m_animator->SetBool("BUTTON_POP", true);
}

void ButtonAniManager::special_ani(bool special) {
    if (m_special_ani && !special) SetPressAni();
    m_special_ani = special;
    Init();
}

void ButtonAniManager::SetPressAni() {
    m_animator->SetBool("BUTTON_PRESS", true);
    m_animator->Play("Button_press");
}

void ButtonAniManager::SetPressAniEnd() {
    m_animator->SetBool("BUTTON_PRESS", false);
}

void ButtonAniManager::ButtonDisplayEnd() {
    m_animator->SetBool("BUTTON_DISPLAY", false);
}

void ButtonAniManager::EndButtonPop() {
    m_animator->SetBool("BUTTON_POP", false);
    // Cleared before Init, which would otherwise raise BUTTON_POP again and repeat the pop.
    button_pop = false;
    default_ani = !m_special_ani;
    Init();
}
