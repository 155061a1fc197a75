#pragma once

#include <string>

#include "engine/scene/Component.h"

class UILabel;

/// A few digits on the label of its own object, entered from the keyboard while it is shown or by buttons.
class NumberField final : public Component {
public:
    size_t m_MaxDigits = 3;

    const std::string& Text() const;
    /// Ignores anything but a digit, and a digit that does not fit.
    void Type(char character);
    void Erase();

    void Update() override;

private:
    UILabel& Label() const;
};
