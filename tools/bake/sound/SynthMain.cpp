/*
 * Renders the recipe named on the command line as raw samples on standard output, and reports
 * faults on standard error, apart from the sound. It exits with 2 for wrong arguments and 1 when
 * reading or writing fails.
 */
#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <string_view>

#include "Recipe.h"
#include "Synth.h"

int main(int argc, char** argv) {
    const bool wantsHelp = argc == 2 && std::string_view(argv[1]) == "--help";
    if (wantsHelp || argc != 2) {
        fmt::print(wantsHelp ? stdout : stderr,
                   "usage: kelvari-synth RECIPE > SAMPLES (32-bit float, mono, 44.1 kHz)\n");
        return wantsHelp ? 0 : 2;
    }

    std::ifstream text(argv[1]);
    const Recipe recipe = Recipe::Read(text);
    if (!recipe.error.empty()) {
        fmt::print(stderr, "{}: {}\n", argv[1], recipe.error);
        return 1;
    }

    const std::vector<float> samples = Synthesise(recipe);
    // Buffered samples may fail only when flushed, so both results count.
    if (std::fwrite(samples.data(), sizeof(float), samples.size(), stdout) != samples.size() ||
        std::fflush(stdout) != 0) {
        std::perror("kelvari-synth");
        return 1;
    }
    return 0;
}
