#include "match/Border.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <ranges>

namespace {

constexpr float kPixel = 0.01f;
/// How far the middle of a rounded corner is drawn in, in radii along each edge.
constexpr float kCornerBulge = 0.3f;
/// Below this, two directions are taken for a right angle.
constexpr float kRightAngle = 0.1f;

constexpr Point kLeft{-1, 0}, kUp{0, -1}, kRight{1, 0}, kDown{0, 1};

/// Appends to `labels` those of `more` that it lacks, in their order.
void Union(std::vector<int>& labels, const std::vector<int>& more) {
    for (int label : more) {
        if (std::ranges::find(labels, label) == labels.end()) labels.push_back(label);
    }
}

/// The step from a corner by its code (see CheckMarchingSquare), along an edge with the label's cells on its
/// right; none where the walk has lost its cells.
std::optional<Point> MoveFrom(int code, Point previous, bool dir8) {
    // Two cells that meet only at this corner: the walk goes across to the other one with dir8, and on around
    // the one that it came along without.
    if (code == 5) return (previous == kDown) == dir8 ? kRight : kLeft;
    if (code == 10) return (previous == kLeft) == dir8 ? kDown : kUp;
    if (code == 0 || code == 15) return std::nullopt;
    // By code: none, 1 to 3, 4 to 7, 8 to 11, 12 to 14.
    // clang-format off
    constexpr std::array<Point, 15> kMoves{
        Point{}, kLeft, kUp, kLeft,
        kRight, Point{}, kUp, kLeft,
        kDown, kDown, Point{}, kDown,
        kRight, kRight, kUp};
    // clang-format on
    return kMoves[code];
}

/// The normal to the left of the way from one point to the next, in a frame whose y grows upwards.
Vec2 LeftNormal(Vec2 from, Vec2 to) {
    return Normalized({from.y - to.y, to.x - from.x});
}

template <typename List>
auto* Find(List& cells, int x, int y) {
    const auto found =
        std::ranges::find_if(cells, [&](const MeshInfo& cell) { return cell.x == x && cell.y == y; });
    return found == cells.end() ? nullptr : &*found;
}

}  // namespace

MeshInfo* ListMeshInfo::operator()(int x, int y) {
    return Find(cells, x, y);
}

const MeshInfo* ListMeshInfo::operator()(int x, int y) const {
    return Find(cells, x, y);
}

void Border::SetBorderMesh(std::span<const Point> data) {
    m_Renderer->m_Mesh =
        CreateBorderMesh(data, BlockPixel * kPixel, round * kPixel, lineWidth * kPixel, lineUVScale);
}

Mesh Border::CreateBorderMesh(std::span<const Point> data, float blockSize, float round, float lineWidth,
                              float lineUVScale) {
    Mesh mesh;
    if (data.empty()) return mesh;

    const auto [minY, maxY] = std::ranges::minmax(data | std::views::transform(&Point::y));
    const int maxX = std::ranges::max(data | std::views::transform(&Point::x));
    ListMeshInfo grid;
    for (int y = minY; y <= maxY; ++y) {
        for (int x = 0; x <= maxX; ++x) grid.cells.push_back({.x = x, .y = y});
    }
    const auto setFloor = [&](bool exist) {
        for (Point cell : data) grid(cell.x, cell.y)->Exist = exist;
    };

    const auto addLoop = [&](int label, bool isHole) {
        // A group of floor cells goes on across a corner where two of its cells touch; a gap does not, so
        // that a floor cell that reaches into it only by a corner is outlined on its open sides.
        const std::vector<Point> path = DetectingMarchingSquares(grid, label, !isHole);
        if (path.empty()) return;
        std::vector<Vec2> vertices;
        for (Point corner : path) vertices.push_back((Vec2(corner.x, corner.y) + 0.5f) * blockSize);
        const Mesh line =
            CreateLineMesh(MakeRound(vertices, round), lineWidth, lineUVScale, {.isHole = isHole});

        const auto first = static_cast<uint16_t>(mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), line.vertices.begin(), line.vertices.end());
        for (uint16_t index : line.indices) mesh.indices.push_back(static_cast<uint16_t>(first + index));
    };

    setFloor(true);
    const int groups = ConnectedComponentLabeling(grid, true);
    for (int label = 1; label <= groups; ++label) addLoop(label, false);

    for (MeshInfo& cell : grid.cells) cell = {.x = cell.x, .y = cell.y, .Exist = true};
    setFloor(false);
    const int gaps = ConnectedComponentLabeling(grid, false);
    std::vector<bool> isHole(gaps + 1, true);
    for (const MeshInfo& cell : grid.cells) {
        // A gap that reaches the edge of the rectangle is part of what lies outside the field.
        if (cell.x == 0 || cell.x == maxX || cell.y == minY || cell.y == maxY) isHole[cell.Label] = false;
    }
    for (int label = 1; label <= gaps; ++label) {
        if (isHole[label]) addLoop(label, true);
    }
    return mesh;
}

