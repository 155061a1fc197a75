/*
 * Play records a start time and a seed, and these two with the settings are the whole state of a
 * running effect. Draw works out from the clock which particles of which cycles can be alive, and
 * hands each one's age to DrawParticle, which rebuilds its look and place from the seed. No
 * particle is stored between frames, so a change of settings shows at once on those already in
 * flight.
 */
#include "engine/draw/ParticleSystem.h"

#include "engine/draw/Painter.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

namespace {
/// Successive multiples of it, wrapped to 0..1, are spread evenly and never fall into a row.
constexpr float kGoldenFraction = 0.618034f;

// Vertices come in pairs, the inner one at an even index and the outer one after it. Each side
// joins its pair to the next.
void DrawRing(Painter& painter, const Sprite& sprite, Vec2 size, float hole, Paint paint,
              const Affine& placement) {
    constexpr int kSides = 24;
    const Vec2 storedFrom{sprite.trim.left, sprite.trim.top};
    const Vec2 storedSize = sprite.size - storedFrom - Vec2(sprite.trim.right, sprite.trim.bottom);
    // Offsets run from -0.5 to 0.5 with y up, while the canvas has y down, hence the flip: (0,
    // 0.5) lands at the middle of the top edge. The clamp keeps points in the trimmed margin on
    // the edge of the stored part.
    const auto vertexAt = [&](Vec2 offset) {
        const Vec2 onCanvas = (Vec2(offset.x, -offset.y) + 0.5f) * sprite.size;
        return MeshVertex{{placement.Apply(offset * size), 0},
                          glm::clamp((onCanvas - storedFrom) / storedSize, 0.0f, 1.0f)};
    };

    std::array<MeshVertex, 2 * kSides> vertices;
    std::array<uint16_t, 6 * kSides> indices{};
    for (size_t side = 0, index = 0; side < kSides; ++side) {
        const Vec2 rim = Direction(360.0f * static_cast<float>(side) / kSides) * 0.5f;
        vertices[2 * side] = vertexAt(rim * hole);
        vertices[2 * side + 1] = vertexAt(rim);
        for (const size_t corner : {0, 1, 2, 1, 3, 2}) {
            // The modulo closes the ring: the last side, 23, asks for vertices 48 and 49 and gets
            // 0 and 1.
            indices[index++] = static_cast<uint16_t>((2 * side + corner) % vertices.size());
        }
    }
    painter.Triangles(sprite, vertices, indices, paint);
}

}  // namespace

void ParticleSystem::Play() {
    m_IsStarted = true;
    m_StartTime = Time::Now();
    m_Seed = Random::Visual.Next();
}

bool ParticleSystem::IsPlaying() const {
    return m_IsStarted && (m_Settings.loop || Time::Now() - m_StartTime < Length());
}

void ParticleSystem::OnEnable() {
    if (m_Settings.playOnEnable) Play();
}

void ParticleSystem::Draw(Painter& painter) const {
    const ParticleSettings& s = m_Settings;
    if (!IsPlaying() || s.sprites.empty()) return;

    const double elapsed = Time::Now() - m_StartTime - s.delay;
    // A looping burst has no duration to repeat by, so it repeats after its longest lifetime.
    const double period = s.duration > 0 ? s.duration : s.lifetime.max;
    for (int index = 0; index < s.count; ++index) {
        // With a duration of 2 and a count of 4, births fall at 0, 0.5, 1 and 1.5. Later indices
        // are born later, so the first unborn one ends the loop; during the delay that is index 0.
        const double sinceBirth = elapsed - static_cast<double>(s.duration) * index / s.count;
        if (sinceBirth < 0) break;

        // In a loop, a particle of an earlier cycle may still be alive.
        for (int cycle = s.loop && period > 0 ? static_cast<int>(sinceBirth / period) : 0; cycle >= 0;
             --cycle) {
            // With a period of 1, a longest life of 2.5 and 3.2 seconds since the first birth,
            // cycles 3, 2 and 1 give ages 0.2, 1.2 and 2.2. Cycle 0 would be 3.2, too old, and
            // ends the search.
            const auto age = static_cast<float>(sinceBirth - cycle * period);
            if (age >= s.lifetime.max) break;
            DrawParticle(painter, index, cycle, age);
        }
    }
}

void ParticleSystem::DrawParticle(Painter& painter, int index, int cycle, float age) const {
    const ParticleSettings& s = m_Settings;
    // The index stays below the count, so each particle of each cycle has its own number: cycle 2,
    // index 3 of 10 gives 23. The stream restarts on every frame, so the draws below must keep
    // their order and must not depend on age, or particles would jump.
    RandomStream random(RandomStream(m_Seed + static_cast<uint64_t>(cycle) * s.count + index).Next());
    const auto draw = [&random](Spread spread) { return random.Range(spread.min, spread.max); };

    const float lifetime = draw(s.lifetime);
    // Draw only checked the longest lifetime; this one may be shorter. A lifetime of 0 also leaves
    // here, before the division.
    if (age >= lifetime) return;
    const float life = age / lifetime;

    const float slot = static_cast<float>(index) + random.Value();
    // A burst gives each particle its own slice of the range: index 1 of 4 falls between 0.25 and
    // 0.5. A stream scatters successive births instead: without jitter, 0, 0.618, 0.236.
    const float share =
        s.duration > 0 ? std::fmod(slot * kGoldenFraction, 1.0f) : slot / static_cast<float>(s.count);
    const float angle = Lerp(s.angle.min, s.angle.max, share) + draw(s.orbit) * age;
    // This is the integral of a speed that decays exponentially, so no stepping is needed. The
    // result approaches 1 / drag: with a drag of 2, a particle never gets further than half a
    // second's travel.
    const float travelTime = s.drag > 0 ? (1 - std::exp(-s.drag * age)) / s.drag : age;
    const float radius = draw(s.radius);
    const float distance = radius + draw(s.speed) * travelTime;
    const Vec2 start = s.box * Vec2{random.Value() - 0.5f, random.Value() - 0.5f};
    const Vec2 position = start + Direction(angle) * distance + s.gravity * (age * age / 2);

    const int spriteCount = static_cast<int>(s.sprites.size());
    const int frame =
        m_FrameCount > 0 ? m_FirstFrame + random.Range(0, m_FrameCount) : random.Range(0, spriteCount);
    // The clamp keeps a frame window that reaches past the list inside it. Draw has already turned
    // away an empty list, for which the bounds would be reversed.
    const Sprite* sprite = s.sprites[std::clamp(frame, 0, spriteCount - 1)];
    if (!sprite) return;

    const float width = draw(s.size) * s.sizeOverLife.Evaluate(life);
    const Vec2 size = Vec2(width, width * sprite->size.y / sprite->size.x) * s.stretch;
    const float rotation = draw(s.rotation) + (s.alignToDirection ? angle : 0);
    const Vec2 axis = Direction(rotation + draw(s.spin) * age);

    Color color = s.color * m_Color;
    color.a *= s.alphaOverLife.Evaluate(life);
    const Paint paint{color, s.additive || m_Additive};
    // The second axis is the first after a quarter turn: (1, 0) gives (0, 1).
    const Affine placement{axis, {-axis.y, axis.x}, {position, 0}};
    // This asks whether a hole is set, not how large it is, so 0 still takes the ring path and
    // gives a full disc.
    if (s.hole) {
        DrawRing(painter, *sprite, size, *s.hole, paint, placement);
    } else {
        painter.Picture(*sprite, Rect::Around(Vec2(0), size), paint, placement);
    }
}
