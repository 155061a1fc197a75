#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "frame/Loading.h"

class GameServicesClient;

/// Connects the game to the game services: sign-in, achievements, leaderboards and the cloud copy of the
/// progress.
class GPGS_Manager final : public Component {
public:
    enum class SaveGameType { None, Save, Load };

    /// The saved game that holds the progress.
    static constexpr const char* kSavedGameName = "rf_sd";

    static inline GPGS_Manager* Instance = nullptr;

    /// The screen to show once the next sign-in has succeeded.
    bool IsLeadBoardOpen = false;
    bool IsAchivementOpen = false;
    /// Signed in through LoginGPGS, and not signed out since.
    bool bLogin = false;

    /// Without a client every sign-in fails.
    explicit GPGS_Manager(GameServicesClient* client) : m_Client(client) {}

    /// Whether the platform knows the player; it goes on doing so after LogoutGPGS.
    bool IsAuthenticated() const;
    void LoginGPGS();
    void LogoutGPGS() { bLogin = false; }

    void ShowAchievementsUI();
    void ShowLeaderboardUI();
    void ReportScore(const std::string& leaderboardId, int64_t value);
    void ReportProgress(const std::string& achievementId, double progress);

    /// Saves or loads the progress, and tells the outcome in a notice. With `signIn`, a player who is signed
    /// out is signed in first.
    void OpenSavedGame(const std::string& filename, SaveGameType type, bool signIn = true,
                       LoadingType loading = LoadingType::Circle);

    void Awake() override { Publish(Instance); }
    void Start() override;

private:
    void OnSignIn(bool succeeded);
    void Save(const std::string& filename);
    void Load(const std::optional<std::string>& document);

    GameServicesClient* m_Client;
    /// The save or load that waits for the sign-in.
    SaveGameType m_SaveGameChk = SaveGameType::None;
    bool m_IsSigningIn = false;
};
