#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "services/ServiceClients.h"

/// The local stand-in for a game-services platform. It keeps one player's sign-in, best scores and
/// achievements in profile.json, and the saved games under saves/, in a folder of its own.
class LocalGameServices final : public GameServicesClient {
public:
    explicit LocalGameServices(std::filesystem::path folder);

    bool IsAuthenticated() const override { return m_IsSignedIn; }
    void Authenticate(Done done) override;

    void ShowAchievements() override;
    void ShowLeaderboards() override;
    void ReportScore(const std::string& leaderboard, int64_t score, Done done) override;
    void ReportProgress(const std::string& achievement, double percent, Done done) override;

    void OpenSavedGame(const std::string& name, Done done) override;
    void ReadSavedGame(const std::string& name,
                       std::function<void(std::optional<std::string>)> done) override;
    void CommitSavedGame(const std::string& name, SavedGame game, Done done) override;

private:
    bool StoreProfile() const;
    bool MayOpen(const std::string& name) const;
    std::string PathOfSave(const std::string& name, std::string_view extension) const;

    std::filesystem::path m_Folder;
    bool m_IsSignedIn = false;
    std::map<std::string, int64_t> m_BestScores;
    std::set<std::string> m_Achievements;
};
