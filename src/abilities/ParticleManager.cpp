/*
 * Sets up the look of a group of particle systems, then plays them together. Each Play overload
 * first picks frames or tints and then goes through PlayAt, which places the object, starts the
 * systems and books its return. Tint saves the systems' own colours before it first changes them,
 * and the untinted Play puts them back on a later use of the same copy.
 */
#include "abilities/ParticleManager.h"

#include "data/Debug.h"
#include "engine/draw/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

void SetStartColor(ParticleSystem& system, Color color) {
    system.m_Settings.color = color.WithAlpha(system.m_Settings.color.a);
}

void ParticleManager::Play(Vec3 pos, int frame, float z) {
    if (m_One_MatSystem) SelectFrame(frame);
    for (size_t i = 0; i < m_OwnColors.size(); ++i) {
        if (m_ListParticle[i]) m_ListParticle[i]->m_Settings.color = m_OwnColors[i];
    }
    PlayAt(pos, z);
}

void ParticleManager::Play(Vec3 pos, Color color, float z) {
    if (m_ListParticle.empty()) Util::Debug::LogError("No EffectManager Setting : " + Object()->Name());
    Tint({&color, 1});
    PlayAt(pos, z);
}

void ParticleManager::Play(Vec3 pos, const std::vector<Color>& colors, float z) {
    if (colors.empty()) {
        // Without colours the effect goes back unplayed. Tint divides by the number of colours, so
        // it must not get an empty list.
        Restore();
        return;
    }
    if (m_ListParticle.empty()) Util::Debug::LogError("No EffectManager Setting " + Object()->Name());
    Tint(colors);
    PlayAt(pos, z);
}

void ParticleManager::Tint(std::span<const Color> colors) {
    if (m_OwnColors.empty()) {
        // A null entry saves white as a placeholder, which keeps both lists in step by index.
        for (const ParticleSystem* system : m_ListParticle)
            m_OwnColors.push_back(system ? system->m_Settings.color : kWhite);
    }
    size_t next = 0;
    for (ParticleSystem* system : m_ListParticle) {
        // Null entries use up no colour: with two colours and the list A, null, B, A takes the
        // first and B the second.
        if (system) SetStartColor(*system, colors[next++ % colors.size()]);
    }
}

void ParticleManager::SelectFrame(int frame) {
    if (m_ListParticle.empty() || m_ImageTotalCnt <= 0 || m_ImageBundleCnt <= 0) {
        Util::Debug::LogError("EffectManager Setting " + Object()->Name());
        return;
    }

    const int bundle = frame * m_ImageBundleCnt;
    const auto isOnSheet = [this](int first, int count) {
        return first >= 0 && first + count <= m_ImageTotalCnt;
    };
    for (int i = 0; i < std::ssize(m_ListParticle); ++i) {
        ParticleSystem* system = m_ListParticle[i];
        if (!system) continue;
        if (m_ImageRandom) {
            system->m_FirstFrame = bundle;
            system->m_FrameCount = isOnSheet(bundle, m_ImageRandomCnt) ? m_ImageRandomCnt : 1;
        } else {
            // A frame beyond the sheet falls back to the first bundle. With 12 images in bundles
            // of 3, frame 2 gives system 1 image 7, while frame 4 would give it 13, so it shows
            // image 1.
            system->m_FirstFrame = isOnSheet(bundle + i, 1) ? bundle + i : i;
            system->m_FrameCount = 1;
        }
    }
}

void ParticleManager::PlayAt(Vec3 pos, float z) {
    Object()->SetPosition(pos + Vec3(0, 0, z));
    DestroyItem = 0;
    for (ParticleSystem* system : m_ListParticle) {
        if (!system) continue;
        system->Play();
        // The longest system sets the time, so the shorter ones don't cut it off.
        DestroyItem = std::max(DestroyItem, system->Length());
    }
    RestoreAfter(DestroyItem);
}
