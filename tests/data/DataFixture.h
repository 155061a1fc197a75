#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "support/Shell.h"
#include "support/TestEngine.h"

/// An empty scene with the packaged settings.
class DataFixture : public testing::Test {
protected:
    DataFixture() {
        std::string error;
        Settings::SetCurrent(
            Settings::Load({HeadlessDevice::ProgramFolder() + "/settings.json"}, error).value());
        test.Load([](SceneObject&) {});
    }

    /// From now on the resources are the scratch folder, to which this adds one.
    void Package(const std::string& name, std::string_view text, const std::string& password) {
        test.device.resources = FolderResources(folder.Path());
        ASSERT_TRUE(JFileMgr::File_Create_String(folder / name + ".zip",
                                                 *ZipManager::ZipText("a.txt", text, password)));
    }

    TestEngine test;
    ScratchFolder folder;
    const Settings& settings = Settings::Current();
};
