/*
 * Keeps the player's record in memory and writes the whole profile out again with each report.
 * Apart from Authenticate, which does its work when the answer falls due, a request is carried out
 * at once and only its result is held back for kAnswerSteps. Without a sign-in, reports and saved
 * games are answered with a failure or with nothing, and the two screens do not open.
 */
#include "desktop/standins/LocalGameServices.h"

#include <nlohmann/json.hpp>

#include "data/TextFiles.h"
#include "desktop/standins/RecordScreens.h"
#include "services/AnswerLater.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int kAnswerSteps = 20;
constexpr const char* kProfileFile = "profile.json";
constexpr size_t kLongestName = 100;

void Answer(const GameServicesClient::Done& done, bool succeeded) {
    AnswerLater([done, succeeded] { done(succeeded); }, kAnswerSteps);
}

// Text that is not valid UTF-8 gets replacement characters. By default dump would throw on it, and
// the save or profile would not be written.
bool Store(const std::string& path, const Json& document) {
    return JFileMgr::File_Create_String(path, document.dump(1, '\t', false, Json::error_handler_t::replace));
}

}  // namespace

LocalGameServices::LocalGameServices(std::filesystem::path folder) : m_Folder(std::move(folder)) {
    try {
        // A missing file reads as an empty object, which gives a new player no scores, no
        // achievements and no sign-in.
        const Json profile = Json::parse(JFileMgr::File_Read_String(m_Folder / kProfileFile).value_or("{}"));
        // Each value is stored before the next is read, and a value of the wrong type throws. If
        // the achievements are damaged, the best scores read before them are therefore kept.
        m_BestScores = profile.value("bestScores", m_BestScores);
        m_Achievements = profile.value("achievements", m_Achievements);
        m_IsSignedIn = profile.value("signedIn", false);
    } catch (const Json::exception&) {
        // A damaged profile keeps what could be read of it, and the player signs in again.
        m_IsSignedIn = false;
    }
}

bool LocalGameServices::StoreProfile() const {
    // The sign-in can be written as true because each caller is either signed in already or just
    // signing in.
    return Store(m_Folder / kProfileFile,
                 {{"signedIn", true}, {"bestScores", m_BestScores}, {"achievements", m_Achievements}});
}

void LocalGameServices::Authenticate(Done done) {
    // The sign-in counts only if the profile could be written, and IsAuthenticated does not change
    // until the answer. This object must still exist by then.
    AnswerLater([this, done] { done(m_IsSignedIn = StoreProfile()); }, kAnswerSteps);
}

void LocalGameServices::ShowAchievements() {
    if (m_IsSignedIn) OpenAchievementScreen(m_Achievements);
}

void LocalGameServices::ShowLeaderboards() {
    if (m_IsSignedIn) OpenLeaderboardScreen(m_BestScores);
}

void LocalGameServices::ReportScore(const std::string& leaderboard, int64_t score, Done done) {
    if (!m_IsSignedIn || leaderboard.empty()) return Answer(done, false);
    // A first score is inserted as it is, even a negative one; after that only a higher one
    // counts. With a best of 900, a report of 700 leaves 900 and one of 1200 replaces it.
    int64_t& best = m_BestScores.try_emplace(leaderboard, score).first->second;
    best = std::max(best, score);
    // If the write fails the answer is false, but the score stays in memory and goes out with the
    // next profile that can be written.
    Answer(done, StoreProfile());
}

void LocalGameServices::ReportProgress(const std::string& achievement, double percent, Done done) {
    if (!m_IsSignedIn || achievement.empty()) return Answer(done, false);
    // Partial progress is not kept: 50 percent changes nothing, yet is answered as a success if
    // the profile can be written.
    if (percent >= 100) m_Achievements.insert(achievement);
    Answer(done, StoreProfile());
}

/// The name becomes a file's, so it may hold nothing that could lead out of the folder.
bool LocalGameServices::MayOpen(const std::string& name) const {
    // The character is taken as unsigned because isalnum is undefined for negative values. The
    // limit of 0x80 keeps out letters that a locale might add.
    const auto isPlain = [](unsigned char c) {
        return (c < 0x80 && std::isalnum(c) != 0) || c == '_' || c == '-';
    };
    return m_IsSignedIn && !name.empty() && name.size() <= kLongestName && std::ranges::all_of(name, isPlain);
}

std::string LocalGameServices::PathOfSave(const std::string& name, std::string_view extension) const {
    // The extension is joined without a separator: slot1 becomes saves/slot1.json or
    // saves/slot1.about.json. As MayOpen allows no dot in a name, no save can take the path of
    // another's description.
    return (m_Folder / "saves" / name).concat(extension);
}

void LocalGameServices::OpenSavedGame(const std::string& name, Done done) {
    // Opening touches no file, so it also succeeds for a save that does not exist yet.
    Answer(done, MayOpen(name));
}

void LocalGameServices::ReadSavedGame(const std::string& name,
                                      std::function<void(std::optional<std::string>)> done) {
    // The file is read now and not when the answer is due, so a commit made in between does not
    // show in it.
    const auto data = MayOpen(name) ? JFileMgr::File_Read_String(PathOfSave(name, ".json")) : std::nullopt;
    AnswerLater([done, data] { done(data); }, kAnswerSteps);
}

void LocalGameServices::CommitSavedGame(const std::string& name, SavedGame game, Done done) {
    const Json about = {{"playedMilliseconds", game.playedTime.count()}, {"description", game.description}};
    // The data last: a save that is reported as failed has left the old one as it was.
    Answer(done, MayOpen(name) && Store(PathOfSave(name, ".about.json"), about) &&
                     JFileMgr::File_Create_String(PathOfSave(name, ".json"), game.data));
}
