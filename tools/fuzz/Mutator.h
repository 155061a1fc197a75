#pragma once

/// Ways to spoil a sound input. The same stream always spoils it in the same way.

#include <string>

class RandomStream;

/// Flips, inserts, drops and repeats bytes.
std::string MutateBytes(std::string bytes, RandomStream& random);
/// Puts awkward numbers in the place of some of the text's own.
std::string MutateNumbers(std::string text, RandomStream& random);
/// Changes values and lists, mostly so that the document keeps its form and gets past the parser.
std::string MutateJson(const std::string& document, RandomStream& random);
/// One of the above, as far as it suits the text.
std::string Mutate(const std::string& text, RandomStream& random);
