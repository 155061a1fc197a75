#pragma once

#include <span>

#include "Picture.h"

struct BakedSprite {
    Drawing drawing;
    Picture picture;
};

/// Packs the sprites of one atlas and writes its textures and its index into `folder`.
void WriteAtlas(std::span<const BakedSprite> sprites, const std::filesystem::path& folder);

/// A PNG of the sprites with their names, on the board's colour; `zoom` is pixels per unit.
void WriteContactSheet(std::span<const BakedSprite> sprites, const std::string& file, double zoom, bool grey);
