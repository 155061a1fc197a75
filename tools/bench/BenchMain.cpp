// kelvari-bench: the figures for speed and memory, each beside what it aims for.

#include "autoplay/Driver.h"
#include "bench/HeavyScenes.h"
#include "bench/Launch.h"
#include "bench/Measure.h"

int main(int argc, char** argv) {
    if (argc > 1 && argv[1] == kAsGame) return RunAsGame(argc - 1, argv + 1);

    benchmark::Initialize(&argc, argv);
    if (argc > 1) Require(fmt::format("unknown option {}", argv[1]));
    if (std::string error; !Driver::ProgramSettings(&error)) Require(error);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
