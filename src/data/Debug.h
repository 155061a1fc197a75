#pragma once

#include <string_view>

/// Lines for a developer, written to standard error when their switch is on. In play all are off.
namespace Util::Debug {

inline bool bLog = false;
inline bool bLogWarning = false;
inline bool bLogError = false;
inline bool bLogException = false;

void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(std::string_view message);

}  // namespace Util::Debug
