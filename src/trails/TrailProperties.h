#pragma once

/// What a sprite trail looks like: when it drops a copy, and how the copy changes over its life.

#include "engine/motion/Curve.h"

namespace Trail2D {

enum class EmitMethod { Time, Distance };
enum class LifeColorType { Solid, Gradient };
enum class ScaleType { Static, Curve };
enum class Material { Blended, Additive };

/// Curves and gradients run over a copy's life from 0 to 1.
struct TrailProperties {
    EmitMethod emitMethod = EmitMethod::Time;
    /// With a delay or distance of 0 or less, one copy is dropped in each frame.
    float emitDelay = 0.1f;
    bool onlyWhenMoved = true;
    float emitDistance = 1;
    float lifeTime = 1;

    bool overrideColor = false;
    LifeColorType lifeColorType = LifeColorType::Solid;
    Color lifeColor = kWhite;
    Curve alphaCurve = {{0, 1}, {1, 0}};
    Gradient lifeGradient;

    bool overrideScale = false;
    ScaleType scaleType = ScaleType::Static;
    Vec2 scale{1};
    Curve scaleCurveX = {{0, 1}, {1, 1}};
    Curve scaleCurveY = {{0, 1}, {1, 1}};

    /// Where all the copies of the trail are drawn, together.
    int sortingOrder = 0;
    bool overrideRenderer = false;
    Material material = Material::Blended;
};

/// Properties that several trails share.
struct TrailPropertyAsset {
    TrailProperties properties;
};

}  // namespace Trail2D
