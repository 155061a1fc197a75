/*
 * Renders a recipe by adding all its notes into one buffer. For each layer Synthesise has NotesOf
 * lay out the notes, and Play adds each to the mix, as a sum of sine partials or as filtered noise
 * when the layer has none; the sum is scaled at the end. One generator with its default seed runs
 * through all layers, so an added or reordered draw changes the random values after it.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "Recipe.h"

namespace {

constexpr double kSampleRate = 44100;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kHighestPitch = 15000;
/// A note falls by this many powers of e between its attack and its end.
constexpr double kDecay = 4.5;
/// Scattered notes differ in loudness by up to this many decibels.
constexpr double kGrainUnevenness = 6;

/// Uniform in [0, 1), and the same with every standard library.
double Draw(std::mt19937& random) {
    // The standard fixes the output of mt19937 but not that of its distributions, hence the
    // division by hand. The divisor is 2^32, so the largest draw stays below 1.
    return static_cast<double>(random()) / (static_cast<double>(std::mt19937::max()) + 1);
}

/// White noise through a state-variable band-pass filter, about as loud as a sine wherever it is tuned.
class NoiseBand {
public:
    double Next(double pitch, double focus, std::mt19937& random) {
        // The cap keeps the angle away from a quarter turn, reached at 22050 Hz, where the tangent
        // runs to infinity.
        const double tuning = std::tan(kTurn / 2 * std::min(pitch, kHighestPitch) / kSampleRate);
        const double white = 2 * Draw(random) - 1;
        // Solves the feedback loop for this very sample; the next two lines then carry both
        // integrator states forward.
        const double band = (m_Band + tuning * (white - m_Low)) / (1 + tuning * (tuning + 1 / focus));
        m_Band = 2 * band - m_Band;
        m_Low += 2 * tuning * band;
        m_Soft += (band - m_Soft) * std::min(2 * tuning, 1.0);
        // The band's peak gain grows with the focus and its width with pitch over focus, so its
        // power follows their product. Dividing by the root evens that out.
        return m_Soft / std::sqrt(tuning * focus);
    }

private:
    double m_Band = 0;
    double m_Low = 0;
    double m_Soft = 0;  ///< The band with its hiss rolled off.
};

struct Note {
    double start;
    double pitch;
    double gain;
};

std::vector<Note> NotesOf(const Layer& layer, std::mt19937& random) {
    const bool isScattered = layer.grains >= 1;
    const size_t count = isScattered ? static_cast<size_t>(layer.grains) : layer.pitches.size();
    std::vector<Note> notes;
    for (size_t i = 0; i < count; ++i) {
        const auto place = static_cast<double>(i);
        // The divisor is at least 1, so a single note keeps the full gain. With a fade of 6, four
        // notes lose 0, 2, 4 and 6 dB.
        const double gain = layer.gain - layer.fade * place / std::max(static_cast<double>(count) - 1, 1.0);
        if (isScattered) {
            // Each grain falls at random within its own slot: with a spread of 1 and 4 grains, the
            // third starts between 0.5 and 0.75 s after `at`.
            const double start = layer.at + layer.spread * (place + Draw(random)) / layer.grains;
            const double pitch = layer.pitches[random() % layer.pitches.size()];
            notes.push_back({start, pitch, gain - kGrainUnevenness * Draw(random)});
        } else {
            notes.push_back({layer.at + place * layer.step, layer.pitches[i], gain});
        }
    }
    return notes;
}

double Tone(const Layer& layer, double pitch, double phase, double decayed) {
    double sum = 0;
    for (const Partial& partial : layer.partials) {
        // A partial above half the sample rate would fold back as a false lower tone.
        if (pitch * partial.ratio > kHighestPitch) continue;
        // Play's envelope already applies the note's own decay, so only the damping beyond 1 is
        // added here.
        sum += partial.gain * std::exp(-kDecay * decayed * (partial.damping - 1)) *
               std::sin(phase * partial.ratio);
    }
    return sum;
}

void Play(const Layer& layer, const Note& note, std::mt19937& random, std::vector<float>& mix) {
    const auto first = static_cast<size_t>(note.start * kSampleRate);
    const auto count = static_cast<size_t>(layer.length * kSampleRate);
    // Only ever grows the mix, so a short note can't cut off a longer one before it.
    mix.resize(std::max(mix.size(), first + count));

    const double loudness = std::pow(10, note.gain / 20);
    NoiseBand noise;
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        const double sway = std::sin(kTurn * layer.rate * time);
        const double pitch =
            note.pitch * std::exp2((layer.bend * time / layer.length + layer.vibrato * sway) / 12);
        // Summing the phase step by step keeps the wave unbroken while bend and vibrato move the
        // pitch.
        phase += kTurn * pitch / kSampleRate;

        const double risen = std::min(time / layer.attack, 1.0);
        const double decayed = std::max(time - layer.attack, 0.0) / (layer.length - layer.attack);
        // The rise is a squared sine from 0 to 1. The decay alone would stop at e^-4.5, about
        // 0.011, so the sixth-power factor brings the end down to zero without a click.
        const double envelope = std::pow(std::sin(risen * kTurn / 4), 2) * std::exp(-kDecay * decayed) *
                                (1 - std::pow(decayed, 6)) * (1 - layer.tremolo * (1 + sway) / 2);
        const double wave = layer.partials.empty() ? noise.Next(pitch, layer.focus, random)
                                                   : Tone(layer, pitch, phase, decayed);
        mix[first + i] += static_cast<float>(loudness * envelope * wave);
    }
}

}  // namespace

std::vector<float> Synthesise(const Recipe& recipe) {
    std::mt19937 random;
    std::vector<float> mix;
    for (const Layer& layer : recipe.layers) {
        for (const Note& note : NotesOf(layer, random)) Play(layer, note, random, mix);
    }

    float peak = 0;
    for (float sample : mix) peak = std::max(peak, std::abs(sample));
    // A silent mix stays as it is, since a zero peak would turn it into NaN.
    if (peak > 0) {
        for (float& sample : mix) sample /= 2 * peak;
    }
    return mix;
}
