#pragma once

/// The local game services' two screens.

#include <cstdint>
#include <map>
#include <set>
#include <string>

void OpenAchievementScreen(const std::set<std::string>& unlocked);
void OpenLeaderboardScreen(const std::map<std::string, int64_t>& bestScores);
