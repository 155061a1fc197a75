#pragma once

#include <optional>

#include "engine/scene/Engine.h"
#include "headless/HeadlessDevice.h"
#include "headless/ScriptedServices.h"

struct Mesh;

/// An engine on the headless device, with a player's hand. Points are screen pixels, and each input helper
/// runs the step that delivers it. In a program that uses it, a test fails when it asks for a missing asset.
class TestEngine {
public:
    HeadlessDevice device;
    ScriptedServices services;

    explicit TestEngine(ScreenShape shape = {}, uint64_t seed = 1);

    Engine& GetEngine() { return *m_Engine; }
    Engine* operator->() { return &*m_Engine; }
    /// Ends the program and starts it again with an empty scene; the device and the services stay.
    void Restart();

    /// Makes this the scene, and runs its first step.
    void Load(Engine::SceneBuilder builder);
    /// The same with the contents of an interface root under a camera.
    void LoadInterface(const Engine::SceneBuilder& builder);

    void Step(int steps = 1);
    /// Unscaled.
    void StepSeconds(float seconds);
    /// False when the condition still doesn't hold after that long.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Where an object is on the screen.
    static Vec2 ScreenPoint(const SceneObject* object);

    void Press(Vec2 point, PointerButton button = PointerButton::Left, int clicks = 1);
    void Move(Vec2 point);
    /// Where the pointer is.
    void Release();
    void Click(Vec2 point, PointerButton button = PointerButton::Left, int clicks = 1);
    void Click(const SceneObject* object) { Click(ScreenPoint(object)); }
    /// Presses, moves evenly over that many steps, and releases.
    void Drag(Vec2 from, Vec2 to, int steps = 4);
    void Wheel(Vec2 point, float notches);
    void PressKey(Key key);
    void HoldKey(Key key, bool held);
    void Type(std::string_view text);
    void SetBackground(bool inBackground);

private:
    void Deliver(const InputEvent& event);

    uint64_t m_Seed;
    std::optional<Engine> m_Engine;
    Vec2 m_Pointer{0};
    PointerButton m_Button = PointerButton::Left;
};

/// Whether a triangle of the mesh covers the point, in the mesh's own units.
bool Covers(const Mesh& mesh, Vec2 point);
