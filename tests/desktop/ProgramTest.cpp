/*
 * Runs the built game as a separate process and judges it by its output and exit status: its help,
 * its refusals to start and a real run on a virtual display. Each test has its own scratch folder,
 * so no player's data is touched.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/TextFiles.h"
#include "desktop/DataFolder.h"
#include "headless/HeadlessDevice.h"
#include "support/Shell.h"

namespace {

class GameProgram : public testing::Test {
protected:
    /// With no display, and a data folder of the test's own.
    std::string Command(std::string_view options) const {
        // Without the display variables the game can't open a window on the developer's desktop,
        // and the timeout ends a run that hangs.
        return fmt::format(
            "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR={0} XDG_DATA_HOME={0} "
            "timeout 20 '{1}/kelvari' {2}",
            folder.Path(), HeadlessDevice::ProgramFolder(), options);
    }

    ScratchFolder folder;
};

TEST_F(GameProgram, HelpNamesTheOptions) {
    const std::string help = RunShell(Command("--help")).value();
    for (const char* option : {"--settings", "--data-dir", "--window", "--seed"})
        EXPECT_THAT(help, testing::HasSubstr(option));
}

TEST_F(GameProgram, WhatKeepsItFromStartingIsOneLineAndAFailure) {
    JFileMgr::File_Create_String(folder / "bad.json", "{\n\"clock\": ");
    // Holds the folder for the length of the test, so the game finds it in use.
    const DataFolder taken(folder / "taken");
    const std::pair<std::string, const char*> cases[] = {{"--colour", "--colour"},
                                                         {"--window 640", "--window"},
                                                         {"--window 640x-3", "--window"},
                                                         {"--seed many", "--seed"},
                                                         {"--settings " + folder / "bad.json", "bad.json"},
                                                         {"--data-dir " + folder / "taken", "another copy"},
                                                         {"", "no display"}};
    for (const auto& [options, reason] : cases) {
        // The leading ! makes the command succeed only if the game fails. Redirecting in this
        // order captures the error output and drops the normal one.
        const std::string complaint = RunShell("! " + Command(options) + " 2>&1 >/dev/null").value();
        EXPECT_THAT(complaint, testing::HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(complaint, '\n'), 1) << complaint;
    }
    // A refused start must leave nothing in the folder that another copy holds.
    EXPECT_TRUE(std::filesystem::is_empty(taken.Path()));
}

TEST_F(GameProgram, ItRunsInARealWindowWithoutAWordAndEndsCleanlyWhenAsked) {
    JFileMgr::File_Create_String(folder / "offline.json", R"({"clock": {"host": ""}})");
    // The script waits for saved data as the sign that the game is up, and kill -0 ends the wait
    // if it has died. The final wait passes on the game's exit status.
    JFileMgr::File_Create_String(folder / "play.sh", R"(
        "$1/kelvari" --window 320x568 --settings offline.json --data-dir data 2>&1 &
        while [ ! -s data/prefs.sqlite ] && kill -0 $!; do sleep 0.1; done
        xdotool search --name 'Kelvari Gem Saga' getwindowgeometry | grep Geometry
        kill $! && wait $!)");
    // The game's own output is included, so a single stray word would break the match. The null
    // driver does without a sound card.
    EXPECT_EQ(RunShell(fmt::format("cd {} && ALSOFT_DRIVERS=null timeout 60 xvfb-run -a sh play.sh '{}'",
                                   folder.Path(), HeadlessDevice::ProgramFolder())),
              "  Geometry: 320x568\n");
}

}  // namespace
