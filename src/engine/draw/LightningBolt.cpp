/*
 * Shapes the bolt by halving: the two ends are set first, then each pass places the points midway
 * between known ones, with a smaller random sideways step than the pass before.
 */
#include "engine/draw/LightningBolt.h"

#include "engine/draw/LineRenderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

void LightningBolt::Fire() {
    m_Age = 0;
    std::vector<Vec2>& points = Object()->GetComponent<LineRenderer>()->m_Points;
    points.clear();
    // The points are already cleared, so a bolt that lacks an end has no line.
    if (!m_StartObject || !m_EndObject) return;

    const size_t segments = size_t{1} << m_Generations;
    points.resize(segments + 1);
    points.front() = m_StartObject->Position() + m_StartOffset;
    points.back() = m_EndObject->Position() + m_EndOffset;

    const Vec2 span = points.back() - points.front();
    Vec2 reach = Vec2(-span.y, span.x) * m_Chaos;
    // With 4 generations there are 17 points and half runs 8, 4, 2, 1: first point 8, then 4 and
    // 12.
    for (size_t half = segments / 2; half > 0; half /= 2, reach *= 0.6f) {
        for (size_t i = half; i < segments; i += 2 * half) {
            points[i] =
                (points[i - half] + points[i + half]) * 0.5f + reach * Random::Visual.Range(-1.0f, 1.0f);
        }
    }
}

void LightningBolt::LateUpdate() {
    m_Age += Time::DeltaTime();
    if (m_Age >= m_FlickerInterval) Fire();
}
