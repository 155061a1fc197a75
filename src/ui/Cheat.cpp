/*
 * Carries out the commands of the cheat panel by calling the game's managers. Stage jumps go
 * through Play, which first brings the game into its match state. The board clear holds isBoom
 * from its start until the ability reports its end, or until a new stage is being prepared, so
 * that two clears can't overlap.
 */
#include "ui/Cheat.h"

#include <charconv>
#include <optional>

#include "abilities/AbilityManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "frame/GameManager.h"
#include "match/Board.h"
#include "match/MatchManager.h"
#include "pieces/Item.h"
#include "pieces/panels/RingPanel.h"
#include "ui/StageItemManager.h"

namespace {

constexpr float kFastSpeed = 5;

std::optional<int> NumberIn(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be a number: "12a" stops at the "a" and is refused, as is an empty
    // text.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

void Play(int stage) {
    GameManager& game = *GameManager::Instance;
    if (game.GetGameState() != GAMESTATE::ThreeMatch) game.SetGameState(GAMESTATE::ThreeMatch);
    game.GameStart(stage);
}

}  // namespace

void Cheat::Start() {
    const bool isCheatMode = GameManager::Instance->isCheatMode;
    m_Panel->SetActive(isCheatMode);
    button->SetActive(isCheatMode);
    // Update stops as well outside cheat mode.
    SetEnabled(isCheatMode);
}

void Cheat::Update() {
    // A stage that starts during a clear ends it without its completion.
    if (MatchManager::Instance->m_MatchState == MatchState::PrepareGame) isBoom = false;
}

void Cheat::ShowCheatUI() {
    m_Panel->SetActive(!m_Panel->IsActive());
}

void Cheat::SpeedUpDown() {
    // Any speed other than 1 goes back to 1.
    Time::SetScale(Time::Scale() == 1 ? kFastSpeed : 1);
}

void Cheat::NextStage() {
    // Play counts stages one higher than nowplaystage: at 4 the current stage is 5, so the next is
    // 6 and the previous 4.
    Play(StageItemManager::Instance->nowplaystage + 2);
}

void Cheat::PreviousStage() {
    if (StageItemManager::Instance->nowplaystage > 0) Play(StageItemManager::Instance->nowplaystage);
}

void Cheat::StartStage(std::string_view index) {
    if (const auto stage = NumberIn(index)) Play(*stage);
}

void Cheat::SetStage(std::string_view index) {
    if (const auto stage = NumberIn(index)) GameManager::Instance->CheatMode(*stage);
}

void Cheat::StageItemSet() {
    StageItemManager::Instance->Init(true);
}

void Cheat::Boom() {
    const MatchManager& match = *MatchManager::Instance;
    if (isBoom || !match.AcceptsInput()) return;

    std::vector<Board*> plain;
    for (Board* board : match.m_ListBoard) {
        if (board->ItemKind() == ItemType::Normal) plain.push_back(board);
    }
    // Checked before the rings are destroyed, so that a refused clear leaves the board as it was.
    if (plain.size() < 2) return;

    isBoom = true;
    while (!Board::ListRingPanel.empty()) {
        RingPanel* ring = Board::ListRingPanel.back();
        // Taken off here, so each pass shortens the list by itself.
        Board::ListRingPanel.pop_back();
        ring->m_Board->PanelDestroy(ring);
    }
    Item::Swap_A = plain[0]->m_item;
    Item::Swap_B = plain[1]->m_item;
    AbilityManager::Instance->Ability_RainbowRainbow(plain[0], [this] { isBoom = false; });
}
