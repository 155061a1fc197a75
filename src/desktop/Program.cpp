/*
 * Starts a desktop program and keeps it going until the engine wants to quit or the window is
 * closed. Command line, settings, baked resources, data folder and window are dealt with in that
 * order, and what fails there ends the run with an exit code before the engine exists. The devices
 * are locals declared ahead of the engine, so they are destroyed after it. From then on the loop
 * carries input to the engine, steps it as often as the pacer says and shows its draw list.
 */
#include "desktop/Program.h"

#include <csignal>
#include <thread>

#include "data/Settings.h"
#include "desktop/CommandLine.h"
#include "desktop/Complain.h"
#include "desktop/DataFolder.h"
#include "desktop/FramePacer.h"
#include "desktop/OpenAlAudio.h"
#include "desktop/SdlInput.h"
#include "desktop/SdlSystem.h"
#include "desktop/SqliteStorage.h"
#include "desktop/UdpClock.h"
#include "desktop/Window.h"
#include "desktop/standins/StandIns.h"
#include "desktop/standins/SystemScreen.h"
#include "engine/device/FolderResources.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Engine.h"

namespace fs = std::filesystem;

namespace {

/// One file from each bake step without which nothing can be shown.
constexpr const char* kVitalResources[] = {"Art/Interface.json", "Font/Faces/Mplus2-ExtraBold.otf",
                                           "Table/Text.zip"};

int Fail(const std::string& reason) {
    Complain("{}", reason);
    return EXIT_FAILURE;
}

void RunLoop(Engine& engine, Window& window, OpenAlAudio& audio) {
    SdlInput input(window);
    FramePacer pacer(std::chrono::steady_clock::now());
    while (!engine.WantsToQuit() && !input.WasClosed()) {
        // Read before Collect, which may change it. The frame that enters the background thus
        // still gets its steps, and the frame that leaves it is not skipped.
        const bool wasInBackground = input.IsInBackground();
        for (const InputEvent& event : input.Collect()) {
            // Only the press is offered to the system screen. The release reaches the engine in
            // either case.
            const bool isBackKey = event.kind == InputEvent::Kind::KeyDown && event.key == Key::Back;
            if (!(isBackKey && SystemScreen::TakeBackKey())) engine.Post(event);
        }
        audio.SetPaused(input.IsInBackground());
        // One step tells the game that it goes to the background; there it stands still.
        if (wasInBackground && input.IsInBackground()) continue;

        // Late frames are caught up by several steps, but at most one picture is drawn for them.
        for (int steps = pacer.TakeSteps(std::chrono::steady_clock::now()); steps > 0; --steps) engine.Step();
        if (!input.IsInBackground()) window.Present(engine.BuildDrawList());
        std::this_thread::sleep_until(pacer.NextStep());
    }
}

}  // namespace

int RunProgram(const Program& program, int argc, char** argv) {
    CommandLine options;
    if (const auto exitCode = options.Parse(program, argc, argv)) return *exitCode;
    // A file size limit is then a failed write like any other.
    std::signal(SIGXFSZ, SIG_IGN);

    std::error_code ignored;
    // If the link can't be read, home is empty and the paths below are relative to the working
    // directory.
    const fs::path home = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    std::vector<std::string> settingsFiles = {home / "settings.json"};
    if (!options.settingsFile.empty()) settingsFiles.push_back(options.settingsFile);
    std::string error;
    const auto settings = Settings::Load(settingsFiles, error);
    if (!settings) return Fail(error);

    FolderResources resources(home / "resources");
    for (const char* name : kVitalResources) {
        if (!fs::exists(resources.PathOf(name), ignored))
            return Fail(fmt::format("{} is missing; ./run build makes it", resources.PathOf(name)));
    }

    // Comes before the window and the storage, so a second copy on the same folder ends without
    // showing a window or opening prefs.sqlite.
    const DataFolder folder(options.dataFolder);
    if (folder.IsUsedByAnother())
        return Fail(fmt::format("another copy of the game is already running on {}", folder.Path().string()));

    const auto window = Window::Open({.title = program.title,
                                      .shape = program.shape,
                                      .size = options.windowSize,
                                      .topInset = static_cast<float>(options.topInset)},
                                     resources, error);
    if (!window) return Fail(error);

    OpenAlAudio audio(resources);
    SqliteStorage storage(folder.Path() / "prefs.sqlite");
    UdpClock clock;
    SdlSystem system;
    StandIns standIns(folder.Path());

    Engine engine({*window, audio, storage, resources, clock, system}, options.seed);
    if (const Sprite* icon = FindSprite("Interface", "icon")) window->SetIcon(*icon);
    program.start(engine, *settings, standIns.clients);
    RunLoop(engine, *window, audio);
    return EXIT_SUCCESS;
}
