/*
 * Turns frame time into steps through a sprite list and writes the current sprite to a renderer on
 * the same object, which is looked up on first use and then kept.
 */
#include "engine/motion/SpriteAnimation.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

void SpriteAnimation::SetFrames(const SpriteList& frames) {
    m_Frames = frames;
    if (m_Index >= m_Frames.size()) m_Index = 0;
}

void SpriteAnimation::Play() {
    if (m_IsFinished) Rewind();
    SetEnabled(true);
}

void SpriteAnimation::Rewind() {
    m_Index = 0;
    m_Progress = 0;
    m_IsFinished = false;
    Show();
}

void SpriteAnimation::LateUpdate() {
    m_Progress += Time::DeltaTime() * m_FramesPerSecond;
    if (m_Progress < 1) return;

    const auto steps = static_cast<size_t>(m_Progress);
    m_Progress -= static_cast<float>(steps);
    // Of 5 frames at index 3, 2 steps reach 5: a run without loop stops on index 4, a looping one
    // wraps to 0.
    m_IsFinished = !m_Loop && m_Index + steps >= m_Frames.size();
    if (!m_Frames.empty()) m_Index = m_IsFinished ? m_Frames.size() - 1 : (m_Index + steps) % m_Frames.size();
    Show();
    if (m_IsFinished) SetEnabled(false);
}

void SpriteAnimation::Show() {
    if (!m_Target) m_Target = Object()->GetComponent<SpriteRenderer>();
    if (m_Target && !m_Frames.empty()) m_Target->m_Sprite = m_Frames[m_Index];
}
