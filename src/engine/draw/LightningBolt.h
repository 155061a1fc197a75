#pragma once

#include "engine/scene/Ref.h"

class LineRenderer;

/// Keeps the LineRenderer of its own object jagged and flickering between two objects.
class LightningBolt final : public Component {
public:
    Ref<SceneObject> m_StartObject, m_EndObject;
    Vec3 m_StartOffset{0}, m_EndOffset{0};
    /// How often the line is halved.
    int m_Generations = 4;
    /// The first sideways step, as a part of the bolt's length.
    float m_Chaos = 0.12f;
    float m_FlickerInterval = 0.05f;

    /// Takes a new shape now.
    void Fire();

    void LateUpdate() override;

private:
    float m_Age = 0;
};
