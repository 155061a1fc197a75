/*
 * Checks the encrypted store, the player's progress kept in it, the cloud document that carries
 * progress elsewhere, and the layered settings. Prefs calls end up in test.device.storage.values,
 * under hashed names and as encrypted text, which the tests can inspect or overwrite. Progress
 * tests change one GameData and read another through Loaded, so a value counts only if it really
 * reached the store.
 */
#include <fmt/format.h>

#include "data/DataFixture.h"
#include "data/GameData.h"

namespace Prefs = SecurityPlayerPrefs;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

using Store = DataFixture;
using StoredProgress = DataFixture;
using SettingsFile = DataFixture;

GameData Loaded() {
    GameData data;
    data.LoadData_PlayerPrefs(false);
    return data;
}

// Repeats the store's scheme with openssl alone, so a change of derivation, cipher or layout that
// would make existing data unreadable fails here.
TEST_F(Store, TheOpensslCommandFindsAndDecryptsAValue) {
    Prefs::SetInt("MyGold", 250);
    const auto derive = [&](const std::string& phrase, int size) {
        return fmt::format(
            "openssl kdf -keylen {} -kdfopt digest:SHA1 -kdfopt iter:1000 -kdfopt pass:{} "
            "-kdfopt hexsalt:{} -binary PBKDF2",
            size, phrase, settings.store.saltHex);
    };
    const auto md5 = [](const std::string& text) {
        // The -r form prints the digest first, so the leading 32 characters are the hash; printf
        // adds no newline that would change it.
        return RunShell("printf %s " + text + " | openssl md5 -r").value().substr(0, 32);
    };
    const std::string nameSalt =
        RunShell(derive(settings.store.keyPassPhrase, 16) + " | openssl base64 -A").value();
    // The derived bytes are binary, so they pass through od as hex; -v keeps it from shortening
    // repeated lines.
    const std::string secret =
        RunShell(derive(settings.store.valuePassPhrase, 48) + " | od -An -v -tx1 | tr -d ' \n'").value();

    const auto& values = test.device.storage.values;
    ASSERT_THAT(values, ElementsAre(testing::Key(md5("MyGold" + nameSalt))));
    // Of the 48 derived bytes, the first 32 (64 hex digits) are the key and the last 16 the
    // initialisation vector. The plain text is the value followed by its own MD5.
    EXPECT_EQ(RunShell(fmt::format("printf %s {} | openssl enc -d -aes-256-cbc -a -A -K {} -iv {}",
                                   values.begin()->second, secret.substr(0, 64), secret.substr(64))),
              "250" + md5("250"));
}

TEST_F(Store, AValueEditedOutsideTheGameReadsAsTheDefault) {
    Prefs::SetInt("MyGold", 250);
    // A reference into the map, so each assignment below replaces the stored text itself.
    std::string& stored = test.device.storage.values.begin()->second;
    const std::string sound = stored;
    std::vector<std::string> edits = {"",
                                      "=",
                                      "====",
                                      "not base64!",
                                      sound.substr(4),
                                      Prefs::Encrypt("999"),
                                      Prefs::Encrypt("999" + Prefs::MakeHash("250"))};
    // Changes one character at a time, with B standing in where the character is already A, so
    // every edit differs from the original.
    for (size_t i = 0; i < sound.size(); ++i) edits.emplace_back(sound)[i] = sound[i] == 'A' ? 'B' : 'A';
    for (const std::string& edit : edits) {
        stored = edit;
        EXPECT_EQ(Prefs::GetInt("MyGold", -7), -7) << edit;
    }
    stored = sound;
    EXPECT_EQ(Prefs::GetInt("MyGold", -7), 250);
}

