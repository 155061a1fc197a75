/*
 * Shapes what happens in the game into analytics events with one parameter and a text value. The
 * stage and advertisement helpers build their strings and pass them to LogEvent, the one place
 * that checks for a client and for cheat mode.
 */
#include "services/FirebaseManager.h"

#include <fmt/format.h>

#include "data/Debug.h"
#include "data/SecurityPlayerPrefs.h"
#include "frame/GameManager.h"
#include "services/ServiceClients.h"
#include "ui/StageItemManager.h"

namespace {
/// Marks that the program has once run to its end.
constexpr std::string_view kLogScreenKey = "LogScreen";
}  // namespace

void FirebaseManager::Awake() {
    // The first component to wake stays the published one.
    if (!Instance) Publish(Instance);
    isLogScreen = SecurityPlayerPrefs::GetInt(kLogScreenKey, 0);
    if (!m_Client) return;
    m_Client->CheckDependencies([](const std::optional<std::string>& problem) {
        if (problem) Util::Debug::LogError("The analytics service is not available: " + *problem);
    });
}

void FirebaseManager::OnDestroy() {
    if (isLogScreen == 0) SecurityPlayerPrefs::SetInt(kLogScreenKey, 1);
}

std::string FirebaseManager::GetCategoryStage(int stage) {
    return fmt::format("Stage_{:05}", stage);
}

// nowplaystage counts from 0 and the events from 1, so 6 is reported as stage 7.
int FirebaseManager::StageInPlay() {
    const bool isInGame = GameManager::Instance->GetGameState() == GAMESTATE::ThreeMatch;
    return isInGame ? StageItemManager::Instance->nowplaystage + 1 : 0;
}

void FirebaseManager::LogEvent(std::string name, const std::string& parameterName,
                               const std::string& parameterValue) {
    if (!m_Client) return;
    if (GameManager::Instance->isCheatMode) name += "_test";
    m_Client->LogEvent(name, parameterName, parameterValue);
}

// The location is the parameter's name and the stage its value, so outside a stage the value is
// "Stage_00000".
void FirebaseManager::LogEvent_AdLocation(int stage, std::string_view location) {
    LogEvent("AD", std::string(location), GetCategoryStage(stage));
}

// Stage 7 with "_Star" and 3 sends the parameter "Stage_00007_Star" with the value "3".
void FirebaseManager::LogStage(int stage, std::string_view suffix, int64_t value) {
    LogEvent("Stage", GetCategoryStage(stage).append(suffix), std::to_string(value));
}
