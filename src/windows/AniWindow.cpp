/*
 * Starts a close animation through an animator bool and reports its end once through EndAniCall,
 * or abandons it and returns to the open state.
 */
#include "windows/AniWindow.h"

#include "engine/motion/Animator.h"
#include "engine/scene/SceneObject.h"

void IAniWindow::CloseAni() {
    Object()->GetComponent<Animator>()->SetBool(m_Parameter, true);
}

void IAniWindow::CancelCloseAni() {
    // Dropped first, so that the abandoned close can't still shut the reopened window.
    EndAniCall = {};
    auto* animator = Object()->GetComponent<Animator>();
    animator->SetBool(m_Parameter, false);
    animator->Play(kOpenState);
}

void IAniWindow::End(std::string_view parameter) {
    Object()->GetComponent<Animator>()->SetBool(parameter, false);
    RunOnce(EndAniCall);
}
