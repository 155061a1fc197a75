#pragma once

/// What the desktop programs share: their command line, the devices and the loop.

#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"

class Engine;
struct ServiceClients;
struct Settings;

struct Program {
    struct NumberOption {
        /// Such as "--stage".
        std::string name;
        std::string help;
        /// Holds the default, and the choice by the time of `start`.
        int* value;
        int min, max;
    };

    struct FolderOption {
        std::string name;
        std::string help;
        std::string* value;
    };

    /// Of the window.
    std::string title;
    /// For --help.
    std::string description;
    /// The window's width and height, as the program is composed.
    Vec2 shape{640, 1136};
    /// Besides those that every program has.
    std::vector<NumberOption> options;
    std::vector<FolderOption> folderOptions;
    /// Keeps the program's data in this folder within the player's, apart from the game's.
    std::string dataSubfolder;
    /// Registers the scenes and loads the first. The arguments live as long as the program runs.
    std::function<void(Engine&, const Settings&, const ServiceClients&)> start;
};

/// Returns the exit code.
int RunProgram(const Program& program, int argc, char** argv);
