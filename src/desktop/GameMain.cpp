/*
 * Starts the game by handing RunProgram its title, description and a callback that registers the
 * scenes and loads the logo scene.
 */
#include "desktop/Program.h"
#include "engine/scene/Engine.h"
#include "scenes/Scenes.h"

int main(int argc, char** argv) {
    const auto start = [](Engine& engine, const Settings& settings, const ServiceClients& clients) {
        RegisterScenes(engine, settings, clients);
        engine.LoadScene(kLogoScene);
    };
    return RunProgram(
        {.title = "Kelvari Gem Saga", .description = "A match-3 game of 300 stages.", .start = start}, argc,
        argv);
}
