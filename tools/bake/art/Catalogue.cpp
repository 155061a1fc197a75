/*
 * Builds the list of sprites to bake from JSON lists and SVG templates. ReadCatalogue finds the
 * lists, ReadEntry turns each entry into drawings, and Variants supplies one set of parameters for
 * each combination that the entry asks for. Fill puts the parameters into names and files, and
 * Expand does the replacing for both parameters and includes. ReadFile and WriteFile also serve
 * the other steps of the bake.
 */
#include "Catalogue.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::json;
using Parameters = std::map<std::string, std::string>;

// Stops a parameter or an include that brings itself in again, which would otherwise go on for
// ever.
constexpr int kMaxReplacements = 100000;

// A string goes in without its quotes and another value as its JSON text, so 3 becomes "3". A name
// that is already there gets the new value.
void Add(Parameters& parameters, const Json& row) {
    for (const auto& [name, value] : row.items())
        parameters[name] = value.is_string() ? value.get<std::string>() : value.dump();
}

/// Replaces each `open`NAME`close`, also in what a replacement brings in.
template <class Replace>
std::string Expand(std::string text, std::string_view open, std::string_view close, Replace replace) {
    int replacements = 0;
    // The search goes on from the start of the replacement, not from its end, which is how
    // placeholders inside a replacement get replaced too.
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
        const size_t end = text.find(close, at + open.size());
        if (end == std::string::npos || ++replacements > kMaxReplacements) {
            throw std::runtime_error(fmt::format("{} never ends", open));
        }
        text.replace(at, end + close.size() - at,
                     replace(text.substr(at + open.size(), end - at - open.size())));
    }
    return text;
}

// A name without a value is an error, so a misspelt parameter can't slip into a drawing.
std::string Fill(const std::string& text, const Parameters& parameters) {
    return Expand(text, "{{", "}}", [&](const std::string& name) {
        const auto found = parameters.find(name);
        if (found == parameters.end()) throw std::runtime_error("no value for {{" + name + "}}");
        return found->second;
    });
}

std::vector<Parameters> Variants(const Json& entry, const Json& palette) {
    // One empty variant to begin with, so that an entry without "for" still gives one drawing.
    std::vector<Parameters> variants(1);
    // Each axis multiplies the variants: axes of 2 and 3 rows give 6. An axis is a list of rows or
    // the name of such a list in the palette, and an empty one leaves no variants at all.
    for (const Json& axis : entry.value("for", Json::array())) {
        std::vector<Parameters> crossed;
        for (const Parameters& variant : variants) {
            for (const Json& row : axis.is_string() ? palette.at(axis.get<std::string>()) : axis) {
                Add(crossed.emplace_back(variant), row);
            }
        }
        variants = std::move(crossed);
    }
    for (Parameters& variant : variants) {
        Parameters fixed;
        Add(fixed, entry.value("set", Json::object()));
        // merge keeps the values that are already there, so an axis wins over "set". It also moves
        // entries out of its argument, which is why fixed is built anew for each variant.
        variant.merge(fixed);
    }
    return variants;
}

void ReadEntry(const Json& entry, const fs::path& atlasFolder, const Json& palette,
               std::vector<Drawing>& drawings) {
    for (const Parameters& parameters : Variants(entry, palette)) {
        // Included files pass through here as well, so they see the same parameters as the drawing
        // that includes them.
        const auto load = [&](const fs::path& file) { return Fill(ReadFile(file), parameters); };
        Drawing drawing{.atlas = atlasFolder.filename(), .name = Fill(entry.at("name"), parameters)};
        drawing.svg = Expand(
            load(atlasFolder / Fill(entry.at("file"), parameters)), "<!--#include ", "-->",
            [&](const std::string& name) { return load(atlasFolder / "../Shared" / (name + ".svg")); });
        drawing.scale = entry.value("scale", drawing.scale);
        drawing.border = entry.value("border", drawing.border);
        drawing.standalone = entry.value("standalone", false);
        drawings.push_back(drawing);

        // Each copy repeats the drawing under another atlas and name. The object needs a variable
        // of its own because items() only refers to it.
        const Json copies = entry.value("also", Json::object());
        for (const auto& [atlas, name] : copies.items()) {
            drawing.atlas = atlas;
            drawing.name = Fill(name, parameters);
            drawings.push_back(drawing);
        }
    }
}

}  // namespace

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("can't read " + path.string());
    return (std::ostringstream() << file.rdbuf()).str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // The random suffix keeps two writers of the same path apart. The temporary file lies in the
    // same folder, so the rename doesn't have to cross file systems.
    const fs::path temporary = fmt::format("{}.{:x}", path.string(), std::random_device()());
    std::ofstream file(temporary, std::ios::binary);
    if (!file.write(bytes.data(), std::ssize(bytes)).flush())
        throw std::runtime_error("can't write " + path.string());
    fs::rename(temporary, path);
}

std::vector<Drawing> ReadCatalogue(const fs::path& folder) {
    const Json palette = Json::parse(ReadFile(folder / "palette.json"));
    // A set sorts the paths, so the order of the sprites doesn't depend on how the file system
    // lists the folder.
    std::set<fs::path> lists;
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        // Only lists exactly one folder down count, which leaves out palette.json. The name of
        // that folder becomes the atlas.
        if (file.path().extension() == ".json" && file.path().parent_path().parent_path() == folder)
            lists.insert(file);
    }

    std::vector<Drawing> drawings;
    for (const fs::path& list : lists) {
        try {
            for (const Json& entry : Json::parse(ReadFile(list)))
                ReadEntry(entry, list.parent_path(), palette, drawings);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", list.string(), error.what()));
        }
    }

    // The index of an atlas is keyed by sprite name, so a second sprite of that name would replace
    // the first. Copies from "also" are checked too.
    std::set<std::string> names;
    for (const Drawing& drawing : drawings) {
        const std::string name = drawing.atlas + "/" + drawing.name;
        if (!names.insert(name).second) throw std::runtime_error(name + " is listed twice");
    }
    return drawings;
}
