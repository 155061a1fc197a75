#pragma once

#include <bitset>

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
    /// Stops the slide and fades the arrow out from where it stands, whether or not it was sliding.
    void Disable();
    /// Takes the arrow away at once.
    void Hide();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The cells that a ripple has come through, by index.
    using RipplePath = std::bitset<MatchDefine::CellCount>;

    /// Restarts the arrow, so that where two flows meet the later ripple runs on; one that has come round a
    /// loop to a cell that it passed ends there.
    void Join(RipplePath passed);
    Routine Co_Slide(RipplePath passed);
    Routine Co_Fade();

    Board* m_Board = nullptr;
    RoutineHandle AnimationRoutine;
    /// Kept apart from the slide, which a press stops and the fade follows.
    RoutineHandle m_Fade;
};
