#pragma once

#include "data/Stage.h"
#include "engine/motion/Ease.h"
#include "pieces/Panel.h"

class Animator;
class Item;

/// How a belt part is drawn, in the game and in the editor alike. Both pictures are drawn for pieces that
/// come in on the left: the straight one leaves on the right, the corner at the bottom.
struct BeltPicture {
    bool isCorner;
    /// Degrees, as a local rotation.
    float angle;
    /// Turned over top to bottom before the rotation, which draws a corner that leaves by the other side.
    bool isMirrored;

    static BeltPicture Of(const ConveyerBeltInfo& part);
    /// The local rotation that turns what is drawn for the left side toward `side`.
    static float AngleFor(ConveyerBeltDir side);
    void ApplyTo(SceneObject& picture) const;
};

/// One cell of a belt, which moves its pieces on by a cell after each move. What leaves at the End comes back
/// in at the Start.
class ConveyerBeltPanel final : public Panel {
public:
    /// World units per second.
    static constexpr float ConveyerBeltSpeed = 1.2f;
    static constexpr Ease ConveyerBeltEase = Ease::InOutQuad;

    /// Over the cell beyond a Start or an End, and the mark on the edge between them.
    SceneObject* m_Mask = nullptr;
    SceneObject* m_Particle = nullptr;
    /// The moving arrows of a straight part and of a corner.
    Animator* m_moveAnimator1 = nullptr;
    Animator* m_moveAnimator2 = nullptr;

    ConveyerBeltInfo m_ConveyerBeltInfo;
    /// For a Start: the cell of its End. Set with the stage.
    Board* m_EndBoard = nullptr;

    /// Parks the cell's piece. Every part does this before any moves.
    void ConveyerBeltInItSetting();
    void ConveyerBeltMove(Action Complete);
    void ConveyerBeltStop();

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    void PlayEffect() override;

private:
    void Orient();
    void PlaceEnd();
    void MoveStart(Action Complete);
    void MoveEnd(Action Complete);
    void TakeFromBehind(float depth, Action Complete);
    void SlideIn(float depth, Action Complete);
    void Slide(Item* item, Vec3 to, Action Complete);

    Animator* m_moveAnimator = nullptr;
};
