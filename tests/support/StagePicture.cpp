/*
 * Turns text pictures into stages, and pieces back into text. `StageFrom` splits each row at white
 * space and passes every cell to `DrawCell`, which separates parts from sources; `DrawPart` then
 * looks each part up in the tables below. `PieceSign` reads the same tables backwards, so both
 * directions share one spelling. The `With...` functions take a stage by value and return the
 * changed copy, so they can be nested.
 */
#include "support/StagePicture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

/// By ColorType.
constexpr std::string_view kColorLetters = " RYGBPO?";
// `WithGoal` finds this goal by comparing the whole record, so what `StageFrom` adds must stay
// equal to it.
constexpr MissionInfo kEndlessGoal{MissionType::OrderS, MissionKind::Rainbow_Rainbow, 999};

// Keyed by what follows the colour letter: `G*` is looked up as `*`, and a bare `G` as the empty
// mark.
const std::map<std::string, ItemType> kGemMarks = {
    {"", ItemType::Normal},     {"-", ItemType::Line_X},    {"|", ItemType::Line_Y},
    {"x", ItemType::Line_C},    {"*", ItemType::Bomb},      {"f", ItemType::Butterfly},
    {"t", ItemType::TimeBomb},  {"b", ItemType::JellyBear}, {"m", ItemType::Mystery},
    {"c", ItemType::Chameleon}, {"k", ItemType::Key},       {"j", ItemType::JellyMon}};

const std::map<std::string, ItemType> kPieceWords = {{"_", ItemType::None},
                                                     {"rainbow", ItemType::Rainbow},
                                                     {"ghost", ItemType::Ghost},
                                                     {"donut", ItemType::Donut},
                                                     {"spiral", ItemType::Spiral},
                                                     {"food1", ItemType::Misson_Food1},
                                                     {"food2", ItemType::Misson_Food2},
                                                     {"food3", ItemType::Misson_Food3},
                                                     {"food4", ItemType::Misson_Food4},
                                                     {"food5", ItemType::Misson_Food5},
                                                     {"food6", ItemType::Misson_Food6}};

const std::map<std::string, PanelType> kPanelWords = {{".", PanelType::Default_Empty},
                                                      {"#", PanelType::Fixed_Block},
                                                      {"bread", PanelType::Bread_Block},
                                                      {"icecream", PanelType::IceCream_Block},
                                                      {"tree", PanelType::S_Tree},
                                                      {"cracker", PanelType::Cracker},
                                                      {"ring", PanelType::Ring},
                                                      {"source", PanelType::Creator_Empty},
                                                      {"cone", PanelType::IceCream_Creator},
                                                      {"lolly", PanelType::Lolly_Cage},
                                                      {"ice", PanelType::Ice_Cage},
                                                      {"bottle", PanelType::Bottle_Cage},
                                                      {"wafer", PanelType::Wafer_floor},
                                                      {"cover", PanelType::Stele_Hide},
                                                      {"jam", PanelType::Jam},
                                                      {"magic", PanelType::MagicColor},
                                                      {"exit", PanelType::FoodArrive},
                                                      {"bears", PanelType::JellyBearStart},
                                                      {"in", PanelType::Warp_In},
                                                      {"out", PanelType::Warp_Out}};

// The short words win; anything else must be the name of a `PanelType`.
std::optional<PanelType> PanelNamed(const std::string& name) {
    return kPanelWords.contains(name) ? kPanelWords.at(name) : FromName<PanelType>(name);
}