TEST_F(Store, TextOfAnotherTypeReadsAsTheDefault) {
    // In turn: nothing, a number with a letter after it, one too large for 32 bits, and a word.
    for (const char* text : {"", "12x", "99999999999", "True"}) {
        Prefs::SetString("key", text);
        EXPECT_EQ(Prefs::GetInt("key", 5), 5) << text;
    }
    Prefs::SetString("key", "tRUE");
    EXPECT_TRUE(Prefs::GetBool("key", false));
    Prefs::SetBool("key", false);
    EXPECT_EQ(Prefs::GetString("key", ""), "False");
    EXPECT_FALSE(Prefs::GetBool("key", true));
    // An empty text can't be told from a missing one: both read as the default.
    Prefs::SetString("key", "");
    EXPECT_EQ(Prefs::GetString("key", "absent"), "absent");
}

TEST_F(Store, OtherPassPhrasesCannotReadIt) {
    Prefs::SetInt("MyGold", 250);
    Settings other = settings;
    // Only the value's phrase changes. The entry is still found under its name, and it is the
    // decryption that fails.
    other.store.valuePassPhrase += "x";
    Settings::SetCurrent(other);
    EXPECT_EQ(Prefs::GetInt("MyGold", 0), 0);
}

TEST_F(StoredProgress, ANewPlayerGetsTwoOfEachBoosterOnce) {
    GameData first = Loaded();
    EXPECT_TRUE(first.GamePlayFirst && first.Bg_Snd && first.Effect_Snd);
    EXPECT_EQ(first.MyCollectStarIndex, 1);
    EXPECT_THAT(first.MyItemCnt, ElementsAre(2, 2, 2));

    first.Set(&GameData::GamePlayFirst, false);
    // Taking five from two stops at zero, as the second load shows.
    first.AddBooster(CashItem::Bomb, -5);
    first.SetCover(CashItem::Hammer, false);
    first.AddGold(100);
    // Spending more than there is takes nothing, so 100 less 30 leaves the 70 read back below.
    EXPECT_FALSE(first.SpendGold(101));
    EXPECT_TRUE(first.SpendGold(30));
    // LoginChk lasts only for the session: the next load finds it false.
    first.Set(&GameData::LoginChk, true);

    const GameData second = Loaded();
    EXPECT_THAT(second.MyItemCnt, ElementsAre(2, 0, 2));
    EXPECT_THAT(second.CashItemCover, ElementsAre(false, true, true));
    EXPECT_EQ(second.MyGold, 70);
    EXPECT_FALSE(second.LoginChk);
}

TEST_F(StoredProgress, StoredValuesAreBroughtIntoRange) {
    // One character per stage, from stage 1. Anything but 0 to 3 counts as no stars, here the x,
    // the 9 and the slash.
    Prefs::SetString("BestStartData", "3x9/2");
    for (const auto& [stored, read] : {std::pair(-4, 0), {300, 300}, {301, 300}}) {
        Prefs::SetInt("CurrentStage", stored);
        EXPECT_EQ(Loaded().CurrentStage, read);
    }
    EXPECT_EQ(Loaded().BestStars, (std::map<int, int>{{1, 3}, {2, 0}, {3, 0}, {4, 0}, {5, 2}}));
}

TEST_F(StoredProgress, BestStarsOnlyRiseAndCoverTheNewestStage) {
    GameData data = Loaded();
    data.CurrentStage = 9;
    GameData::SSD_Save(2, {.BestStartCnt = 1});
    data.SetBestStarCount(5, 3, false);
    data.SetBestStarCount(5, 2, false);
    // Digit 2 comes from the saved stage record and digit 5 from SetBestStarCount, where the later
    // 2 doesn't lower the 3. Stage 9 is current, and the text reaches one stage beyond it, hence
    // ten digits.
    EXPECT_EQ(Prefs::GetString("BestStartData", ""), "0100300000");
    EXPECT_FALSE(GameData::SSD_Load(3));
    // Counting a play works for a stage without a record and starts at one.
    EXPECT_EQ(GameData::SSD_TotalPlayCnt_Plus(3), 1);
    EXPECT_EQ(GameData::SSD_TotalPlayCnt_Plus(3), 2);
}

