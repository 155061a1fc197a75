#pragma once

/// What must hold whenever the field is at rest.

#include <optional>
#include <string>

/// The first thing that doesn't, in words.
std::optional<std::string> FindBrokenInvariant();

/// What keeps the field from coming to rest, for the report of a stuck game.
std::string DescribeUnrest();
