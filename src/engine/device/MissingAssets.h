#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Notes each sprite, clip, text or glyph that was asked for and doesn't exist. The game goes on without it;
/// tests fail on it.
namespace MissingAssets {

/// Says so on standard error, once for each asset.
void Report(std::string_view kind, std::string_view name);
/// What was reported since the last call.
std::vector<std::string> Take();

}  // namespace MissingAssets
