/*
 * Picks at random among the launches and swaps that the board offers now.
 */
#include "autoplay/Players.h"
#include "autoplay/Swaps.h"
#include "match/MatchManager.h"

std::optional<Move> ChooseRandomMove(RandomStream& random) {
    const std::vector<Move> launches = FindLaunches();
    const bool isAiming = MatchManager::Instance->m_TouchState == TouchState::JellyMonDrop;
    // While aiming, a launch is taken whenever there is one; otherwise one time in four.
    if (!launches.empty() && (isAiming || random.Range(0, 4) == 0)) return random.Pick(launches);

    const std::vector<Swap> swaps = FindSwaps();
    if (swaps.empty()) return std::nullopt;
    const Move move = random.Pick(swaps).move;
    // FindSwaps gives a plain match in one direction only.
    return random.Coin() ? move : Move{move.to, move.from};
}
