#pragma once

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

class SpriteRenderer;

/// Shows frames in turn on the SpriteRenderer (or UISprite) of its own object. It plays while it is enabled;
/// a run without loop ends on its last frame by disabling the component.
class SpriteAnimation final : public Component {
public:
    float m_FramesPerSecond = 20;
    bool m_Loop = true;

    /// Changes the frames without changing what is shown now.
    void SetFrames(const SpriteList& frames);
    /// Goes on from the current frame, or from the first after a finished run.
    void Play();
    void Pause() { SetEnabled(false); }
    /// Shows the first frame.
    void Rewind();
    bool IsPlaying() const { return IsEnabled(); }

    void LateUpdate() override;

private:
    void Show();

    SpriteList m_Frames;
    SpriteRenderer* m_Target = nullptr;
    size_t m_Index = 0;
    float m_Progress = 0;
    bool m_IsFinished = false;
};
