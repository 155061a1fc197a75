/*
 * Runs the scene one step at a time and owns what that needs: the object pool, the call lists,
 * routines, tweens and input. Step loads a requested scene, hands out input and then calls
 * components, routines and tweens in a set order. Scene loads and destruction are only recorded
 * when asked for and carried out at the start or end of a step, when no update is running, so
 * component code can ask for them from its own calls.
 */
#include "engine/scene/Engine.h"

#include <bitset>
#include <deque>
#include <map>

#include "engine/device/MissingAssets.h"
#include "engine/draw/SceneDrawer.h"
#include "engine/motion/TweenRunner.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"
#include "engine/scene/UpdateList.h"
#include "engine/widgets/Picker.h"

struct Engine::State {
    /// Objects are reused and never freed, so that a stale Ref can still read its generation.
    std::deque<SceneObject> objects;
    std::vector<SceneObject*> freeObjects;
    std::vector<SceneObject*> doomed;
    /// The parent of the scene's root and of the persistent one.
    SceneObject* world = nullptr;
    SceneObject* root = nullptr;
    SceneObject* persistentRoot = nullptr;

    std::map<std::string, SceneBuilder, std::less<>> scenes;
    std::string sceneName;
    std::optional<std::string> pendingScene;
    bool isUnloading = false;

    // In the order of Component::Hook, whose values index this array.
    UpdateList lists[Component::kHookCount] = {
        UpdateList(Component::kFixedUpdate), UpdateList(Component::kUpdate),
        UpdateList(Component::kLateUpdate), UpdateList(Component::kStart)};
    Scheduler routines;
    TweenRunner tweens;
    SceneDrawer drawer;

    Picker picker;
    std::vector<InputEvent> events;
    // Pressed keys last for one step, held keys until their release.
    std::bitset<8> pressedKeys, heldKeys;
    std::string typedText;
};

Engine::Engine(Device device, uint64_t seed) : m_Device(device), m_State(std::make_unique<State>()) {
    s_Current = this;
    Time::s_Frame = 0;
    Time::s_Now = 0;
    Time::s_Scale = 1;
    Time::s_DeltaTime = Time::kStep;
    Random::Game = RandomStream(seed);
    // A second stream from the inverted seed, so numbers drawn from one don't shift the other.
    Random::Visual = RandomStream(~seed);

    m_State->world = NewObject();
    m_State->world->m_IsActiveInHierarchy = true;
    m_State->persistentRoot = m_State->world->CreateChild("Persistent");
    m_State->root = m_State->world->CreateChild("Scene");
}

Engine::~Engine() {
    // While this is set, Doom ignores requests, since the whole tree goes anyway. s_Current stays
    // set until the end because disabling components reaches the engine through it.
    m_State->isUnloading = true;
    DestroyTrees({m_State->root, m_State->persistentRoot});
    m_Device.storage.Commit();
    s_Current = nullptr;
}

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    m_State->scenes[std::move(name)] = std::move(builder);
}

void Engine::LoadScene(std::string name) {
    // A second call before the next step replaces the first.
    m_State->pendingScene = std::move(name);
}
const std::string& Engine::SceneName() const {
    return m_State->sceneName;
}
SceneObject* Engine::Root() const {
    return m_State->root;
}
SceneObject* Engine::PersistentRoot() const {
    return m_State->persistentRoot;
}
bool Engine::IsUnloading() const {
    return m_State->isUnloading;
}

void Engine::Post(const InputEvent& event) {
    m_State->events.push_back(event);
}
bool Engine::WasKeyPressed(Key key) const {
    return m_State->pressedKeys[static_cast<size_t>(key)];
}
bool Engine::IsKeyHeld(Key key) const {
    return m_State->heldKeys[static_cast<size_t>(key)];
}
const std::string& Engine::TypedText() const {
    return m_State->typedText;
}
SceneObject* Engine::Pick(Vec2 screenPoint) const {
    return Picker::Pick(*m_State->world, screenPoint);
}

const DrawList& Engine::BuildDrawList() {
    return m_State->drawer.Draw(*m_State->world);
}

Scheduler& Engine::Routines() {
    return m_State->routines;
}
TweenRunner& Engine::Tweens() {
    return m_State->tweens;
}

void Engine::Step() {
    State& state = *m_State;
    if (state.pendingScene) LoadPendingScene();

    ++Time::s_Frame;
    Time::s_DeltaTime = Time::kStep * Time::s_Scale;
    Time::s_Now += Time::s_DeltaTime;

    DispatchInput();
    RunStarts();
    // At time scale 0 the fixed part is skipped, while Update and LateUpdate still run.
    if (Time::s_DeltaTime > 0) {
        state.lists[Component::kFixedUpdate].Run([](Component* component) { component->FixedUpdate(); });
        state.routines.Resume(RoutinePhase::PhysicsStep);
        RunStarts();
    }
    state.lists[Component::kUpdate].Run([](Component* component) { component->Update(); });
    state.routines.Resume(RoutinePhase::Update);
    // After Update, so LateUpdate sees the values the tweens have written in this step.
    state.tweens.Advance(Time::s_DeltaTime);
    RunStarts();
    state.lists[Component::kLateUpdate].Run([](Component* component) { component->LateUpdate(); });
    state.routines.Resume(RoutinePhase::EndOfFrame);

    DestroyDoomed();
    state.routines.Sweep();
    state.tweens.Sweep();
    m_Device.storage.Commit();
}

