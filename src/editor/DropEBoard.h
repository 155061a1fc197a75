#pragma once

#include <array>
#include <span>
#include <vector>

#include "data/GameTypes.h"
#include "engine/scene/SceneObject.h"

/// The drop directions of an editor cell, as arrows that point the way pieces move.
class DropEBoard final : public Component {
public:
    /// By DROP_DIR.
    std::array<SceneObject*, kMembers<DROP_DIR>.size()> m_Marks{};

    void Add(DROP_DIR direction) { m_Marks[PositionOf(direction)]->SetActive(true); }

    void ShowOnly(std::span<const DROP_DIR> directions) {
        for (SceneObject* mark : m_Marks) mark->SetActive(false);
        for (DROP_DIR direction : directions) Add(direction);
    }

    /// As they are stored: without a mark, pieces fall from above.
    std::vector<DROP_DIR> Directions() const {
        std::vector<DROP_DIR> shown;
        for (const auto& member : kMembers<DROP_DIR>) {
            if (m_Marks[PositionOf(member.value)]->IsActive()) shown.push_back(member.value);
        }
        return shown.empty() ? std::vector{DROP_DIR::U} : shown;
    }
};
