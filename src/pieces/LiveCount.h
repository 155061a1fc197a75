#pragma once

/// Gives the piece or panel class `Kind` a count of its copies that are out of the pool.
template <class Kind, class Base>
class LiveCount : public Base {
public:
    static inline int m_Count = 0;

    using Base::Base;

    void OnEnable() override { ++m_Count; }
    void OnDisable() override { --m_Count; }
};
