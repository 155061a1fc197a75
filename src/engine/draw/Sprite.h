#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

/// Describes a picture for the display, which uploads it when a draw list first uses it. It never moves in
/// memory.
struct Texture {
    enum class Format { PremultipliedRgba, Alpha };

    Format format = Format::PremultipliedRgba;
    int width = 0, height = 0;
    /// The resource that holds the raw rows, top row first; empty when they are in `pixels`.
    std::string resource;
    /// The rows from the top that are in use; those below are never drawn.
    std::vector<uint8_t> pixels;
    /// Raised whenever `pixels` change.
    uint32_t revision = 0;
    /// It holds one picture, such as a backdrop, and is not worth keeping long after that was last seen.
    bool isStandalone = false;
};

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// A picture in an atlas. Its sizes are interface units; 100 of them make a world unit.
struct Sprite {
    std::string name;
    const Texture* texture = nullptr;
    /// `min` is the upper left corner of what is stored: the canvas without `trim`.
    Rect uv;
    Vec2 size{0};
    /// The transparent margin of the canvas that the atlas leaves out.
    Insets trim;
    /// The nine-slice margins.
    Insets border;
    bool isOpaque = false;
};

using SpriteList = std::vector<const Sprite*>;

/// Null for an empty name; a sprite that doesn't exist is null too, and is reported to MissingAssets. Atlases
/// are read on first use and kept for the life of the process.
const Sprite* FindSprite(std::string_view atlas, std::string_view name);
bool HasSprite(std::string_view atlas, std::string_view name);
/// The frames `name`_0, `name`_1 and so on, as many as there are.
SpriteList FindFrames(std::string_view atlas, std::string_view name);
