/*
 * Runs an engine one step at a time and feeds it input as a player would. Most helpers go through
 * `Deliver`, which posts one event and steps once, so its effects can be looked at as soon as the
 * call returns. The pointer's last place and button are remembered between calls for `Release`. A
 * listener registered at program start turns missing assets left unreported into failures of the
 * test that just ended.
 */
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include "engine/device/MissingAssets.h"
#include "engine/draw/Camera.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "engine/widgets/UIRoot.h"

namespace {

using Kind = InputEvent::Kind;

/// A test that expects a missing asset takes the report itself.
class MissingAssetCheck final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& asset : MissingAssets::Take()) ADD_FAILURE() << "missing " << asset;
    }
};

// The variable exists for its initializer, which adds the listener before any test runs.
// GoogleTest then owns the listener and deletes it.
const bool kChecksAssets = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new MissingAssetCheck);
    return true;
}();

// Rounds to the nearest step, so a time below half a step becomes no step at all.
int StepsIn(float seconds) {
    return static_cast<int>(std::lround(seconds * Time::kStepsPerSecond));
}

}  // namespace

TestEngine::TestEngine(ScreenShape shape, uint64_t seed) : device(shape), m_Seed(seed) {
    m_Engine.emplace(device.AsDevice(), seed);
}

// Replacing the engine destroys the old one, so pointers into its scenes no longer hold, and
// scenes must be registered again. The time is read before and set after, so the clock carries on
// from where it was.
void TestEngine::Restart() {
    const UtcTime now = device.clock.Now();
    m_Engine.emplace(device.AsDevice(), m_Seed);
    device.clock.Set(now);
}

void TestEngine::Load(Engine::SceneBuilder builder) {
    m_Engine->RegisterScene("Test", std::move(builder));
    m_Engine->LoadScene("Test");
    Step();
}

void TestEngine::LoadInterface(const Engine::SceneBuilder& builder) {
    Load([builder](SceneObject& root) {
        SceneObject* camera = root.CreateChild("Interface");
        camera->AddComponent<Camera>();
        SceneObject* uiRoot = camera->CreateChild("Root");
        uiRoot->AddComponent<UIRoot>();
        builder(*uiRoot);
    });
}

void TestEngine::Step(int steps) {
    for (; steps > 0; --steps) m_Engine->Step();
}

void TestEngine::StepSeconds(float seconds) {
    Step(StepsIn(seconds));
}

// The condition is tested before the first step and once more after the last, so even with 0
// seconds it gets one look.
bool TestEngine::StepUntil(const std::function<bool()>& condition, float seconds) {
    for (int steps = StepsIn(seconds); !condition(); --steps) {
        if (steps <= 0) return false;
        Step();
    }
    return true;
}

// The object must stand below a camera, as everything built by `LoadInterface` does.
Vec2 TestEngine::ScreenPoint(const SceneObject* object) {
    return object->GetComponentInParent<Camera>()->WorldToScreen(object->Position());
}

void TestEngine::Deliver(const InputEvent& event) {
    m_Engine->Post(event);
    Step();
}

void TestEngine::Press(Vec2 point, PointerButton button, int clicks) {
    m_Pointer = point;
    m_Button = button;
    Deliver({.kind = Kind::PointerDown, .position = point, .button = button, .clicks = clicks});
}

void TestEngine::Move(Vec2 point) {
    m_Pointer = point;
    Deliver({.kind = Kind::PointerMove, .position = point});
}

// Lifts the button of the last `Press` at the place of the last `Press` or `Move`.
void TestEngine::Release() {
    Deliver({.kind = Kind::PointerUp, .position = m_Pointer, .button = m_Button});
}

void TestEngine::Click(Vec2 point, PointerButton button, int clicks) {
    Press(point, button, clicks);
    Release();
}

// Takes `steps` + 2 engine steps. From 0 to 8 with 4 steps, the moves land on 2, 4, 6 and 8, so
// the release is exactly at `to`.
void TestEngine::Drag(Vec2 from, Vec2 to, int steps) {
    Press(from);
    for (int i = 1; i <= steps; ++i) Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    Release();
}

void TestEngine::Wheel(Vec2 point, float notches) {
    Deliver({.kind = Kind::Wheel, .position = point, .wheel = notches});
}

// Both events are posted before the single step, so the key goes down and up within it. `HoldKey`
// keeps it down across steps.
void TestEngine::PressKey(Key key) {
    m_Engine->Post({.kind = Kind::KeyDown, .key = key});
    Deliver({.kind = Kind::KeyUp, .key = key});
}

void TestEngine::HoldKey(Key key, bool held) {
    Deliver({.kind = held ? Kind::KeyDown : Kind::KeyUp, .key = key});
}

// All characters arrive in one step, one event for each `char`.
void TestEngine::Type(std::string_view text) {
    for (const char character : text) m_Engine->Post({.kind = Kind::Character, .character = character});
    Step();
}

void TestEngine::SetBackground(bool inBackground) {
    Deliver({.kind = inBackground ? Kind::ToBackground : Kind::ToForeground});
}

bool Covers(const Mesh& mesh, Vec2 point) {
    const auto cross = [](Vec2 a, Vec2 b, Vec2 p) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    // Written as `i + 2 < size` so that an empty mesh ends the loop at once and an incomplete last
    // triangle is skipped.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec2 a(mesh.vertices[mesh.indices[i]].position), b(mesh.vertices[mesh.indices[i + 1]].position),
            c(mesh.vertices[mesh.indices[i + 2]].position);
        const float ab = cross(a, b, point), bc = cross(b, c, point), ca = cross(c, a, point);
        // The point is inside when it lies on the same side of all three edges; both windings
        // count, and so do the edges. For (0,0), (4,0), (0,4) and the point (1,1) the values are
        // 4, 8 and 4.
        if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) {
            // A triangle without area gives three zeros for points on its line, which would pass
            // the test above.
            if (cross(a, b, c) != 0) return true;
        }
    }
    return false;
}