// The order of the attempts settles what a part means. Whole piece words come first, then a colour
// letter with a known mark, then panels. `Bread_Block` starts with the colour letter B, but
// `read_Block` is no mark, so it goes on to the panels.
void DrawPart(Stage& stage, Cell cell, const std::string& part) {
    if (kPieceWords.contains(part)) return SetPiece(stage, cell, kPieceWords.at(part));
    if (ColorOfLetter(part.front()) != ColorType::None && kGemMarks.contains(part.substr(1))) {
        return SetPiece(stage, cell, kGemMarks.at(part.substr(1)), ColorOfLetter(part.front()));
    }
    // The full name is tried before its last character is cut off, so a panel name that itself
    // ends in a digit or colour letter stays whole.
    if (const auto plain = PanelNamed(part)) return AddPanel(stage, cell, {*plain, 1, 1});

    // The last character is now the number: `ice2` gives the ice cage 2, and `ringG` gives the
    // ring 3, the place of G among the colour letters.
    const auto panel = PanelNamed(part.substr(0, part.size() - 1));
    // On failure this leaves only `DrawPart`; the remaining parts of the picture are still drawn.
    ASSERT_TRUE(panel) << "the picture holds an unknown part: " << part;
    const int number =
        std::isdigit(part.back()) ? part.back() - '0' : static_cast<int>(ColorOfLetter(part.back()));
    AddPanel(stage, cell, {*panel, number, number});
}

// `G*+ice2@UL` is cut at the `@`, then at each `+`: a green bomb, an ice cage of 2, and the
// sources U and L. Without an `@` the stage keeps the sources it had.
void DrawCell(Stage& stage, Cell cell, const std::string& text) {
    const size_t at = text.find('@');
    std::istringstream parts(text.substr(0, at));
    for (std::string part; std::getline(parts, part, '+');) DrawPart(stage, cell, part);
    if (at == std::string::npos) return;

    std::vector<DROP_DIR> sources;
    // Each letter is looked up as a name one character long. Whatever names no side, like `!`,
    // becomes `List`.
    for (char letter : text.substr(at + 1))
        sources.push_back(FromName<DROP_DIR>({&letter, 1}).value_or(DROP_DIR::List));
    SetSources(stage, cell, sources);
}

}  // namespace

// The place in `kColorLetters` is the colour's value, so R is 1 and O is 6. The string must keep
// the order of the enum.
ColorType ColorOfLetter(char letter) {
    const size_t position = kColorLetters.find(letter);
    return position == std::string_view::npos ? ColorType::None : static_cast<ColorType>(position);
}

// A green bomb becomes `G*`, a rainbow its word, and a kind in neither table its enum name. The
// colour indexes `kColorLetters` unchecked, so for gems it must lie within that string.
std::string PieceSign(ItemType kind, ColorType color) {
    for (const auto& [mark, marked] : kGemMarks) {
        if (marked == kind) return kColorLetters[static_cast<int>(color)] + mark;
    }
    for (const auto& [word, named] : kPieceWords) {
        if (named == kind) return word;
    }
    return std::string(NameOf(kind));
}

Stage StageFrom(std::initializer_list<std::string_view> rows) {
    Stage stage = PlainStage();
    AddGoal(stage, kEndlessGoal.kind, kEndlessGoal.count);
    for (int y = 0; y < MatchDefine::MaxY; ++y) {
        // Missing rows read as empty and missing cells as `.`, so a short picture is filled up
        // with holes. Rows and cells beyond the grid are ignored.
        std::istringstream row(y < std::ssize(rows) ? std::string(rows.begin()[y]) : "");
        for (int x = 0; x < MatchDefine::MaxX; ++x) {
            std::string text;
            DrawCell(stage, {x, y}, row >> text ? text : ".");
        }
    }
    return stage;
}

Stage WithGoal(Stage stage, MissionKind kind, int count) {
    // Only the first call finds the endless goal; later calls find nothing to erase and just add
    // theirs.
    std::erase(stage.missionInfo, kEndlessGoal);
    AddGoal(stage, kind, count);
    return stage;
}

Stage WithoutRefill(Stage stage) {
    stage.defaultSpawnLine.fill(false);
    return stage;
}

// Fills x = 5 to 8 of the bottom row with O O P O, replacing what the picture had there. Swapping
// the last two gems makes three oranges in a row.
Stage WithSpareMove(Stage stage) {
    Cell cell{5, 8};
    for (const char* gem : {"O", "O", "P", "O"}) {
        // Resets the cell to a single full panel, which also removes any hole or layer drawn
        // there.
        stage.panels[cell.Index()] = {{{PanelType::Default_Full, -1}}};
        DrawCell(stage, cell, gem);
        ++cell.x;
    }
    return stage;
}
