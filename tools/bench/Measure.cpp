/*
 * Reads the clocks and the process's memory, and replaces the global operator new to count
 * allocations. The count belongs to one thread and never goes down, so callers compare two
 * readings taken on the same thread.
 */
#include "bench/Measure.h"

#include <ctime>

#include "data/TextFiles.h"

namespace {

thread_local int64_t s_Allocations = 0;

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return 1e3 * static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_nsec);
}

double StatusMegabytes(std::string_view field) {
    const std::string status = JFileMgr::File_Read_String("/proc/self/status").value();
    // stod skips the blanks after the field and stops at the unit: "VmRSS: 204800 kB" gives 200.
    return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

}  // namespace

void* operator new(size_t size) {
    ++s_Allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

double WallMilliseconds() {
    return Milliseconds(CLOCK_MONOTONIC);
}

double ThreadMilliseconds() {
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double ProcessMilliseconds() {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

double Percentile(std::vector<double> samples, int percent) {
    std::ranges::sort(samples);
    // The rank rounds down: of 100 samples, the 99th percentile is index 98, the second largest.
    // Without samples, `at` throws.
    return samples.at((samples.size() - 1) * percent / 100);
}

int64_t AllocationCount() {
    return s_Allocations;
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

double PeakResidentMegabytes() {
    return StatusMegabytes("VmHWM:");
}
