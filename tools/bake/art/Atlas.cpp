/*
 * Turns the rendered sprites of one atlas into raw RGBA textures and a JSON index that says where
 * each sprite lies. Standalone sprites get a texture each, and the rest are trimmed where allowed,
 * packed onto one shared page and copied there with a repeated edge. WriteAtlas leads, with Pack
 * choosing the places and Describe writing the index entries. The index is written last, after the
 * textures that it names.
 */
#include "Atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace {

using Json = nlohmann::ordered_json;

/// Each sprite's edge is repeated this far outward, so that filtering never reaches a neighbour.
constexpr int kPadding = 2;
// The widest page that Pack tries, in pixels. Widths double from 256 up to this.
constexpr int kMaxSide = 4096;

// Only sprites that are neither standalone nor sliced lose their transparent surroundings;
// Describe records the loss as the trim.
PixelRect StoredPart(const BakedSprite& sprite) {
    return sprite.drawing.standalone || sprite.drawing.IsSliced() ? sprite.picture.Whole()
                                                                  : sprite.picture.Visible();
}

// The rect is in texture pixels without padding, while size and trim are in units. For a picture
// 175 pixels and 100 units wide, a part at x 7 that is 154 wide gives a trim of 4 units on the
// left and 14 * 100 / 175 = 8 on the right.
Json Describe(const BakedSprite& sprite, size_t texture, PixelRect part, int x, int y) {
    const Picture::Shape& shape = sprite.picture.shape;
    const double across = shape.unitWidth / shape.width, down = shape.unitHeight / shape.height;
    return {{"texture", texture},
            {"rect", {x, y, part.width, part.height}},
            {"size", {shape.unitWidth, shape.unitHeight}},
            {"trim",
             {part.x * across, part.y * down, (shape.width - part.x - part.width) * across,
              (shape.height - part.y - part.height) * down}},
            {"border", sprite.drawing.border},
            {"opaque", sprite.picture.IsOpaque()}};
}

/// Places the boxes on the narrowest page that is no taller than it is wide; returns the page's size.
Picture::Shape Pack(std::vector<stbrp_rect>& boxes, const std::string& atlas) {
    for (int width = 256; width <= kMaxSide; width *= 2) {
        // With as many nodes as the page has columns, stb_rect_pack doesn't need to round widths
        // up.
        std::vector<stbrp_node> nodes(width);
        stbrp_context context;
        stbrp_init_target(&context, width, width, nodes.data(), width);
        if (!stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size()))) continue;

        // The page was tried as a square; the rows below the lowest box are cut off, so the height
        // need not be a power of two.
        int height = 0;
        for (const stbrp_rect& box : boxes) height = std::max(height, box.y + box.h);
        return {width, height};
    }
    throw std::runtime_error(atlas + " doesn't fit on one texture");
}

}  // namespace

// Needs at least one sprite, and all of them from the same atlas, since the first one names the
// files.
void WriteAtlas(std::span<const BakedSprite> sprites, const std::filesystem::path& folder) {
    const std::string& atlas = sprites.front().drawing.atlas;
    Json index = {{"textures", Json::array()}, {"sprites", Json::object()}};
    // The number in the file name is the texture's place in the index. Callers therefore use the
    // size of the list as the texture number before they call this.
    const auto addTexture = [&](const Picture& picture) {
        const std::string file = fmt::format("{}.{}.rgba", atlas, index["textures"].size());
        WriteFile(folder / file,
                  {reinterpret_cast<const char*>(picture.pixels.data()), picture.pixels.size() * 4});
        index["textures"].push_back(
            {{"file", file}, {"width", picture.shape.width}, {"height", picture.shape.height}});
    };

    std::vector<stbrp_rect> boxes;
    std::vector<PixelRect> parts;
    for (const BakedSprite& sprite : sprites) {
        // Standalone sprites get an entry here too, so that a box's id finds both its part and its
        // sprite.
        const PixelRect part = parts.emplace_back(StoredPart(sprite));
        if (sprite.drawing.standalone) {
            index["sprites"][sprite.drawing.name] = Describe(sprite, index["textures"].size(), part, 0, 0);
            addTexture(sprite.picture);
        } else {
            boxes.push_back(
                {static_cast<int>(parts.size()) - 1, part.width + 2 * kPadding, part.height + 2 * kPadding});
        }
    }

    if (!boxes.empty()) {
        Picture page{Pack(boxes, atlas)};
        page.pixels.resize(static_cast<size_t>(page.shape.width) * page.shape.height);
        for (const stbrp_rect& box : boxes) {
            const BakedSprite& sprite = sprites[box.id];
            const PixelRect part = parts[box.id];
            for (int y = 0; y < box.h; ++y) {
                for (int x = 0; x < box.w; ++x) {
                    // The clamp repeats the edge pixels in the padding. For a part 10 wide the box
                    // is 14 wide: x 0 to 2 read column 0, and x 11 to 13 read column 9.
                    page.pixels[static_cast<size_t>(box.y + y) * page.shape.width + box.x + x] =
                        sprite.picture.At(part.x + std::clamp(x - kPadding, 0, part.width - 1),
                                          part.y + std::clamp(y - kPadding, 0, part.height - 1));
                }
            }
            index["sprites"][sprite.drawing.name] =
                Describe(sprite, index["textures"].size(), part, box.x + kPadding, box.y + kPadding);
        }
        addTexture(page);
    }
    WriteFile(folder / (atlas + ".json"), index.dump());
}
