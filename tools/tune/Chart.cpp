/*
 * Draws the win rates as SVG text: a percent grid first, then a label at every fiftieth stage,
 * then one path of vertical bars for each player. SVG paints in order, so the random player's bars
 * lie over the greedy player's at the same x.
 */
#include <fmt/format.h>

#include "tune/Tuner.h"

namespace {

constexpr int kLeft = 46, kTop = 34, kHeight = 200, kBarPitch = 3;

// SVG's y grows downwards, so a rate of 1 lands on kTop and 0.75 on 34 + 200 * 0.25 = 84.
double Y(double rate) {
    return kTop + kHeight * (1 - rate);
}

}  // namespace

std::string Chart(std::span<const Measurement> stages) {
    constexpr int kRight = kLeft + kBarPitch * kStageCount;
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="sans-serif" font-size="12">
<rect width="100%" height="100%" fill="#fff"/>
<text x="{}" y="18">Games won, by stage: the greedy player in purple, the random player in orange</text>
)",
        kRight + 20, kTop + kHeight + 26, kLeft);
    for (int percent = 0; percent <= 100; percent += 25) {
        svg += fmt::format(
            R"(<path d="M{} {:.0f}H{}" stroke="#ddd"/><text x="{}" y="{:.0f}" text-anchor="end">{} %</text>
)",
            kLeft, Y(percent / 100.0), kRight, kLeft - 5, Y(percent / 100.0) + 4, percent);
    }

    std::string greedy, random;
    for (const Measurement& stage : stages) {
        const int x = kLeft + kBarPitch * stage.stage;
        greedy += fmt::format("M{} {}V{:.0f}", x, Y(0), Y(stage.WinRate()));
        // Without the cast this would divide whole numbers and give 0 for any rate below 1.
        random +=
            fmt::format("M{} {}V{:.0f}", x, Y(0), Y(static_cast<double>(stage.randomWins) / stage.games));
        if (stage.stage % 50 != 0) continue;
        svg += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"middle\">{}</text>\n", x, Y(0) + 17,
                           stage.stage);
    }
    return svg + fmt::format(R"(<path d="{}" stroke="#7a3fd0" stroke-width="2"/>
<path d="{}" stroke="#ff9f26" stroke-width="2"/>
</svg>
)",
                             greedy, random);
}
