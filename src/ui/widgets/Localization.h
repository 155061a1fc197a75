#pragma once

#include "data/TextId.h"
#include "engine/scene/Component.h"

/// Gives the label of its own object the current language's font, whenever it is shown.
class FontManager final : public Component {
public:
    /// Refreshes the font and the localised text of every label under `root`, after a change of language.
    static void RefreshAll(SceneObject* root);

    void FontSetting();

    void OnEnable() override { FontSetting(); }
};

/// Shows a row of the localisation table on the label of its own object, whenever it is shown.
class TextLocalization final : public Component {
public:
    TextId TextIndex;

    explicit TextLocalization(TextId text) : TextIndex(text) {}

    void Refresh();

    void OnEnable() override { Refresh(); }
};
