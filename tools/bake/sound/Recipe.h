#pragma once

#include <istream>
#include <string>
#include <vector>

/// One overtone of a voice.
struct Partial {
    double ratio;  ///< Frequency, as a multiple of the note's.
    double gain;
    double damping;  ///< How many times faster than the note it dies away.
};

/// One line of an effect's recipe: a voice, and the notes that it plays. Times are in seconds.
struct Layer {
    std::vector<Partial> partials;  ///< Empty for a band of noise.
    std::vector<double> pitches;    ///< In hertz.
    double at = 0;
    double step = 0;
    double length = 0.2;
    double attack = 0.003;
    double gain = 0;     ///< In decibels.
    double fade = 0;     ///< Decibels lost from the first note to the last.
    double bend = 0;     ///< Semitones glided over a note.
    double vibrato = 0;  ///< In semitones.
    double tremolo = 0;  ///< From 0 to 1.
    double rate = 6;     ///< Of vibrato and tremolo, in hertz.
    double focus = 1.5;  ///< The Q of a band of noise.
    double grains = 0;  ///< When set, this many notes are drawn from the pitches and scattered over `spread`.
    double spread = 0;
};

/// A sound effect as read from its text; Assets/Sound/README.md describes the form.
struct Recipe {
    std::vector<Layer> layers;
    std::string error;  ///< Empty when the text was good.

    static Recipe Read(std::istream& text);
};
