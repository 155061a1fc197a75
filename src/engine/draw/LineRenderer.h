#pragma once

#include "engine/draw/Painter.h"
#include "engine/draw/Renderer.h"

/// A ribbon through points of the world, at its own object's depth. The sprite's middle column is drawn all
/// along it.
class LineRenderer final : public Renderer {
public:
    std::vector<Vec2> m_Points;
    const Sprite* m_Sprite = nullptr;
    float m_Width = 0.1f;
    Color m_StartColor = kWhite, m_EndColor = kWhite;

    void Draw(Painter& painter) const override;
};
