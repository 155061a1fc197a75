#pragma once

#include <span>
#include <vector>

#include "data/GameTypes.h"
#include "engine/scene/SceneObject.h"

/// The drop directions of an editor cell, as arrows that point the way pieces move: the opposite of the side
/// that the record names.
class DropEBoard final : public Component {
public:
    /// By the way that they point.
    SceneObject *Drop_U = nullptr, *Drop_D = nullptr, *Drop_L = nullptr, *Drop_R = nullptr;
    /// A drop list starts here.
    SceneObject* Drop_Last = nullptr;

    /// The mark that shows the direction: pieces that fall from above point down.
    static SceneObject* DropEBoard::*Mark(DROP_DIR direction) {
        switch (direction) {
            case DROP_DIR::U: return &DropEBoard::Drop_D;
            case DROP_DIR::D: return &DropEBoard::Drop_U;
            case DROP_DIR::L: return &DropEBoard::Drop_R;
            case DROP_DIR::R: return &DropEBoard::Drop_L;
            case DROP_DIR::List: break;
        }
        return &DropEBoard::Drop_Last;
    }

    void Add(DROP_DIR direction) { (this->*Mark(direction))->SetActive(true); }

    void ShowOnly(std::span<const DROP_DIR> directions) {
        for (const auto& member : kMembers<DROP_DIR>) (this->*Mark(member.value))->SetActive(false);
        for (DROP_DIR direction : directions) Add(direction);
    }

    /// As they are stored: without a mark, pieces fall from above.
    std::vector<DROP_DIR> Directions() const {
        std::vector<DROP_DIR> shown;
        for (const auto& member : kMembers<DROP_DIR>) {
            if ((this->*Mark(member.value))->IsActive()) shown.push_back(member.value);
        }
        return shown.empty() ? std::vector{DROP_DIR::U} : shown;
    }
};
