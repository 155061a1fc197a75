/*
 * Draws lightning between two scene objects for a short time. OnEnable hides the effect and starts
 * its clock; SetInfo then gives both bolts the same ends, shows them and starts the clock anew.
 * From then on Update shifts the light from start to end and keeps the sparks on the target, until
 * the time is up or ReStore is called.
 */
#include "abilities/RainbowEffect.h"

#include "engine/draw/LightningBolt.h"
#include "engine/draw/LineRenderer.h"
#include "engine/scene/Time.h"

namespace {
constexpr float kLifeTime = 0.6f;
constexpr float kFadeSpeed = 2;
constexpr Vec3 kTowardViewer{0, 0, -2};
}  // namespace

void RainbowEffect::OnEnable() {
    Show(false);
    RestoreAfter(kLifeTime);
}

void RainbowEffect::SetInfo(ColorType /*color*/, SceneObject* start, SceneObject* end, float /*dis*/,
                            float start_z, float end_z) {
    Object()->SetPosition(start->Position() + Vec3(0, 0, start_z));
    for (const Bolt& bolt : m_Bolts) {
        bolt.shape->m_StartObject = start;
        bolt.shape->m_StartOffset = {0, 0, start_z};
        bolt.shape->m_EndObject = end;
        bolt.shape->m_EndOffset = {0, 0, end_z};
        bolt.shape->Fire();
    }
    Line_Alpha = 0;
    Show(true);
    Refresh();
    RestoreAfter(kLifeTime);
}

void RainbowEffect::ReStore() {
    // The ends are let go first, so that a copy in the pool refers to no piece.
    for (const Bolt& bolt : m_Bolts) bolt.shape->m_StartObject = bolt.shape->m_EndObject = {};
    Restore();
}

void RainbowEffect::Update() {
    if (!m_IsAimed) return;
    // The first bolt speaks for both. A lost start ends the effect early, while a lost end just
    // leaves the sparks where they were.
    if (!m_Bolts.front().shape->m_StartObject) {
        ReStore();
        return;
    }
    // At 2 per second the light arrives after 0.5 s, just within the life of 0.6 s.
    Line_Alpha = std::min(1.0f, Line_Alpha + kFadeSpeed * Time::DeltaTime());
    Refresh();
}

void RainbowEffect::Show(bool shown) {
    m_IsAimed = shown;
    m_Point->SetActive(shown);
    for (const Bolt& bolt : m_Bolts) bolt.line->SetEnabled(shown);
}

void RainbowEffect::Refresh() {
    if (const Ref<SceneObject>& end = m_Bolts.front().shape->m_EndObject) {
        m_Point->SetPosition(end->Position() + kTowardViewer);
    }
    for (const Bolt& bolt : m_Bolts) {
        bolt.line->m_StartColor = kWhite.WithAlpha(1 - Line_Alpha);
        bolt.line->m_EndColor = kWhite.WithAlpha(Line_Alpha);
    }
}
