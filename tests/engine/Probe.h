#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

#include "support/TestEngine.h"

/// A component that writes the calls it gets into a log, and does what a test tells it to in them.
class Probe final : public Component {
public:
    using Log = std::vector<std::string>;

    /// By the hook's name.
    std::map<std::string, Action> on;
    bool logsFrames = false;

    Probe(Log& log, std::string name) : m_Log(log), m_Name(std::move(name)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start", logsFrames); }
    void FixedUpdate() override { Note("Fixed", logsFrames); }
    void Update() override { Note("Update", logsFrames); }
    void LateUpdate() override { Note("Late", logsFrames); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnPress(const PointerEvent&) override { Note("Press"); }
    void OnRelease(const PointerEvent&) override { Note("Release"); }
    void OnClick(const PointerEvent&) override { Note("Click"); }
    void OnPointerEnter(const PointerEvent&) override { Note("Enter", logsFrames); }

private:
    void Note(const std::string& hook, bool isLogged = true) {
        if (isLogged) m_Log.push_back(m_Name + "." + hook);
        if (const auto reaction = on.find(hook); reaction != on.end()) Action(reaction->second)();
    }

    Log& m_Log;
    std::string m_Name;
};

/// An empty interface, 640 by 1136 units on as many pixels, and a log.
class EngineTest : public testing::Test {
protected:
    Probe::Log log;
    TestEngine engine;
    SceneObject* root = nullptr;

    EngineTest() {
        engine.LoadInterface([this](SceneObject& uiRoot) { root = &uiRoot; });
    }

    /// On an object of its own, and with its waking left out of the log.
    Probe* Add(const std::string& name, SceneObject* parent = nullptr) {
        Probe* probe = (parent ? parent : root)->CreateChild(name)->AddComponent<Probe>(log, name);
        log.clear();
        return probe;
    }

    Action Logs(std::string entry) {
        return [this, entry] { log.push_back(entry); };
    }

    /// The log since the last call.
    std::string Taken() { return fmt::format("{}", fmt::join(std::exchange(log, {}), " ")); }
};
