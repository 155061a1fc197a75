#include "match/Border.h"

#include <array>

#include "data/GameTypes.h"

namespace {

using MatchDefine::MaxX;
using MatchDefine::MaxY;

constexpr float kPixel = 0.01f;
/// How far the middle of a rounded corner is drawn in, in radii along each edge.
constexpr float kCornerBulge = 0.3f;

/// A set of cells of the grid.
class Region {
public:
    static bool IsOnGrid(Point p) { return p.x >= 0 && p.x < MaxX && p.y >= 0 && p.y < MaxY; }
    bool Has(Point p) const { return IsOnGrid(p) && m_Cells[p.y][p.x]; }
    void Set(Point p, bool has) { m_Cells[p.y][p.x] = has; }

private:
    std::array<std::array<bool, MaxX>, MaxY> m_Cells{};
};

/// Moves the cells that are connected to `cell` from `rest` into `group`. True when they touch the grid's
/// edge.
bool TakeGroup(Region& rest, Region& group, Point cell, bool dir8) {
    if (!rest.Has(cell)) return !Region::IsOnGrid(cell);
    rest.Set(cell, false);
    group.Set(cell, true);
    bool touchesEdge = false;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dir8 || dx == 0 || dy == 0)
                touchesEdge |= TakeGroup(rest, group, {cell.x + dx, cell.y + dy}, dir8);
        }
    }
    return touchesEdge;
}

/// Walks around a group from the upper left corner of its first cell, keeping it to the right.
std::vector<Point> DetectingMarchingSquares(const Region& group, Point firstCell, bool dir8) {
    const Point start{firstCell.x - 1, firstCell.y - 1};
    std::vector<Point> corners;
    Point corner = start, heading{1, 0};
    do {
        corners.push_back(corner);
        corner = {corner.x + heading.x, corner.y + heading.y};

        const Point right{-heading.y, heading.x}, left{heading.y, -heading.x};
        const auto isAhead = [&](Point side) {
            return group.Has({corner.x + (heading.x + side.x > 0), corner.y + (heading.y + side.y > 0)});
        };
        // Where two of its cells meet only at this corner, a group that connects diagonally goes on across.
        if (isAhead(left) && (dir8 || isAhead(right))) {
            heading = left;
        } else if (!isAhead(right)) {
            heading = right;
        }
    } while (corner != start);
    return corners;
}

Vec2 LeftNormal(Vec2 from, Vec2 to) {
    return Normalized({from.y - to.y, to.x - from.x});
}

}  // namespace

std::vector<Border::Loop> Border::TraceLoops(std::span<const Point> data) {
    std::vector<Loop> loops;
    for (bool isHole : {false, true}) {
        Region rest;
        for (int i = 0; i < MatchDefine::CellCount; ++i) rest.Set({i % MaxX, i / MaxX}, isHole);
        for (Point floor : data) rest.Set(floor, !isHole);

        for (int i = 0; i < MatchDefine::CellCount; ++i) {
            const Point cell{i % MaxX, i / MaxX};
            if (!rest.Has(cell)) continue;
            Region group;
            const bool touchesEdge = TakeGroup(rest, group, cell, !isHole);
            if (!isHole || !touchesEdge)
                loops.push_back({DetectingMarchingSquares(group, cell, !isHole), isHole});
        }
    }
    return loops;
}

void Border::SetBorderMesh(std::span<const Point> data) {
    m_Renderer->m_Mesh = {};
    for (const Loop& loop : TraceLoops(data)) CreateLineMesh(MakeRound(loop.corners), loop.isHole);
}

std::vector<Vec2> Border::MakeRound(std::span<const Point> corners) const {
    const auto place = [&](size_t i) {
        const Point corner = corners[i % corners.size()];
        return (Vec2(corner.x, corner.y) + 0.5f) * (BlockPixel * kPixel);
    };
    const float radius = round * kPixel;

    std::vector<Vec2> path;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 point = place(i);
        const Vec2 back = Normalized(place(i + corners.size() - 1) - point),
                   on = Normalized(place(i + 1) - point);
        if (glm::dot(back, on) < -0.5f) continue;
        path.insert(path.end(), {point + back * radius, point + (back + on) * (radius * kCornerBulge),
                                 point + on * radius});
    }
    return path;
}

void Border::CreateLineMesh(std::span<const Vec2> path, bool isHole) {
    const auto at = [&](size_t i) { return path[i % path.size()]; };
    float length = 0;
    for (size_t i = 0; i < path.size(); ++i) length += glm::distance(at(i), at(i + 1));
    // A whole number of repeats, so that the texture meets itself.
    const float uPerUnit = std::round(length) * lineUVScale / length;

    Mesh& mesh = m_Renderer->m_Mesh;
    float travelled = 0;
    for (size_t i = 0; i <= path.size(); ++i) {
        const Vec2 normal = LeftNormal(at(i), at(i + 1));
        const Vec2 mitre = Normalized(normal + LeftNormal(at(i + path.size() - 1), at(i)));
        const Vec2 offset = mitre * ((isHole ? -0.5f : 0.5f) * lineWidth * kPixel / glm::dot(mitre, normal));

        const auto first = static_cast<uint16_t>(mesh.vertices.size());
        mesh.vertices.push_back({.position = Vec3(at(i) - offset, 0), .uv = {travelled * uPerUnit, 0}});
        mesh.vertices.push_back({.position = Vec3(at(i) + offset, 0), .uv = {travelled * uPerUnit, 1}});
        if (i == path.size()) break;
        for (int corner : {0, 1, 2, 1, 3, 2}) mesh.indices.push_back(static_cast<uint16_t>(first + corner));
        travelled += glm::distance(at(i), at(i + 1));
    }
}
