/*
 * Advances a time counted in runs, eases it and passes it to the subclass, which interpolates one
 * property of the object.
 */
#include "engine/motion/Tweener.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

void Tweener::ResetToBeginning() {
    m_Time = 0;
    Apply(0);
}

void Tweener::LateUpdate() {
    m_Time += m_Duration > 0 ? Time::DeltaTime() / m_Duration : 1;
    // PingPong counts up to 2, and its second half runs back: 1.25 is shown as 0.75.
    if (m_Style != Style::Once) m_Time = std::fmod(m_Time, m_Style == Style::PingPong ? 2.0f : 1.0f);

    const bool isReturning = m_Style == Style::PingPong && m_Time > 1;
    Apply(Eased(m_Ease, isReturning ? 2 - m_Time : m_Time));
    if (m_Style == Style::Once && m_Time >= 1) SetEnabled(false);
}

void TweenScale::Apply(float progress) {
    Object()->SetLocalScale(Lerp(m_From, m_To, progress));
}
void TweenRotation::Apply(float progress) {
    Object()->SetLocalRotation(Lerp(m_From, m_To, progress));
}
void TweenPosition::Apply(float progress) {
    Object()->SetLocalPosition(Lerp(m_From, m_To, progress));
}
