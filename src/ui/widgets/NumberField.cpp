/*
 * Edits a short number kept only as the label's text, so the label is the single source for both
 * keyboard and button input.
 */
#include "ui/widgets/NumberField.h"

#include "engine/scene/Engine.h"
#include "engine/widgets/UILabel.h"

UILabel& NumberField::Label() const {
    return *Object()->GetComponent<UILabel>();
}

const std::string& NumberField::Text() const {
    return Label().Text();
}

void NumberField::Type(char character) {
    if (character >= '0' && character <= '9' && Text().size() < m_MaxDigits)
        Label().SetText(Text() + character);
}

void NumberField::Erase() {
    if (!Text().empty()) Label().SetText(Text().substr(0, Text().size() - 1));
}

void NumberField::Update() {
    // Characters go in first, so a Backspace in the same frame removes the newest digit.
    for (const char character : Engine::Current().TypedText()) Type(character);
    if (Engine::Current().WasKeyPressed(Key::Backspace)) Erase();
}
