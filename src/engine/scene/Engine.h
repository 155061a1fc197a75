#pragma once

#include <memory>
#include <string>

#include "engine/device/Device.h"
#include "engine/device/InputEvent.h"
#include "engine/scene/SceneObject.h"

class Picker;
class Scheduler;
class TweenRunner;

/// Owns the scene and steps it. A process has one engine at a time.
///
/// The order within a step: a pending scene load, input, Starts, the physics step (FixedUpdate, then its
/// routines), Updates, routines and delayed calls, tweens, LateUpdates (where animations advance),
/// end-of-frame routines, destruction, the storage commit.
class Engine {
public:
    using SceneBuilder = std::function<void(SceneObject& root)>;

    Engine(Device device, uint64_t seed);
    ~Engine();

    static Engine& Current() { return *s_Current; }
    static bool Exists() { return s_Current != nullptr; }

    const Device& GetDevice() const { return m_Device; }

    void RegisterScene(std::string name, SceneBuilder builder);
    /// Replaces the scene at the start of the next step.
    void LoadScene(std::string name);
    const std::string& SceneName() const;
    SceneObject* Root() const;
    /// Objects under this root survive scene loads.
    SceneObject* PersistentRoot() const;
    bool IsUnloading() const;

    /// Queues an event for the next step.
    void Post(const InputEvent& event);
    void Step();
    /// What the scene looks like now. Drawing changes nothing in the game.
    const DrawList& BuildDrawList();

    bool WasKeyPressed(Key key) const;
    bool IsKeyHeld(Key key) const;
    /// The characters typed in this step.
    const std::string& TypedText() const;
    /// The object that a press at this screen point would reach, or null.
    SceneObject* Pick(Vec2 screenPoint) const;

    void Quit() { m_WantsToQuit = true; }
    bool WantsToQuit() const { return m_WantsToQuit; }

private:
    friend class Component;
    friend class SceneObject;
    friend class Tween;
    struct State;

    Scheduler& Routines();
    TweenRunner& Tweens();
    SceneObject* NewObject();
    void Doom(SceneObject* object);
    void SetListed(Component* component, bool listed);

    void LoadPendingScene();
    void DispatchInput();
    void RunStarts();
    void DestroyDoomed();
    void DestroyTrees(const std::vector<SceneObject*>& roots);

    static inline Engine* s_Current = nullptr;
    Device m_Device;
    std::unique_ptr<State> m_State;
    bool m_WantsToQuit = false;
};

inline const Device& CurrentDevice() {
    return Engine::Current().GetDevice();
}