void Engine::LoadPendingScene() {
    State& state = *m_State;
    // The request is taken out first, so a LoadScene made while the old scene is torn down or the
    // new one built waits for the next step.
    const std::string name = *std::exchange(state.pendingScene, std::nullopt);
    const auto scene = state.scenes.find(name);
    if (scene == state.scenes.end()) return MissingAssets::Report("scene", name);

    // Emptied before the unloading, so that no entry is left for an object that the new scene may
    // reuse.
    DestroyDoomed();
    state.isUnloading = true;
    DestroyTrees({state.root});
    state.isUnloading = false;

    Time::s_Scale = 1;
    state.sceneName = name;
    state.root = state.world->CreateChild(name);
    state.root->Build(scene->second);
}

void Engine::DispatchInput() {
    State& state = *m_State;
    state.pressedKeys.reset();
    state.typedText.clear();

    for (size_t i = 0; i < state.events.size(); ++i) {
        // A copy, and a loop by index, because a handler may post another event and make the
        // vector reallocate.
        const InputEvent event = state.events[i];
        const auto key = static_cast<size_t>(event.key);
        switch (event.kind) {
            case InputEvent::Kind::KeyDown: state.pressedKeys[key] = state.heldKeys[key] = true; break;
            case InputEvent::Kind::KeyUp: state.heldKeys[key] = false; break;
            case InputEvent::Kind::Character: state.typedText += event.character; break;
            case InputEvent::Kind::ToBackground:
            case InputEvent::Kind::ToForeground: {
                state.picker.CancelPress();
                // A key let go in the background may send no release, so none counts as held
                // across the switch.
                state.heldKeys.reset();
                for (Component* component : state.world->GetComponentsInChildren<Component>()) {
                    // Checked at each turn, since an earlier handler may have disabled this one.
                    if (component->IsLive())
                        component->OnApplicationPause(event.kind == InputEvent::Kind::ToBackground);
                }
                break;
            }
            default: state.picker.Handle(*state.world, event);
        }
    }
    state.events.clear();
}

void Engine::RunStarts() {
    UpdateList& unstarted = m_State->lists[Component::kStart];
    // A Start may make further components live, so this repeats until none is waiting.
    while (!unstarted.IsEmpty()) {
        unstarted.Run([&unstarted](Component* component) {
            // Taken off before the call and no longer wanted, so being disabled and enabled again
            // can't bring a second Start.
            unstarted.Remove(component);
            component->m_Wants[Component::kStart] = false;
            component->Start();
        });
    }
}

void Engine::SetListed(Component* component, bool listed) {
    for (int hook = 0; hook < Component::kHookCount; ++hook) {
        if (!component->m_Wants[hook]) continue;
        if (listed) {
            m_State->lists[hook].Add(component);
        } else {
            m_State->lists[hook].Remove(component);
        }
    }
}

SceneObject* Engine::NewObject() {
    if (m_State->freeObjects.empty()) return &m_State->objects.emplace_back();
    SceneObject* object = m_State->freeObjects.back();
    m_State->freeObjects.pop_back();
    return object;
}

void Engine::Doom(SceneObject* object) {
    if (!m_State->isUnloading) m_State->doomed.push_back(object);
}

void Engine::DestroyDoomed() {
    // An OnDestroy may doom more objects, so this goes on until the list stays empty.
    while (!m_State->doomed.empty()) {
        std::vector<SceneObject*> roots = std::exchange(m_State->doomed, {});
        // One that was destroyed with an ancestor meanwhile is no longer marked.
        std::erase_if(roots, [](const SceneObject* object) { return !object->m_IsDoomed; });
        // When a parent and its child are both doomed, this parts them, so the walk in
        // DestroyTrees meets the child once and doesn't free it twice.
        for (SceneObject* root : roots) root->Detach();
        DestroyTrees(roots);
    }
}

void Engine::DestroyTrees(const std::vector<SceneObject*>& roots) {
    for (SceneObject* root : roots) root->SetActive(false);

    std::vector<Component*> components;
    for (const SceneObject* root : roots) root->ListComponents(components);
    for (Component* component : components) {
        if (component->m_IsAwake) component->OnDestroy();
    }

    std::vector<SceneObject*> objects = roots;
    for (size_t i = 0; i < objects.size(); ++i) {
        objects[i]->KillTweens();
        objects.insert(objects.end(), objects[i]->m_Children.begin(), objects[i]->m_Children.end());
    }
    // Callbacks of the killed tweens are freed here, while the objects they may refer to still
    // exist.
    m_State->tweens.Sweep();

    for (SceneObject* root : roots) root->Detach();
    for (SceneObject* object : objects) {
        const uint32_t useCount = object->m_UseCount;
        const uint32_t generation = object->m_Generation;
        // Rebuilt at the same address with both counts raised, so old references can tell: a
        // nested tween that noted use count 7 finds 8 and leaves the target alone.
        std::destroy_at(object);
        std::construct_at(object);
        object->m_UseCount = useCount + 1;
        object->m_Generation = generation + 1;
        m_State->freeObjects.push_back(object);
    }
}
