#pragma once

#include "data/TableDataManager.h"
#include "support/AppSession.h"

struct VisitOptions {
    /// The stages that the player has cleared.
    int cleared = 0;
    /// Above 0, the visit begins in this stage, ready for the first move; otherwise on the world map.
    int stage = 0;
    bool hasVideos = true;
    bool hasNetworkTime = false;
    bool isCheatMode = false;
    ScreenShape shape;
};

/// How a rewarded video goes.
enum class Video { Watched, WatchedInBackground, CutShort };

/// A player in the real play scene, who finds controls by their names and presses them on the screen.
class Visit : public AppSession {
public:
    explicit Visit(const VisitOptions& visit = {});

    /// Ends the program as it is, and starts it again.
    void Relaunch();
    /// Starts a stage and waits for its first move.
    void EnterStage(int stage);

    /// Opens a window and lets it settle.
    template <class T = BaseWindow>
    T* Open(WindowIds id) {
        T* window = WindowManager::instance->Open<T>(id);
        Settle();
        return window;
    }
    /// Longer than any window's motion or count-up.
    void Settle() { StepSeconds(2); }

    /// The shown object of that name in the top window, or in the whole scene when no window is open.
    static SceneObject* Shown(std::string_view name);
    /// Whether a label in that place shows this text.
    static bool Says(std::string_view text);
    /// Taps the control that often in quick succession, and lets the game settle.
    void Tap(std::string_view name, int times = 1);
    void Back(int times = 1);

    bool IsVideoShowing() const { return services.ads.IsShowing(AdFormat::Rewarded); }
    void EndVideo(Video video = Video::Watched);
    /// Lets the advertising load its next video, from now on.
    void ServeVideos();
    int CountEvents(std::string_view event) const;
};

inline TableDataManager& Tables() {
    return *TableDataManager::Instance;
}
