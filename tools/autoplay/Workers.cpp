/*
 * Spreads numbered tasks over forked processes and collects their answers through one pipe each.
 * With 4 jobs, worker 1 answers tasks 1, 5, 9 and so on, and the parent reads the workers in turn,
 * so the answers come in order and need no index in the pipe. A failed read means that the worker
 * is gone, and a new one takes up its remaining tasks.
 */
#include "autoplay/Workers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <sys/prctl.h>
#include <csignal>
#include <cstdio>
#include <vector>

namespace {

using Task = std::function<std::string(int64_t)>;

/// A child process that answers every `stride`-th task through a pipe, each answer after its length.
class Worker {
public:
    Worker(int64_t first, int64_t count, int stride, const Task& task) {
        int ends[2];
        if (pipe(ends) != 0) return;
        // A fork copies buffered output, which parent and child could then both write.
        std::fflush(nullptr);
        m_Process = fork();
        if (m_Process == 0) Serve(fdopen(ends[1], "w"), first, count, stride, task);
        // The parent must give up its copy of the writing end, or its reads would never see the
        // end of the pipe after the child dies.
        close(ends[1]);
        m_Answers = fdopen(ends[0], "r");
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() {
        if (m_Answers) std::fclose(m_Answers);
        if (m_Process > 0) waitpid(m_Process, nullptr, 0);
    }

    std::optional<std::string> NextAnswer() {
        size_t size = 0;
        if (!m_Answers || std::fread(&size, sizeof size, 1, m_Answers) != 1) return std::nullopt;
        std::string answer(size, '\0');
        if (std::fread(answer.data(), 1, size, m_Answers) != size) return std::nullopt;
        return answer;
    }

private:
    [[noreturn]] static void Serve(std::FILE* out, int64_t first, int64_t count, int stride,
                                   const Task& task) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        for (int64_t index = first; index < count; index += stride) {
            const std::string answer = task(index);
            const size_t size = answer.size();
            std::fwrite(&size, sizeof size, 1, out);
            std::fwrite(answer.data(), 1, size, out);
            std::fflush(out);
        }
        // Skips the exit handlers and static destructors that were copied from the parent. Nothing
        // is lost, as each answer has been flushed.
        _exit(0);
    }

    pid_t m_Process = -1;
    std::FILE* m_Answers = nullptr;
};

}  // namespace

void RunInWorkers(int64_t count, int jobs, const Task& task,
                  const std::function<void(int64_t, std::optional<std::string>)>& take) {
    if (jobs <= 1) {
        for (int64_t index = 0; index < count; ++index) take(index, task(index));
        return;
    }

    std::vector<std::optional<Worker>> workers(jobs);
    for (int job = 0; job < jobs && job < count; ++job) workers[job].emplace(job, count, jobs, task);
    for (int64_t index = 0; index < count; ++index) {
        std::optional<Worker>& worker = workers[index % jobs];
        std::optional<std::string> answer = worker->NextAnswer();
        // The task that failed is not tried again: if task 5 of 4 jobs dies, the new worker starts
        // at 9. A start at or beyond count makes a worker that just exits.
        if (!answer) worker.emplace(index + jobs, count, jobs, task);
        take(index, std::move(answer));
    }
}
