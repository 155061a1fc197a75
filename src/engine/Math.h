#pragma once

/// Vectors, colours, rectangles and the 2D transform. y grows upward, a smaller z is nearer the viewer, and
/// angles are degrees, counter-clockwise.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = 3.14159265358979f;

constexpr float ToRadians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float ToDegrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline Vec2 Direction(float degrees) {
    return {std::cos(ToRadians(degrees)), std::sin(ToRadians(degrees))};
}
inline float AngleOf(Vec2 direction) {
    return ToDegrees(std::atan2(direction.y, direction.x));
}

/// The zero vector stays zero.
inline Vec2 Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length < 1e-5f ? Vec2(0) : vector / length;
}

/// The largest whole size of that shape within `room`.
inline Vec2 FitInto(Vec2 shape, Vec2 room) {
    return glm::round(shape * std::min(room.x / shape.x, room.y / shape.y));
}

/// Straight (not premultiplied) channels from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255).WithAlpha(alpha);
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kClear{1, 1, 1, 0};

struct Rect {
    Vec2 min{0}, max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    bool operator==(const Rect&) const = default;
};

/// Scale, rotation and offset in the plane. Depth is only ever added, never scaled.
struct Affine {
    Vec2 x{1, 0}, y{0, 1};
    Vec3 origin{0};

    Vec2 Apply(Vec2 p) const { return x * p.x + y * p.y + Vec2(origin); }
    Vec3 Apply(Vec3 p) const { return {Apply(Vec2(p)), origin.z + p.z}; }
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, Apply(inner.origin)};
    }
    bool IsCollapsed() const { return x.x * y.y == x.y * y.x; }

    /// The point that Apply takes to `p`; the origin when the transform is collapsed.
    Vec3 Unapply(Vec3 p) const {
        const Vec3 d = p - origin;
        if (IsCollapsed()) return {0, 0, d.z};
        const float determinant = x.x * y.y - x.y * y.x;
        return {(d.x * y.y - d.y * y.x) / determinant, (d.y * x.x - d.x * x.y) / determinant, d.z};
    }
};
