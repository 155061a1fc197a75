/*
 * Prints messages to standard error as "level: message". Each public function pairs its own switch
 * with a label, and the switch is read on every call, so a change applies immediately.
 */
#include "data/Debug.h"

#include <fmt/format.h>

namespace Util::Debug {
namespace {

void Write(bool isOn, std::string_view level, std::string_view message) {
    if (isOn) fmt::print(stderr, "{}: {}\n", level, message);
}

}  // namespace

void Log(std::string_view message) {
    Write(bLog, "log", message);
}

void LogWarning(std::string_view message) {
    Write(bLogWarning, "warning", message);
}

void LogError(std::string_view message) {
    Write(bLogError, "error", message);
}

void LogException(std::string_view message) {
    Write(bLogException, "exception", message);
}

}  // namespace Util::Debug
