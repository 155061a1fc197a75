#pragma once

#include <optional>
#include <string>
#include <vector>

/// What config/settings.json holds, by the same names. The pass phrases and passwords are never logged.
struct Settings {
    struct Store {
        std::string keyPassPhrase, valuePassPhrase;
        /// Eight bytes.
        std::string saltHex;

        bool operator==(const Store&) const = default;
    } store;

    /// Both are the hexadecimal digits of UTF-16LE text.
    struct Passwords {
        std::string stagePassword, tablePassword;
    } resources;

    struct TimeServer {
        /// Empty: no query.
        std::string host;
        int port = 123;
    } clock;

    struct Game {
        bool isCheatMode = false;
        bool isUseButterFly = true;
    } game;

    struct Links {
        std::string storePage, moreGames, supportMail, privacyPolicy, termsOfService;
    } links;

    struct AdUnits {
        std::string topBanner, bottomBanner, interstitial, rewarded;
    } ads;

    struct Leaderboards {
        std::string bestScore, stage, stars;
    } leaderboards;

    /// Each list in the order of its thresholds in the achievement table.
    struct Achievements {
        std::vector<std::string> stages, stars, combos, scores;
    } achievements;

    /// Reads the files in turn, each overriding the members that it holds. Nothing, and one line saying why,
    /// when a file can't be read or the result can't be used.
    static std::optional<Settings> Load(const std::vector<std::string>& paths, std::string& error);

    /// The settings that this process runs with; RegisterScenes sets them.
    static const Settings& Current();
    static void SetCurrent(Settings settings);
};
