/*
 * Starts the stage editor: describes it to RunProgram, with options that write into one
 * EditorOptions, and loads the editor scene from the start callback.
 */
#include "desktop/Program.h"
#include "engine/scene/Engine.h"
#include "scenes/EditorScene.h"

int main(int argc, char** argv) {
    // Sets are numbered by letter from A = 0, so the last is 25 for Z.
    constexpr int kLastStage = 9999, kLastSet = 'Z' - 'A';
    EditorOptions options{.folder = KELVARI_STAGE_SETS};
    // Captures by reference, so that the scenes get the values written through the pointers below
    // and not the defaults of this moment.
    const auto start = [&options](Engine& engine, const Settings& settings, const ServiceClients& clients) {
        RegisterEditorScenes(engine, settings, clients, options);
        engine.LoadScene(kEditorScene);
    };
    return RunProgram(
        {.title = "Kelvari stage editor",
         .description = "Paints, saves and tries one stage of Kelvari Gem Saga.",
         .shape = kEditorShape,
         .options = {{"--stage", "The stage to edit (default 1)", &options.stage, 1, kLastStage},
                     {"--set", "The data set: 0, the default, is folder A, which the build packages",
                      &options.set, 0, kLastSet}},
         .folderOptions = {{"--stage-dir", "Holds the folders of the data sets", &options.folder}},
         .dataSubfolder = "editor",
         .start = start},
        argc, argv);
}
