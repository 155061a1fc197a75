#pragma once

#include <span>
#include <vector>

#include "engine/draw/MeshRenderer.h"

/// A cell by its column and its row from the top; or the corner to the lower right of that cell.
struct Point {
    int x = 0, y = 0;

    bool operator==(const Point&) const = default;
};

/// One cell of the grid on which the outline is traced.
struct MeshInfo {
    int x = 0, y = 0;
    bool Exist = false;
    /// The group that the cell belongs to; 0 for none.
    int Label = 0;
};

/// The cells of a rectangle of the field, row by row.
class ListMeshInfo {
public:
    std::vector<MeshInfo> cells;

    /// Null outside the rectangle.
    MeshInfo* operator()(int x, int y);
    const MeshInfo* operator()(int x, int y) const;
};

/// Where a line lies along the path that it follows. For a path heading (dx, dy), `Outer` lays it wholly on
/// the side to which (-dy, dx) points, and `Inner` wholly on the other side.
enum class LineOffset { Centered = 0, Inner = 1, Outer = 2 };

/// The line around the field and around each hole in it, as one mesh in which rows grow along +y.
class Border final : public Component {
public:
    MeshRenderer* m_Renderer = nullptr;
    /// In hundredths of a world unit: the size of a cell, the radius of a corner, the width of the line.
    float BlockPixel = 1, round = 7, lineWidth = 15;
    /// The texture's repeats for each unit of length.
    float lineUVScale = 3;

    /// Replaces the outline with the one around these floor cells.
    void SetBorderMesh(std::span<const Point> data);

    /// A loop around each group of cells that touch, if only at a corner, and then one around each gap that
    /// they enclose; in world units, with each cell `blockSize` wide.
    static Mesh CreateBorderMesh(std::span<const Point> data, float blockSize, float round, float lineWidth,
                                 float lineUVScale);

    /// Gives each existing cell the label of its group: cells that share a side, or with `dir8` also a
    /// corner. Returns the largest label, 0 for none; not every label below it need be in use.
    static int ConnectedComponentLabeling(ListMeshInfo& data, bool dir8);
    /// The corners around the cells of `label`, clockwise from the upper left corner of its first cell and
    /// back to that corner; empty when no cell has it. Where two of its cells meet only at a corner, the walk
    /// goes on across that corner with `dir8`, and around the cell it came along without.
    static std::vector<Point> DetectingMarchingSquares(const ListMeshInfo& data, int label, bool dir8);
    /// Which of the cells around the corner (x, y) have `label`: 1 the upper left, that is the cell (x, y),
    /// 2 the upper right, 4 the lower right, 8 the lower left.
    static int CheckMarchingSquare(const ListMeshInfo& data, int x, int y, int label);

    /// Cuts each right-angled corner of a closed path, whose last point repeats its first, and keeps the
    /// points along its straight runs as they are.
    static std::vector<Vec2> MakeRound(std::span<const Vec2> vec, float radius);

    struct LineShape {
        /// Turns the texture upside down.
        bool flipY = false;
        /// The last point repeats the first, and the line bends there too.
        bool closed = true;
        /// The line runs around a gap: its sides change places, so that the same side of the texture faces
        /// the floor as around a group of cells.
        bool isHole = false;
        LineOffset Loffset = LineOffset::Centered;
    };
    /// A strip of quads along the path, with the texture repeated a whole number of times per `uvScale`.
    static Mesh CreateLineMesh(std::span<const Vec2> pos, float lineWidth, float uvScale, LineShape shape);
};
