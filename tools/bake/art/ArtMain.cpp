/*
 * Command line of the art baker. The catalogue is read, filtered, sorted by atlas and rendered on
 * all processor threads, and the result goes either into one contact sheet or into atlases, one
 * WriteAtlas call for each. The filters and display options are accepted only with a sheet, so an
 * atlas is never written with some of its sprites left out.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <future>
#include <regex>
#include <thread>

#include "Atlas.h"

namespace {

// The threads draw indices from one shared counter, so a slow drawing holds up only its own
// thread. Each result goes into the slot of its drawing, which keeps the order and needs no lock.
std::vector<BakedSprite> RenderAll(const std::vector<Drawing>& drawings) {
    std::vector<BakedSprite> sprites(drawings.size());
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers;
    // hardware_concurrency may return 0 when the number is unknown.
    for (unsigned i = 0; i < std::max(std::thread::hardware_concurrency(), 1u); ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (size_t n = next++; n < drawings.size(); n = next++) {
                sprites[n] = {drawings[n], Render(drawings[n], KELVARI_ART_CACHE)};
            }
        }));
    }
    // Passes on an exception from a thread, so a drawing that fails ends the whole bake.
    for (auto& worker : workers) worker.get();
    return sprites;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, sheet, atlas, match = ".*";
    double zoom = 1;
    bool grey = false;
    CLI::App app("Bakes the drawings of Assets/Art into atlases, or shows some of them on a contact sheet.");
    // Exactly one of the two options below has to be given.
    auto* mode = app.add_option_group("what to make")->require_option(1);
    mode->add_option("--out", out, "Folder for the atlases");
    auto* sheetOption = mode->add_option("--sheet", sheet, "PNG file for a contact sheet");
    app.add_option("--atlas", atlas, "Only this atlas")->needs(sheetOption);
    app.add_option("--match", match, "Only the sprites in whose name this pattern is found")
        ->needs(sheetOption);
    app.add_option("--zoom", zoom, "Pixels per unit")->check(CLI::PositiveNumber)->needs(sheetOption);
    app.add_flag("--grey", grey, "Without colour")->needs(sheetOption);
    CLI11_PARSE(app, argc, argv);

    try {
        std::vector<Drawing> drawings = ReadCatalogue(KELVARI_ART_FOLDER);
        std::erase_if(drawings, [&, pattern = std::regex(match)](const Drawing& drawing) {
            return (!atlas.empty() && drawing.atlas != atlas) || !std::regex_search(drawing.name, pattern);
        });
        // The loop over atlases below needs the sprites of each atlas side by side. A stable sort
        // also keeps the catalogue's order within an atlas.
        std::ranges::stable_sort(drawings, {}, &Drawing::atlas);
        const std::vector<BakedSprite> sprites = RenderAll(drawings);

        if (!sheet.empty()) {
            WriteContactSheet(sprites, sheet, zoom, grey);
            return 0;
        }
        for (auto first = sprites.begin(); first != sprites.end();) {
            const auto end = std::find_if(first, sprites.end(), [&](const BakedSprite& sprite) {
                return sprite.drawing.atlas != first->drawing.atlas;
            });
            WriteAtlas({first, end}, out);
            first = end;
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "kelvari-bake-art: {}\n", error.what());
        return 1;
    }
}
