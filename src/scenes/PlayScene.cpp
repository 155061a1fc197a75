/*
 * Registers the logo and play scenes with the engine and builds their object trees when a
 * registered builder is called. The play scene goes up in order: managers, then the field, then
 * the interface with its screens, windows and loading overlay. The GameManager made in the first
 * step is the hub that later steps fill in with the two cameras and the three screens. PlayOptions
 * decide which optional parts are built and where the stage text comes from.
 */
#include "data/TableDataManager.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/UIRoot.h"
#include "frame/GameManager.h"
#include "frame/ObjectPool.h"
#include "frame/SoundManager.h"
#include "frame/Splash.h"
#include "frame/TimeManager.h"
#include "scenes/CheatPanel.h"
#include "scenes/EffectTemplates.h"
#include "scenes/FieldScene.h"
#include "scenes/GameScreen.h"
#include "scenes/PanelTemplates.h"
#include "scenes/PieceTemplates.h"
#include "scenes/Scenes.h"
#include "scenes/ServiceScene.h"
#include "scenes/TitleScreen.h"
#include "scenes/TutorialScene.h"
#include "scenes/WindowTemplates.h"
#include "scenes/WorldMapScreen.h"
#include "services/ServiceClients.h"
#include "ui/widgets/ScreenFit.h"

namespace {

/// In front of the field, so that the interface takes presses first.
constexpr float kInterfaceZ = -20;

// Returns the inner "Root" node and not the node with the camera, so that callers hang their
// widgets below the UIRoot.
SceneObject* BuildInterfaceRoot(SceneObject& root) {
    SceneObject* interface = root.CreateChild("Interface", {0, 0, kInterfaceZ});
    interface->AddComponent<Camera>();
    SceneObject* uiRoot = interface->CreateChild("Root");
    uiRoot->AddComponent<UIRoot>();
    uiRoot->AddComponent<FitController>()->m_ListPPI_Ratio = {{9, 16}, {3, 4}};
    return uiRoot;
}

GameManager* BuildFrame(SceneObject& managers, const PlayOptions& options) {
    const Settings& settings = Settings::Current();
    auto* game = managers.CreateChild("GameManager")->AddComponent<GameManager>();
    game->isPlayFromEditor = options.isPlayFromEditor;
    game->m_StartStage = options.startStage;
    game->m_SceneAfterStage = options.sceneAfterStage;
    game->isCheatMode = settings.game.isCheatMode;
    game->isUseButterFly = settings.game.isUseButterFly;

    // The source is static and would outlive this scene. The hook on the next line puts an empty
    // one back when the manager goes, so that a later scene does not inherit this stage.
    DataManager::SetStageSource(options.stageSource);
    game->AtDestruction([] { DataManager::SetStageSource({}); });

    managers.CreateChild("SoundManager")->AddComponent<SoundManager>()->m_soundList =
        CurrentDevice().resources.List("Sound");
    managers.CreateChild("TableDataManager")->AddComponent<TableDataManager>()->m_zipCode =
        settings.resources.tablePassword;
    managers.CreateChild("ObjectPool")->AddComponent<ObjectPool>();
    // This manager hangs under the persistent root and so outlasts the scene. Without the check,
    // building the play scene a second time would add another one.
    if (!TimeManager::instance) {
        Engine::Current().PersistentRoot()->CreateChild("TimeManager")->AddComponent<TimeManager>();
    }
    return game;
}

void BuildPlayScene(SceneObject& root, const ServiceClients& clients, const PlayOptions& options) {
    if (options.isPlayFromEditor)
        CurrentDevice().display.Confine(Vec2(UIRoot::kReferenceWidth, UIRoot::kReferenceHeight));
    SceneObject& managers = *root.CreateChild("Managers");
    GameManager* game = BuildFrame(managers, options);
    BuildServices(managers, clients);
    BuildEffectManager(managers);
    BuildItemManager(managers);
    BuildAbilityManager(managers);
    BuildPanelManager(managers);

    SceneObject& field = *root.CreateChild("Field");
    game->m_matchCamera = field.AddComponent<Camera>();
    BuildField(&field, &managers);

    SceneObject& uiRoot = *BuildInterfaceRoot(root);
    // The camera sits on the parent of the node that BuildInterfaceRoot returns, hence the search
    // upwards.
    game->m_uICamera = uiRoot.GetComponentInParent<Camera>();
    // Built before the title screen, which takes the panel as an argument. The pointer is null
    // when no consent is to be asked.
    Agreement* consent = options.askConsent ? BuildConsentPanel(uiRoot) : nullptr;
    // The entries of a braced list are evaluated from left to right, so the screens are also
    // created in this order.
    game->m_uiRootInfo = {BuildTitleScreen(uiRoot, consent), BuildWorldMap(uiRoot), BuildGameScreen(uiRoot)};
    for (UI_Base* screen : game->m_uiRootInfo) screen->Object()->SetActive(false);
    if (options.useTutorial) BuildTutorial(uiRoot);
    if (game->isCheatMode) BuildCheatPanel(uiRoot);
    BuildWindows(uiRoot);
    BuildLoadingOverlay(uiRoot);
}

void BuildLogoScene(SceneObject& root) {
    root.AddComponent<Splash>(kPlayScene);
    BuildLogo(*BuildInterfaceRoot(root));
}

}  // namespace

// The record is turned into text once, at this call, so later changes to it have no effect. The
// stage number is ignored: asking for stage 1 or stage 50 gives the same text.
DataManager::StageSource StageFromRecord(const Stage& record) {
    return [text = DataManager::Serialize(record)](int) { return text; };
}

// Reads the file again at each call, so an edited file is picked up the next time the source is
// asked. The stage number is ignored here too.
DataManager::StageSource StageFromFile(std::string path) {
    return [path = std::move(path)](int) { return JFileMgr::File_Read_String(path); };
}

void RegisterScenes(Engine& engine, const Settings& settings, const ServiceClients& clients,
                    PlayOptions options) {
    Settings::SetCurrent(settings);
    engine.RegisterScene(kLogoScene, BuildLogoScene);
    // The closure owns copies of the clients and the options, because it can run long after this
    // function has returned. It only reads them, so it can build the scene more than once.
    engine.RegisterScene(kPlayScene, [clients, options = std::move(options)](SceneObject& root) {
        BuildPlayScene(root, clients, options);
    });
}
