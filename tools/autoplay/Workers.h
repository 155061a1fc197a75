#pragma once

#include <functional>
#include <optional>
#include <string>

/// Runs `task` for each index below `count`, spread over that many processes, and hands the answers to `take`
/// in the order of the indices. A task whose process dies answers nothing, and the others go on. With one job
/// everything runs in this process.
void RunInWorkers(int64_t count, int jobs, const std::function<std::string(int64_t)>& task,
                  const std::function<void(int64_t, std::optional<std::string>)>& take);
