#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

/// A stream of random numbers that is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : m_State(seed) {}

    uint64_t Next() {
        uint64_t z = m_State += 0x9E3779B97F4A7C15;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
        z = (z ^ z >> 27) * 0x94D049BB133111EB;
        return z ^ z >> 31;
    }

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max) {
        return max <= min ? min : static_cast<int>(min + static_cast<int64_t>(Next() % (int64_t{max} - min)));
    }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From 0 up to but not including 1.
    float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
    bool Coin() { return Range(0, 2) == 0; }

    /// One element of a list that is not empty.
    template <class List>
    auto Pick(const List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)); i > 1; --i) std::swap(list[i - 1], list[Range(0, i)]);
    }

private:
    uint64_t m_State;
};

namespace Random {

/// For everything that the outcome of a game may depend on.
inline RandomStream Game;
/// For what is only seen or heard.
inline RandomStream Visual;

}  // namespace Random
