#pragma once

#include "data/GameTypes.h"
#include "engine/draw/Sprite.h"
#include "engine/motion/Curve.h"
#include "engine/scene/Component.h"

class Board;
class SpriteRenderer;

/// A cell's arrow, which slides the way that pieces flow and sets off the arrows of the cells it feeds.
class GravityDisplayer final : public Component {
public:
    /// No arrow of this stage has pointed anywhere but down, so there is no need to show them again.
    static inline bool UseDefaultGravity = true;
    static void ClearData() { UseDefaultGravity = true; }
    /// Where the slide ends, local to the cell.
    static Vec3 GetDropPosition(DROP_DIR dir);

    /// By DROP_DIR.
    SpriteList m_dropDirections;
    SpriteRenderer* m_target = nullptr;
    /// Over the slide, from 0 to 1.
    Curve alphaCurve, positionCurve;

    /// Starts a ripple here.
    void Play();
    /// Fades the arrow out.
    void Disable();
    /// Takes the arrow away at once.
    void Hide();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Join(int64_t ripple);
    Routine Co_Slide();
    Routine Co_Fade();

    Board* m_Board = nullptr;
    RoutineHandle AnimationRoutine;
    /// The frame in which its last ripple began. It plays once in each, so a ripple can't circle a loop.
    int64_t m_Ripple = -1;
};
