/*
 * Runs sign-in and the cloud copy of the progress as chains of delayed answers from the client.
 * OpenSavedGame is the entry for both saving and loading: it signs the player in first if needed,
 * opens the document, and goes on to Save or Load. What should follow a sign-in is kept in member
 * flags that OnSignIn takes up. Once the loading display is up, each outcome reported goes through
 * Finish, which takes it down and shows a notice.
 */
#include "services/GPGS_Manager.h"

#include <fmt/chrono.h>

#include "data/DataManager.h"
#include "data/Debug.h"
#include "data/TableDataManager.h"
#include "engine/scene/Engine.h"
#include "frame/GameManager.h"
#include "services/AdManager.h"
#include "services/ServiceClients.h"
#include "ui/StageItemManager.h"
#include "ui/UI_WorldMap.h"
#include "windows/WindowManager.h"

namespace {

struct Outcome {
    TextId text;
    /// Tells the support where it failed.
    const char* code = "";
};
// The codes tell a document that could not be opened from one that could not be written or read.
// Success has an empty code, so its notice is the plain text.
constexpr Outcome kSaved{TextId::SaveDone}, kNotOpenedToSave{TextId::SaveFailed, "1011"},
    kNotWritten{TextId::SaveFailed, "1012"};
constexpr Outcome kLoaded{TextId::LoadDone}, kNotOpenedToLoad{TextId::LoadFailed, "1021"},
    kNotRead{TextId::LoadFailed, "1022"};

void Finish(const Outcome& outcome) {
    Loading::Instance->SetShow(false);
    WindowManager::instance->ShowNotice(Localize(outcome.text) + outcome.code);
}

/// A service may answer after the scene that asked is gone.
template <class Callback>
auto WhileAlive(Component* owner, Callback callback) {
    // The test is made when the answer arrives, not when the request is sent: the callbacks
    // capture `this`, which would dangle once the component is destroyed.
    return [lifetime = owner->Lifetime(), callback](auto answer) {
        if (!lifetime.expired()) callback(std::move(answer));
    };
}

GameServicesClient::SavedGame Describe(std::string data) {
    using namespace std::chrono;
    const std::tm local = fmt::localtime(system_clock::to_time_t(CurrentDevice().clock.Now()));
    return {.data = std::move(data),
            .playedTime = hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec),
            .description = fmt::format("Saved game at {:%Y-%m-%d %H:%M:%S}", local)};
}

}  // namespace

void GPGS_Manager::Start() {
    Progress().LoginChk = IsAuthenticated();
}

bool GPGS_Manager::IsAuthenticated() const {
    return m_Client && m_Client->IsAuthenticated();
}

void GPGS_Manager::LoginGPGS() {
    // The sign-in under way will also serve the flags and the save or load noted since it began,
    // so no second request is sent.
    if (m_IsSigningIn) return;
    // After the game's own sign-out the platform still knows the player, and there is nothing to ask it.
    if (!m_Client || IsAuthenticated()) return OnSignIn(IsAuthenticated());
    m_IsSigningIn = true;
    m_Client->Authenticate(WhileAlive(this, [this](bool succeeded) { OnSignIn(succeeded); }));
}

void GPGS_Manager::OnSignIn(bool succeeded) {
    m_IsSigningIn = false;
    bLogin = succeeded;
    // All three wishes are cleared before success is checked, so a failed sign-in does not leave
    // one behind for a later sign-in to carry out.
    const bool wantsAchievements = std::exchange(IsAchivementOpen, false);
    const bool wantsLeaderboards = std::exchange(IsLeadBoardOpen, false);
    const SaveGameType waiting = std::exchange(m_SaveGameChk, SaveGameType::None);
    if (!succeeded) return;

    Progress().Set(&GameData::LoginChk, true);
    if (wantsAchievements || wantsLeaderboards) {
        WindowManager::instance->Open(WindowIds::game_center_window);
        // If both screens were asked for, the achievements are shown and the leaderboards are not.
        wantsAchievements ? ShowAchievementsUI() : ShowLeaderboardUI();
    }
    if (waiting != SaveGameType::None) OpenSavedGame(kSavedGameName, waiting);
}

void GPGS_Manager::ShowAchievementsUI() {
    if (m_Client) m_Client->ShowAchievements();
}

void GPGS_Manager::ShowLeaderboardUI() {
    if (m_Client) m_Client->ShowLeaderboards();
}

void GPGS_Manager::ReportScore(const std::string& leaderboardId, int64_t value) {
    if (!m_Client) return;
    // The id is copied into the callback because the caller's string may be gone when the answer
    // comes.
    m_Client->ReportScore(leaderboardId, value, [leaderboardId](bool succeeded) {
        Util::Debug::Log((succeeded ? "ReportScore Success : " : "ReportScore Fail : ") + leaderboardId);
    });
}

void GPGS_Manager::ReportProgress(const std::string& achievementId, double progress) {
    if (!m_Client) return;
    m_Client->ReportProgress(achievementId, progress, [](bool succeeded) {
        Util::Debug::Log(succeeded ? "AchieveProgress Success" : "AchieveProgress Fail");
    });
}

void GPGS_Manager::OpenSavedGame(const std::string& filename, SaveGameType type, bool signIn,
                                 LoadingType loading) {
    // With `signIn` the request is parked and taken up again by OnSignIn. Without it the call ends
    // silently, with neither loading display nor notice.
    if (!IsAuthenticated()) {
        if (!signIn) return;
        m_SaveGameChk = type;
        return LoginGPGS();
    }

    Loading::Instance->SetShow(true, loading);
    // `filename` is captured by value, since the reference parameter is no longer valid when the
    // document has been opened.
    const auto onOpened = [this, filename, isSave = type == SaveGameType::Save](bool opened) {
        if (!opened) return Finish(isSave ? kNotOpenedToSave : kNotOpenedToLoad);
        if (isSave) return Save(filename);
        m_Client->ReadSavedGame(filename, WhileAlive(this, [this](const auto& document) { Load(document); }));
    };
    m_Client->OpenSavedGame(filename, WhileAlive(this, onOpened));
}

void GPGS_Manager::Save(const std::string& filename) {
    // This has to come before Serialize, so that the document holds the progress as this call
    // leaves it.
    Progress().LoadData_PlayerPrefs(true);
    m_Client->CommitSavedGame(filename, Describe(DataManager::Serialize(Progress())),
                              WhileAlive(this, [](bool written) { Finish(written ? kSaved : kNotWritten); }));
}

void GPGS_Manager::Load(const std::optional<std::string>& document) {
    auto record = document ? DataManager::Deserialize<GameData>(*document) : std::nullopt;
    // A failed read and a document that cannot be parsed end the same way, before anything is
    // replaced, so the player's current progress stays as it was.
    if (!record) return Finish(kNotRead);

    // Being signed in belongs to this device, not to the progress.
    record->LoginChk = Progress().LoginChk;
    // The new progress is in place and stored before the steps below, because the banners, the
    // stages and the map are to follow the loaded record and not the one it replaces.
    Progress() = std::move(*record);
    Progress().SaveData_PlayerPrefs(false);
    SecurityPlayerPrefs::Save();

    if (Progress().AdsFreeChk) AdManager::instance->BannerDestory();
    StageItemManager::Instance->Init(true);
    UI_WorldMap::Instance->MyDataSetting();
    Finish(kLoaded);
}