int Border::ConnectedComponentLabeling(ListMeshInfo& data, bool dir8) {
    // Which first labels turned out to be one group. Labels are made in rising order, as the map keeps them.
    std::map<int, std::vector<int>> equiv;
    int nextLabel = 1;
    for (MeshInfo& cell : data.cells) {
        if (!cell.Exist) continue;
        std::vector<int> near;
        const auto look = [&](int x, int y) {
            const MeshInfo* other = data(x, y);
            if (other && other->Label != 0) Union(near, {other->Label});
        };
        look(cell.x, cell.y - 1);
        look(cell.x - 1, cell.y);
        if (dir8) {
            look(cell.x + 1, cell.y - 1);
            look(cell.x - 1, cell.y - 1);
        }
        if (near.empty()) {
            cell.Label = nextLabel;
            equiv[nextLabel] = {nextLabel};
            ++nextLabel;
        } else {
            cell.Label = std::ranges::min(near);
            for (int label : near) Union(equiv[label], near);
        }
    }

    for (auto& [label, same] : equiv) {
        for (size_t i = 0; i < same.size(); ++i) {
            if (same[i] != label) Union(equiv[same[i]], same);
        }
    }

    int largest = 0;
    for (MeshInfo& cell : data.cells) {
        if (cell.Label == 0) continue;
        cell.Label = std::ranges::min(equiv[cell.Label]);
        largest = std::max(largest, cell.Label);
    }
    return largest;
}

int Border::CheckMarchingSquare(const ListMeshInfo& data, int x, int y, int label) {
    const auto has = [&](int cellX, int cellY) {
        const MeshInfo* cell = data(cellX, cellY);
        return cell && cell->Exist && cell->Label == label;
    };
    return has(x, y) * 1 + has(x + 1, y) * 2 + has(x + 1, y + 1) * 4 + has(x, y + 1) * 8;
}

std::vector<Point> Border::DetectingMarchingSquares(const ListMeshInfo& data, int label, bool dir8) {
    const auto first = std::ranges::find(data.cells, label, &MeshInfo::Label);
    if (first == data.cells.end()) return {};
    const Point start{first->x - 1, first->y - 1};

    std::vector<Point> path{start};
    Point corner = start, previous{};
    do {
        const std::optional<Point> move =
            MoveFrom(CheckMarchingSquare(data, corner.x, corner.y, label), previous, dir8);
        if (!move) return {};
        corner = {corner.x + move->x, corner.y + move->y};
        previous = *move;
        path.push_back(corner);
    } while (corner != start);
    return path;
}

std::vector<Vec2> Border::MakeRound(std::span<const Vec2> vec, float radius) {
    const size_t n = vec.size();
    std::vector<Vec2> rounded;
    for (size_t i = 0; i + 1 < n; ++i) {
        const Vec2 point = vec[i];
        const Vec2 back = Normalized(vec[i == 0 ? n - 2 : i - 1] - point),
                   on = Normalized(vec[i + 1] - point);
        if (std::abs(glm::dot(back, on)) >= kRightAngle) {
            rounded.push_back(point);
            continue;
        }
        rounded.insert(rounded.end(), {point + back * radius, point + (back + on) * (radius * kCornerBulge),
                                       point + on * radius});
    }
    if (!rounded.empty()) rounded.push_back(rounded.front());
    return rounded;
}

Mesh Border::CreateLineMesh(std::span<const Vec2> pos, float lineWidth, float uvScale, LineShape shape) {
    Mesh mesh;
    const size_t n = pos.size();
    if (n < 2) return mesh;

    std::vector<float> travelled{0};
    for (size_t i = 0; i + 1 < n; ++i) {
        travelled.push_back(travelled.back() + glm::distance(pos[i], pos[i + 1]));
    }
    const float length = travelled.back();
    // A whole number of repeats, so that the texture meets itself.
    const float uPerUnit = std::round(length) * uvScale / length;

    const auto edgeNormal = [&](size_t from) {
        if (from + 1 < n) return LeftNormal(pos[from], pos[from + 1]);
        return shape.closed ? LeftNormal(pos[from], pos[1]) : Vec2(0);
    };
    Vec2 previousNormal = shape.closed ? edgeNormal(n - 2) : Vec2(0);
    for (size_t i = 0; i < n; ++i) {
        const Vec2 normal = edgeNormal(i);
        const Vec2 mitre = Normalized(previousNormal + normal);
        // An open line has no edge past its last point, and ends square to the edge before it.
        const Vec2 edge = normal == Vec2(0) ? previousNormal : normal;

        Vec2 first = pos[i], second = pos[i];
        switch (shape.Loffset) {
            case LineOffset::Centered: {
                // Wider at a bend, so that the line keeps its width along both edges.
                const Vec2 offset = mitre * (lineWidth / 2 / glm::dot(mitre, edge));
                first -= offset;
                second += offset;
                break;
            }
            case LineOffset::Inner: first -= mitre * lineWidth; break;
            case LineOffset::Outer: second += mitre * lineWidth; break;
        }
        if (shape.isHole) std::swap(first, second);

        const float u = travelled[i] * uPerUnit;
        mesh.vertices.push_back({.position = Vec3(first, 0), .uv = {u, shape.flipY ? 1 : 0}});
        mesh.vertices.push_back({.position = Vec3(second, 0), .uv = {u, shape.flipY ? 0 : 1}});
        previousNormal = normal;
    }
    for (size_t quad = 0; quad + 1 < n; ++quad) {
        const auto base = static_cast<uint16_t>(2 * quad);
        for (int corner : {0, 1, 2, 1, 3, 2}) mesh.indices.push_back(static_cast<uint16_t>(base + corner));
    }
    return mesh;
}
