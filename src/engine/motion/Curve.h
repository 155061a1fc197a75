#pragma once

#include <initializer_list>
#include <vector>

#include "engine/Math.h"
#include "engine/motion/Ease.h"

/// A value over time, through keys in ascending time. It holds its first value before them and its last
/// after.
template <class T>
class Keyed {
public:
    struct Key {
        float time;
        T value;
        Ease ease = Ease::Linear;  ///< How the value gets here from the key before.
    };

    Keyed() = default;
    Keyed(std::initializer_list<Key> keys) : m_Keys(keys) {}

    bool IsEmpty() const { return m_Keys.empty(); }

    T Evaluate(float time) const {
        if (m_Keys.empty()) return T{};
        if (time <= m_Keys.front().time) return m_Keys.front().value;
        for (size_t i = 1; i < m_Keys.size(); ++i) {
            const Key& from = m_Keys[i - 1];
            const Key& to = m_Keys[i];
            if (time < to.time) {
                return Lerp(from.value, to.value, Eased(to.ease, (time - from.time) / (to.time - from.time)));
            }
        }
        return m_Keys.back().value;
    }

private:
    std::vector<Key> m_Keys;
};

using Curve = Keyed<float>;
using Path = Keyed<Vec2>;
using Gradient = Keyed<Color>;