TEST_F(StoredProgress, ACloudDocumentCarriesTheProgressToAFreshStore) {
    GameData data = Loaded();
    data.Set(&GameData::GamePlayFirst, false);
    data.Set(&GameData::CurrentStage, 3);
    data.AddGold(1234);
    data.AddBooster(CashItem::Lightning, 5);
    for (int stage : {1, 2, 3}) GameData::SSD_Save(stage, {.BestScore = 500, .BestStartCnt = 4 - stage});
    data.LoadData_PlayerPrefs(true);
    const std::string document = DataManager::Serialize(data);

    // Emptying the store stands for a new device; everything after this must come from the
    // document.
    test.device.storage.values.clear();
    DataManager::Deserialize<GameData>(document).value().SaveData_PlayerPrefs(false);
    GameData restored = Loaded();
    EXPECT_EQ(restored.GetBestStarCount(2), 2);
    // Stars travel but scores don't: the 500 saved above is gone.
    EXPECT_EQ(GameData::SSD_GetData(1), StageSaveData{.BestStartCnt = 3});
    restored.BestStars.clear();
    EXPECT_EQ(restored, data);
}

TEST(CloudDocument, OneOfWrongTypesOrOutOfRangeIsRefused) {
    // 4294967297 is 2 to the 32nd plus one, so cutting it to 32 bits would turn it into a
    // harmless-looking 1.
    for (const char* text :
         {"", "{", "[]", "null", R"({"MyGold": "9"})", R"({"MyGold": 1.5})", R"({"MyGold": -1})",
          R"({"MyGold": 4294967297})", R"({"CurrentStage": 301})", R"({"MyCollectStarIndex": 0})",
          R"({"MyItemCnt": [1, -1, 1]})", R"({"MyItemCnt": 3})", R"({"BestStartData": "314"})",
          R"({"BestStars": {"1": 4}})", R"({"BestStars": {"one": 1}})", R"({"AdsFreeChk": 1})"}) {
        EXPECT_FALSE(DataManager::Deserialize<GameData>(text)) << text;
    }
    // The brackets match, but such depth could exhaust the stack of a recursive parser, so it has
    // to be refused and not crash.
    EXPECT_FALSE(DataManager::Deserialize<GameData>(std::string(200'000, '[') + std::string(200'000, ']')));
}

TEST(CloudDocument, WhatAnOlderOneLacksIsFilledIn) {
    const auto data =
        DataManager::Deserialize<GameData>(R"({"MyItemCnt": [7], "BestStartData": null, "Other": 1})");
    EXPECT_EQ(data, GameData{.MyItemCnt = {7}});
}

TEST_F(SettingsFile, AnOverrideChangesOnlyItsMembersAndAFaultNamesNoSecret) {
    std::string error;
    const auto load = [&](const char* text) {
        EXPECT_TRUE(JFileMgr::File_Create_String(folder / "own.json", text));
        // Files are applied in order, so own.json overrides the program's settings member by
        // member.
        return Settings::Load({HeadlessDevice::ProgramFolder() + "/settings.json", folder / "own.json"},
                              error);
    };
    const Settings merged = load(R"({"clock": {"port": 4123}})").value();
    EXPECT_EQ(merged.clock.port, 4123);
    EXPECT_EQ(merged.clock.host, settings.clock.host);

    // The word secret stands in each faulty value. The error must name the member or the kind of
    // fault without quoting what was written there.
    for (const auto& [text, fault] :
         {std::pair(R"({"store": {"saltHex": "secret"}})", "store.saltHex"),
          {R"({"resources": {"stagePassword": "secret"}})", "resources.stagePassword"},
          {R"({"clock": {"port": "secret"}})", "clock.port"},
          {R"({"store": {"keyPassPhrase": "secret)", "not valid JSON"}}) {
        EXPECT_FALSE(load(text));
        EXPECT_THAT(error, AllOf(HasSubstr(fault), Not(HasSubstr("secret"))));
    }
    // A folder in place of a file is a failure too.
    EXPECT_FALSE(Settings::Load({folder.Path()}, error));
}

}  // namespace
