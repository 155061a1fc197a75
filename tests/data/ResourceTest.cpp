/*
 * Checks the path from a packaged zip archive to the data the game uses: opening it with a
 * password, reading stages, weights and table rows from the text, and answering questions from
 * those rows. Some tests read the real package and others replace it through Package, which
 * redirects the resources for the rest of the test. Real data therefore has to be read first.
 */
#include <fmt/format.h>

#include "data/DataFixture.h"
#include "data/TableDataManager.h"
#include "engine/device/MissingAssets.h"
#include "engine/scene/Random.h"

using testing::HasSubstr;

namespace {

using Archives = DataFixture;
using Weights = DataFixture;

class Tables : public DataFixture {
protected:
    // The password has to be in place before a Load_ method opens an archive. The manager is a
    // shared instance, so its rows can outlast a single load.
    Tables() { tables->m_zipCode = settings.resources.tablePassword; }

    TableDataManager* tables = TableDataManager::Instance;
};

TEST_F(Archives, UnzipOpensAPackagedResource) {
    const std::string& password = settings.resources.tablePassword;
    const std::string path = test.device.resources.PathOf("Table/8_buyprice.zip");
    // The settings hold the password in encoded form: the command line tool needs it decoded,
    // while UnZipResource takes it as it is.
    const auto text =
        RunShell(fmt::format("unzip -p -P {} '{}'", *ZipManager::DecodePassword(password), path));
    EXPECT_THAT(text.value(), testing::StartsWith("0|continue|"));
    EXPECT_EQ(DataManager::UnZipResource("Table/8_buyprice", password), text);
    EXPECT_FALSE(RunShell(fmt::format("unzip -p -P wrong '{}' 2>&1", path)));
}

TEST_F(Archives, OneMadeWithZipLoads) {
    // Four hex digits make one UTF-16 unit, low byte first: 3DD8 0EDC is the pair D83D DC0E, which
    // is U+1F40E as in the zip command below. The odd digit at the end is ignored.
    const std::string kHexOfPassword =
        "7000E400DF003DD80EDC"
        "7";  // "päß", a pair of surrogates, an odd digit
    // A leading byte order mark is dropped, and an empty file gives an empty text, which is not
    // the same as a failure.
    for (const auto& [content, text] : {std::pair("\xEF\xBB\xBFhello", "hello"), {"", ""}}) {
        ASSERT_TRUE(JFileMgr::File_Create_String(folder / "a.txt", content));
        ASSERT_TRUE(RunShell(fmt::format("cd '{}' && zip -q -P 'päß\U0001F40E' a.zip a.txt", folder.Path())));
        EXPECT_EQ(ZipManager::UnZipText(JFileMgr::File_Read_String(folder / "a.zip").value(), kHexOfPassword),
                  text);
    }
}

TEST_F(Archives, ABadOneIsRefused) {
    const std::string sound =
        ZipManager::ZipText("a", "a text that is long enough to be damaged", "6100").value();
    std::string damaged = sound;
    // Byte 50 lies past the fixed 30 bytes of the local header and the one-byte name.
    damaged[50] ^= 1;
    std::string reason;
    EXPECT_FALSE(ZipManager::UnZipText(sound, "6200"));
    EXPECT_FALSE(ZipManager::UnZipText(damaged, "6100"));
    // Cutting off the end removes the directory that a zip file keeps there.
    EXPECT_FALSE(ZipManager::UnZipText(sound.substr(0, 60), "6100"));
    EXPECT_FALSE(ZipManager::UnZipText("", "6100"));
    // 8 << 20 is 8,388,608 spaces, a text that is refused for its size alone.
    EXPECT_FALSE(
        ZipManager::UnZipText(*ZipManager::ZipText("a", std::string(8 << 20, ' '), "6100"), "6100", &reason));
    EXPECT_THAT(reason, HasSubstr("too large"));
}

TEST_F(Archives, EveryPackagedStageCanBePlayedAndSavedAgain) {
    const std::vector<std::string> names = test.device.resources.List("Data/Stage");
    ASSERT_THAT(names, testing::Contains("1"));
    // The names have to be numbers, since stoi throws on anything else.
    for (const std::string& name : names) EXPECT_TRUE(DataManager::LoadStage(std::stoi(name))) << name;
    EXPECT_FALSE(DataManager::LoadStage(kStageCount + 1));

    const Stage stage = *DataManager::LoadStage(1, 3);
    ASSERT_TRUE(DataManager::SaveStage(12, stage, 1, folder.Path()));
    EXPECT_EQ(DataManager::Deserialize<Stage>(JFileMgr::File_Read_String(folder / "B/12.txt").value()),
              stage);
    // The file just written stands where a folder is needed, so saving must fail.
    EXPECT_FALSE(DataManager::SaveStage(12, stage, 1, folder / "B/12.txt"));
}

TEST_F(Weights, ColumnsAreDrawnByWeightAndOnABeltOnlyPieces) {
    MysteryData table;
    table.List_Prob[1][2] = 1;
    table.List_Prob[1][10] = 3;
    table.List_Prob[2][15] = 5;
    // Draw depends on the totals, so they are computed after the last weight is set.
    table.InitTotal();
    RandomStream random(1);
    std::map<int, int> drawn;
    for (int i = 0; i < 4000; ++i) {
        ++drawn[table.Draw(MysterySettingType::Mystery_Easy, false, random)];
        // Column 10 is left out on a belt, so column 2 is the only one remaining.
        ASSERT_EQ(table.Draw(MysterySettingType::Mystery_Easy, true, random), 2);
    }
    // Weights 1 and 3 give column 2 a quarter of 4000 draws. The seed is fixed, so the result
    // repeats.
    EXPECT_NEAR(drawn[2], 1000, 100);
    EXPECT_EQ(drawn[2] + drawn[10], 4000);
    // Without a usable weight the answer is 0, either because a belt rules out column 15 or
    // because the row is empty.
    EXPECT_EQ(table.Draw(MysterySettingType::Mystery_Normal, true, random), 0);
    EXPECT_EQ(table.Draw(MysterySettingType::Mystery_Basic, false, random), 0);
}

TEST_F(Weights, ATableThatCannotBeReadHasAllZeroRows) {
    EXPECT_THAT(DataManager::LoadMysteryData().total, testing::Each(testing::Gt(0)));
    EXPECT_THAT(DataManager::LoadSTreeData().total, testing::Each(testing::Gt(0)));
    for (const char* text : {"?", R"({"List_Prob": [[1, 2]]})", R"({"List_Prob": []})"}) {
        Package("Data/Stage/Item/S_TreeData", text, settings.resources.stagePassword);
        EXPECT_EQ(DataManager::LoadSTreeData().total, std::vector(5, 0)) << text;
    }
    // The scratch folder has no such table, and a missing one gives zeros just like an unreadable
    // one.
    EXPECT_EQ(DataManager::LoadMysteryData().total, std::vector(10, 0));
}

// Reading stops at the bad line and does not skip it: after "1|ten|200" the sound third row is not
// loaded either, so one row remains.
TEST_F(Tables, ATableEndsAtItsFirstEmptyOrBadLine) {
    for (const auto& [text, rows] : {std::pair("0|5|100\n1|10|200", 2),
                                     {"0|5|100\r\n1|10|200\r\n", 2},
                                     {"0|5|100\n\n1|10|200\n", 1},
                                     {"0|5|100\n1|ten|200\n2|15|300\n", 1},
                                     {"0|5|100\n1|10\n", 1},
                                     {"", 0}}) {
        Package("Table/2_goldbox", text, tables->m_zipCode);
        tables->m_GoldBoxStage.clear();
        tables->Load_GoldBox();
        EXPECT_EQ(std::ssize(tables->m_GoldBoxStage), rows) << text;
    }
}

TEST_F(Tables, EachLanguageAnswersWithItsColumnOfTheFirstRow) {
    // Each text in the first row is the code of its own column. The second row has the same key,
    // so an "a" in the answer would mean that a later duplicate had won.
    Package("Table/Text", "12|ko|en|ja|zh_TW|zh_CN|hi|ar|ru|de|pl|fr|es\n12|a|a|a|a|a|a|a|a|a|a|a|a\n",
            tables->m_zipCode);
    tables->Load_LocalizingTable();
    for (std::string_view code : TableDataManager::kLanguageCodes) {
        tables->LocalTextSetting(code);
        EXPECT_EQ(tables->GetLocalizeText(12), code);
    }
    tables->LocalTextSetting("pl");
    // The saved number is not the column's position: pl is the tenth text column and is saved as
    // 8.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrenLanguage", -1), 8);
    // A language out of range falls back to English.
    tables->SetCurrentLanguage(static_cast<TableDataManager::Language>(-1));
    EXPECT_EQ(tables->GetLocalizeText(12), "en");
    EXPECT_EQ(tables->GetLocalizeText(13), "NULL Data");
    // Only the unknown key 13 is reported as missing.
    EXPECT_EQ(MissingAssets::Take().size(), 1U);
}

TEST_F(Tables, StarsAndGoldBoxesBuyABoosterPackAboutEveryTenStages) {
    tables->Load_BuyGold();
    tables->Load_GoldBox();
    const int twoStars = *tables->PriceAt(7) + *tables->PriceAt(8);
    double earned = twoStars * kStageCount;
    for (const GoldBoxStage& box : tables->m_GoldBoxStage) earned += box.gold;
    // Stages divided by the packs that their gold buys: if 1000 stages earned the price of 100
    // packs, this would be 10. Between 8 and 12 is accepted.
    EXPECT_NEAR(kStageCount / (earned / *tables->PriceAt(5)), 10, 2);
}

TEST_F(Tables, EveryAchievementHasAnIdentifier) {
    tables->Load_Achivement();
    std::map<int, size_t> rows;
    for (const GPGSAchivement& row : tables->m_achivement) ++rows[row.type];
    const Settings::Achievements& ids = settings.achievements;
    // Comparing whole maps also fails on a row of a type not listed here, such as 1.
    EXPECT_EQ(
        rows,
        (std::map<int, size_t>{
            {0, ids.stages.size()}, {2, ids.stars.size()}, {3, ids.combos.size()}, {4, ids.scores.size()}}));
}

TEST(Numbers, ThousandsAreGrouped) {
    EXPECT_EQ(GroupDigits(999), "999");
    EXPECT_EQ(GroupDigits(1234567), "1,234,567");
    // The sign does not count as a digit, so no comma follows it.
    EXPECT_EQ(GroupDigits(-123456), "-123,456");
}

}  // namespace
