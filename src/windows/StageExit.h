#pragma once

/// The ways out of a stage that the pause, game-over and result windows share.
namespace StageExit {

/// To the world map, if the in-game screen is still the current one.
void Leave();
void Restart();
/// Interstitials come with leaving or replaying a stage from this stage index on, and never for an ad-free
/// player.
bool WantsInterstitial(int stageIndex);

}  // namespace StageExit
