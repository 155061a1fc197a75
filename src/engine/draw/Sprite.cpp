/*
 * Looks up sprites by atlas and name, reading an atlas's JSON index on the first request for it.
 * The public functions all go through Lookup, which stays silent about a missing sprite and leaves
 * it to them whether to report it. Sprites point at their atlas's textures and callers keep
 * pointers to sprites, so nothing here may move or be removed once read.
 */
#include "engine/draw/Sprite.h"

#include <fmt/format.h>

#include <deque>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/device/MissingAssets.h"
#include "engine/scene/Engine.h"

namespace {

using Json = nlohmann::json;

// Both containers keep their elements in place as they grow; a vector of textures would leave the
// sprites' pointers dangling.
struct Atlas {
    std::deque<Texture> textures;
    std::map<std::string, Sprite, std::less<>> sprites;
};

// The array is in the order left, top, right, bottom; a missing member means no insets.
Insets ReadInsets(const Json& sprite, const char* member) {
    const auto sides = sprite.value(member, std::array<float, 4>{});
    return {sides[0], sides[1], sides[2], sides[3]};
}

// The rectangle is in texture pixels and becomes fractions: 64, 0, 32, 32 in a 128 by 64 texture
// gives (0.5, 0) to (0.75, 0.5). A missing required member or a bad texture index throws, and
// ReadAtlas catches it.
Sprite ReadSprite(const std::string& name, const Json& entry, Atlas& atlas) {
    Texture& texture = atlas.textures.at(entry.at("texture"));
    const Vec2 pixels(texture.width, texture.height);
    const auto [x, y, width, height] = entry.at("rect").get<std::array<float, 4>>();
    texture.isStandalone = Vec2(width, height) == pixels;
    const auto size = entry.at("size").get<std::array<float, 2>>();
    return {.name = name,
            .texture = &texture,
            .uv = {Vec2(x, y) / pixels, Vec2(x + width, y + height) / pixels},
            .size = {size[0], size[1]},
            .trim = ReadInsets(entry, "trim"),
            .border = ReadInsets(entry, "border"),
            .isOpaque = entry.value("opaque", false)};
}

void ReadAtlas(std::string_view name, Atlas& atlas) {
    const auto text = CurrentDevice().resources.Read(fmt::format("Art/{}.json", name));
    try {
        const Json index = Json::parse(text.value_or(""));
        // Textures must come first, because sprites refer to them by index and take their address.
        for (const Json& entry : index.at("textures")) {
            atlas.textures.push_back({.width = entry.at("width"),
                                      .height = entry.at("height"),
                                      .resource = "Art/" + entry.at("file").get<std::string>()});
        }
        for (const auto& [spriteName, entry] : index.at("sprites").items()) {
            atlas.sprites.emplace(spriteName, ReadSprite(spriteName, entry, atlas));
        }
    } catch (const std::exception&) {
        // Whatever was read before the failure stays in the atlas and can still be found.
        MissingAssets::Report("atlas", name);
    }
}

const Sprite* Lookup(std::string_view atlasName, std::string_view name) {
    static std::map<std::string, Atlas, std::less<>> atlases;
    auto atlas = atlases.find(atlasName);
    if (atlas == atlases.end()) {
        // The entry is made before reading, so an atlas that fails is not read again on every
        // lookup.
        atlas = atlases.emplace(atlasName, Atlas{}).first;
        ReadAtlas(atlasName, atlas->second);
    }
    const auto sprite = atlas->second.sprites.find(name);
    return sprite == atlas->second.sprites.end() ? nullptr : &sprite->second;
}

}  // namespace

const Sprite* FindSprite(std::string_view atlas, std::string_view name) {
    if (name.empty()) return nullptr;
    const Sprite* sprite = Lookup(atlas, name);
    if (!sprite) MissingAssets::Report("sprite", fmt::format("{}/{}", atlas, name));
    return sprite;
}

// For names that may rightly be absent: a missing sprite is not reported.
bool HasSprite(std::string_view atlas, std::string_view name) {
    return Lookup(atlas, name) != nullptr;
}

SpriteList FindFrames(std::string_view atlas, std::string_view name) {
    SpriteList frames;
    // The number of frames found is also the next frame's number, so a gap ends the sequence: with
    // _0, _1 and _3 the result is two frames.
    while (const Sprite* frame = Lookup(atlas, fmt::format("{}_{}", name, frames.size())))
        frames.push_back(frame);
    if (frames.empty()) MissingAssets::Report("frames", fmt::format("{}/{}", atlas, name));
    return frames;
}
