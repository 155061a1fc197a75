/*
 * Plays the ad, game and analytics services in memory: calls are recorded in public lists and
 * counters, and answers are put off through AnswerLater. An ad is a slot owned by the handle that
 * the game holds, with a weak entry per format, so IsShowing, EarnReward and Close find a slot
 * only while its handle lives. Load fills the slot, Show marks it, and Finish rewards and closes
 * it. Several answers read the service's switches when they run, so the service must outlive them.
 */
#include "headless/ScriptedServices.h"

#include <fmt/format.h>

#include "services/AnswerLater.h"

class ScriptedAds::Handle final : public Advertisement {
public:
    Handle(ScriptedAds& client, AdFormat format, std::shared_ptr<Slot> slot)
        : m_Client(client), m_Format(format), m_Slot(std::move(slot)) {}

    bool CanShow() const override { return m_Slot->isLoaded; }

    void Show() override {
        // Showing an ad that is already up changes nothing, so m_Shown gains one entry per showing
        // and not per call.
        if (std::exchange(m_Slot->isShowing, true)) return;
        m_Client.m_Shown.push_back(m_Format);
        // A banner stays loaded, so it can be hidden and shown again, and it reports no payment.
        if (m_Format == AdFormat::TopBanner || m_Format == AdFormat::BottomBanner) return;

        m_Slot->isLoaded = false;
        // The slot is held weakly: if the game drops the handle before the answer comes, neither
        // the payment nor the automatic ending happens.
        AnswerLater([&client = m_Client, shown = std::weak_ptr(m_Slot)] {
            const auto slot = shown.lock();
            if (!slot) return;
            slot->listener.onPaid(client.impressionValue);
            if (client.autoEnding) client.Finish(*client.autoEnding);
        });
    }

    void Hide() override { m_Slot->isShowing = false; }

    float HeightInPixels() const override {
        return m_Format == AdFormat::TopBanner ? m_Client.topBannerPixels : m_Client.bottomBannerPixels;
    }

private:
    ScriptedAds& m_Client;
    AdFormat m_Format;
    std::shared_ptr<Slot> m_Slot;
};

void ScriptedAds::Initialize(Options wanted, std::function<void(const std::vector<Adapter>&)> done) {
    options = wanted;
    AnswerLater([this, done] { done({{"Scripted", isServing}}); });
}

std::unique_ptr<Advertisement> ScriptedAds::Load(AdFormat format, const std::string&, AdListener listener) {
    const auto slot = std::make_shared<Slot>(Slot{std::move(listener)});
    // A newer load of the same format takes over the entry. The earlier slot lives on with its
    // handle, but IsShowing and Close no longer find it.
    m_Slots[format] = slot;
    AnswerLater([this, loading = std::weak_ptr(slot)] {
        const auto loaded = loading.lock();
        if (!loaded) return;
        // Read when the answer is due, so a test can still change isServing after the call to
        // Load.
        if (!isServing) return loaded->listener.onFailed("no fill");
        loaded->isLoaded = true;
        loaded->listener.onLoaded();
    });
    return std::make_unique<Handle>(*this, format, slot);
}

bool ScriptedAds::IsShowing(AdFormat format) const {
    const auto found = m_Slots.find(format);
    const auto slot = found == m_Slots.end() ? nullptr : found->second.lock();
    return slot && slot->isShowing;
}

int ScriptedAds::TimesShown(AdFormat format) const {
    return static_cast<int>(std::ranges::count(m_Shown, format));
}

void ScriptedAds::EarnReward() {
    if (IsShowing(AdFormat::Rewarded)) m_Slots[AdFormat::Rewarded].lock()->listener.onReward();
}

void ScriptedAds::Close() {
    for (const AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial}) {
        if (!IsShowing(format)) continue;
        const auto slot = m_Slots[format].lock();
        // Cleared before the listener runs, so a listener that asks IsShowing finds the ad gone.
        // One call closes one ad, the rewarded one first.
        slot->isShowing = false;
        return slot->listener.onClosed();
    }
}

void ScriptedAds::Finish(Ending ending) {
    // The reward must come first, because EarnReward does nothing once the ad is closed. For an
    // interstitial it does nothing either way.
    if (ending == Ending::Rewarded) EarnReward();
    Close();
}

void ScriptedGameServices::Authenticate(Done done) {
    ++signIns;
    // The sign-in state changes with the answer and not with the call. A refused attempt also ends
    // an earlier sign-in.
    AnswerLater([this, done] { done(isAuthenticated = acceptsSignIn); });
}

void ScriptedGameServices::ReportScore(const std::string& leaderboard, int64_t score, Done done) {
    scores.emplace_back(leaderboard, score);
    AnswerLater([this, done] { done(isAuthenticated); });
}

void ScriptedGameServices::ReportProgress(const std::string& achievement, double, Done done) {
    achievements.push_back(achievement);
    // Acceptance is settled at the call, so a sign-in that completes before the answer comes too
    // late for it.
    AnswerLater([done, accepted = isAuthenticated && !achievement.empty()] { done(accepted); });
}

void ScriptedGameServices::OpenSavedGame(const std::string&, Done done) {
    AnswerLater([this, done] { done(!failsToOpen); });
}

void ScriptedGameServices::ReadSavedGame(const std::string& name,
                                         std::function<void(std::optional<std::string>)> done) {
    // A name that was never committed reads as default data, not as nothing, and the lookup adds
    // an entry for it to savedGames.
    AnswerLater(
        [this, name, done] { done(failsToRead ? std::nullopt : std::optional(savedGames[name].data)); });
}

void ScriptedGameServices::CommitSavedGame(const std::string& name, SavedGame game, Done done) {
    // The new save is in place before the answer comes. On a failure the earlier one stays.
    if (!failsToCommit) savedGames[name] = std::move(game);
    AnswerLater([done, committed = !failsToCommit] { done(committed); });
}

void ScriptedAnalytics::CheckDependencies(std::function<void(std::optional<std::string>)> done) {
    AnswerLater([this, done] { done(problem); });
}

void ScriptedAnalytics::LogEvent(const std::string& name, const std::string& parameter,
                                 const std::string& value) {
    events.push_back(fmt::format("{} {}={}", name, parameter, value));
}

void ScriptedAnalytics::RecordAdRevenue(const std::string& source, double amount,
                                        const std::string& currency) {
    revenue.push_back(fmt::format("{} {} {}", source, amount, currency));
}
