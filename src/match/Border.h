#pragma once

#include <span>
#include <vector>

#include "engine/draw/MeshRenderer.h"

/// A cell by its column and its row from the top; or the corner to the lower right of that cell.
struct Point {
    int x = 0, y = 0;

    bool operator==(const Point&) const = default;
};

/// The line around the field and around each hole in it, as one mesh in which rows grow along +y.
class Border final : public Component {
public:
    MeshRenderer* m_Renderer = nullptr;
    /// In hundredths of a world unit: the size of a cell, the radius of a corner, the width of the line.
    float BlockPixel = 1, round = 7, lineWidth = 15;
    /// The texture's repeats for each unit of length.
    float lineUVScale = 3;

    void SetBorderMesh(std::span<const Point> data);

    /// The corners along each loop, clockwise: first around each group of cells that touch, if only by a
    /// corner, and then around each enclosed hole.
    struct Loop {
        std::vector<Point> corners;
        bool isHole = false;
    };
    static std::vector<Loop> TraceLoops(std::span<const Point> data);

private:
    std::vector<Vec2> MakeRound(std::span<const Point> corners) const;
    void CreateLineMesh(std::span<const Vec2> path, bool isHole);
};
