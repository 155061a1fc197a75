/*
 * Plays one stage from start to finish without a screen and reports how it went. A game checks the
 * stage record, builds a scripted device with its services, opens the stage and then hands the
 * moves to a chosen player, a fixed list of swaps or the chaos player. Faults travel back as
 * optional texts, where an empty one means success, and end the game early. The state of the match
 * is read from its global managers, so the report has to be made while engine and driver still
 * exist. Reports and fields are written as single lines of JSON.
 */
#include "autoplay/Autoplay.h"

#include <nlohmann/json.hpp>

#include "autoplay/Players.h"
#include "headless/HeadlessDevice.h"
#include "headless/ScriptedServices.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"

namespace {

using Json = nlohmann::ordered_json;

/// Keeps the player's stream apart from the game's two.
constexpr uint64_t kPlayerSalt = 0x706C61796572;

std::vector<int> GoalsLeft() {
    std::vector<int> counts;
    for (const MissionInfo& goal : MissionManager::Instance->List_MsInfo_PC) counts.push_back(goal.count);
    return counts;
}

Fault MakeChosenMove(Driver& driver, PlayerKind player, RandomStream& random) {
    const std::optional<Move> move =
        player == PlayerKind::greedy ? ChooseGreedyMove(random) : ChooseRandomMove(random);
    if (!move) return "the stage waits, but there is no move";
    // The reward box may be flying over it.
    if (!driver.StepUntil([&] { return driver.IsInReach(move->from) && driver.IsInReach(move->to); })) {
        return "a piece can't be reached";
    }

    const MatchManager& match = *MatchManager::Instance;
    driver.Make(*move);
    // A move that counts sets the match to work, so it no longer accepts input when the switch is
    // over. If it still does, the pieces have gone back and the move was refused.
    if (driver.StepUntil([&] { return !match.isSwitching; }) && !match.AcceptsInput()) return std::nullopt;
    return fmt::format("the move {},{}:{},{} is refused", move->from.x, move->from.y, move->to.x, move->to.y);
}

Fault PlayMoves(Driver& driver, const GameRequest& request, RandomStream& random) {
    if (Fault fault = driver.BeginPlay()) return fault;
    for (size_t made = 0;; ++made) {
        if (Fault fault = driver.Settle()) return fault;
        // Runs at every rest, including the last one, after which no move follows.
        if (request.onRest) request.onRest();
        if (!MatchManager::Instance->AcceptsInput()) break;

        if (request.swaps.empty()) {
            if (Fault fault = MakeChosenMove(driver, request.player, random)) return fault;
        } else if (made < request.swaps.size()) {
            // Listed swaps are made as they stand, without the checks for reach and refusal that
            // chosen moves get.
            driver.Make(request.swaps[made]);
        } else {
            // When the list runs out the match is still being played, which the report calls
            // stopped unless bonus time changes the state.
            break;
        }
    }
    return request.playsBonusTime ? driver.FinishBonusTime() : Fault();
}

GameReport ReportOnStage(const Fault& fault) {
    GameReport report{.reason = fault.value_or(""), .frames = Time::Frame()};
    const MatchManager* match = MatchManager::Instance;
    // A fault before the stage was loaded leaves just the reason and the frame count.
    if (!match || !match->m_CSD) return report;
    report.movesLeft = match->m_CSD->limit_Move;
    report.score = match->GameScore;
    report.goals = GoalsLeft();
    // The numbers are filled in even after a fault, but the result keeps its default and the
    // reason explains it.
    if (fault) return report;

    if (match->m_MatchState == MatchState::GameFail) {
        report.result = GameResult::fail;
        report.failType = MissionManager::Instance->m_FailType;
    } else if (match->m_MatchState == MatchState::Playing) {
        report.result = GameResult::stopped;
    } else {
        // Every state other than failed or still playing counts as cleared.
        report.result = GameResult::clear;
        report.stars = match->StarCount();
    }
    return report;
}

}  // namespace

GameReport PlayGame(const Stage& record, const GameRequest& request) {
    if (const Fault fault = FindStageFault(record)) return {.result = GameResult::rejected, .reason = *fault};

    // A list of swaps takes precedence: with one, even the chaos player's request goes through
    // PlayMoves.
    const bool isChaos = request.player == PlayerKind::chaos && request.swaps.empty();
    // The same seed gives the same choices. Each draw advances the stream, so an added or
    // reordered draw changes the rest of a seeded game.
    RandomStream random(request.seed ^ kPlayerSalt);
    HeadlessDevice device;
    ScriptedServices services;
    if (isChaos) {
        using enum ScriptedAds::Ending;
        services.ads.isServing = random.Range(0, 4) > 0;
        services.ads.autoEnding = random.Range(0, 4) > 0 ? Rewarded : CutShort;
    }
    // Declared after the device and the services, so that engine and driver are destroyed before
    // the things they were given.
    Engine engine(device.AsDevice(), request.seed);
    Driver driver(engine);

    Fault fault = driver.Open(services.clients,
                              {.useTutorial = false,
                               .askConsent = false,
                               .startStage = request.stage,
                               .stageSource = StageFromRecord(record)},
                              isChaos ? Action(EquipForChaos) : Action());
    if (!fault) fault = isChaos ? PlayChaos(driver, random) : PlayMoves(driver, request, random);
    return ReportOnStage(fault);
}

std::unique_ptr<Stage> LoadPackagedStage(int stage, std::string* reason) {
    const Settings* settings = Driver::ProgramSettings(reason);
    if (!settings) return nullptr;
    HeadlessDevice device;
    const Engine engine(device.AsDevice(), 0);
    const std::optional<std::string> text = DataManager::UnZipResource(
        fmt::format("Data/Stage/{}", stage), settings->resources.stagePassword, reason);
    return text ? DataManager::ParseStage(*text, reason) : nullptr;
}

std::string ReportLine(const GameRequest& request, const GameReport& report) {
    Json line = {{"stage", request.stage}, {"seed", request.seed}, {"result", NameOf(report.result)}};
    // The JSON type keeps the order of insertion, so a reason stands right after the result, and a
    // game without one has no such key.
    if (!report.reason.empty()) line["reason"] = report.reason;
    line.update({{"movesLeft", report.movesLeft},
                 {"score", report.score},
                 {"stars", report.stars},
                 {"frames", report.frames}});
    // An indent of -1 keeps everything on one line. Invalid UTF-8, which a reason might carry, is
    // replaced; the default handler would throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string FieldLine() {
    const MatchManager& match = *MatchManager::Instance;
    Json items, colors, panels;
    // The three lists run in parallel: the same position in each describes the same cell.
    for (const Board* cell : match.m_ListBoard) {
        items.push_back(NameOf(cell->ItemKind()));
        colors.push_back(NameOf(cell->m_item ? cell->m_item->m_Color : ColorType::None));
        // Starts as an explicit array so that a cell without panels is written as [] and not as
        // null. The panels follow in list order, with the topmost last.
        Json& stack = panels.emplace_back(Json::array());
        for (const Panel* panel : cell->m_listPanel) {
            stack.push_back({{"paneltype", NameOf(panel->m_PanelType)}, {"defence", panel->Defence}});
        }
    }
    return Json{{"movesLeft", match.m_CSD->limit_Move},
                {"score", match.GameScore},
                {"goals", GoalsLeft()},
                {"items", items},
                {"colors", colors},
                {"panels", panels}}
        .dump();
}
