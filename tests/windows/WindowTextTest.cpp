/*
 * Checks that the game's texts can be read in every language. One test runs per language code: it
 * opens the windows one after another over a running stage, fills each through the setters of its
 * type, and inspects the labels for overflow, absent glyphs and the placeholder for an unknown
 * text. The other test goes through the text ids instead, and looks up each one in each language.
 * Both switch the language on the shared table, so a lookup always answers for the code that was
 * set last.
 */
#include <fstream>
#include <regex>

#include "engine/draw/Font.h"
#include "engine/widgets/UILabel.h"
#include "match/MatchManager.h"
#include "ui/MenuManager.h"
#include "ui/widgets/Localization.h"
#include "windows/GameContinueWindow.h"
#include "windows/ItemBuyWindow.h"
#include "windows/MissionWindow.h"
#include "windows/NoticeWindow.h"
#include "windows/OneButtonWindow.h"
#include "windows/SpecialGiftWindow.h"
#include "windows/Visit.h"

using enum WindowIds;

namespace {

/// Hidden labels count too: the pages, lines and buttons that would show later.
void ExpectLegible(SceneObject* root) {
    FontManager::RefreshAll(root);
    for (const UILabel* label : root->GetComponentsInChildren<UILabel>()) {
        const Font* font = label->m_Font ? label->m_Font : Font::Default();
        EXPECT_FALSE(label->Overflows()) << root->Name() << ": " << label->Text();
        EXPECT_TRUE(font->HasGlyphsFor(label->Text())) << root->Name() << ": " << label->Text();
        // "NULL Data" marks a text without a row; the test of the ids below looks for the same
        // marker.
        EXPECT_EQ(label->Text().find("NULL Data"), std::string::npos) << root->Name();
    }
}

/// Fills the window in each way that its openers do, and checks it after each.
void ExpectLegibleWhenFilled(BaseWindow* window) {
    const auto check = [&] { ExpectLegible(window->Object()); };
    const DialogContent offer{.titleIndex = TextId::FreeRewardTitle,
                              .noticeIndex = TextId::FreeRewardInfo,
                              .count = 150,
                              .imageName = "gold_02"};
    // The window is checked first as it opens, before any setter has run.
    check();

    // The first cast that succeeds decides, so a type derived from another one in this chain has
    // to be tested before its base.
    if (auto* notice = dynamic_cast<NoticeWindow*>(window)) {
        using enum TextId;
        for (const TextId text : {NoVideoReady, StageLoadFailed, SaveQuestion, SaveDone, SaveFailed,
                                  LoadQuestion, LoadDone, LoadFailed}) {
            // The appended digits make each notice four characters longer than its row, so the
            // check demands a little room to spare.
            notice->notice_setting(Localize(text) + "1022");
            check();
        }
    } else if (auto* multiplied = dynamic_cast<TwoButtonWindow2*>(window)) {
        multiplied->SetUI(offer, 1500, {});
    } else if (auto* dialog = dynamic_cast<OneButtonWindow*>(window)) {
        // Without title and notice ids the content keeps its defaults for them, which is a
        // different filling from the full offer below.
        dialog->SetUI({.count = 1, .imageName = "item_01"});
        check();
        dialog->SetUI(offer);
    } else if (auto* keepGoing = dynamic_cast<GameContinueWindow*>(window)) {
        for (int type = 0; type < 6; ++type) {
            // The second argument runs through 1, 2, 3, 1, 2, 3 while the types go from 0 to 5.
            keepGoing->SetUI(static_cast<GameContinueType>(type), type % 3 + 1);
            check();
        }
    } else if (auto* mission = dynamic_cast<MissionWindow*>(window)) {
        mission->MissioninfoSetting(*MatchManager::Instance->m_CSD);
    } else if (auto* pack = dynamic_cast<ItemBuyWindow*>(window)) {
        pack->SetItem(CashItem::Lightning);
    } else if (auto* gift = dynamic_cast<SpecialGiftWindow*>(window)) {
        gift->Gold = 500;
        gift->GiftGodeSetting();
    }
    // Covers the last filling of the branches that don't check it themselves, such as the full
    // offer.
    check();
}

class WindowTexts : public testing::TestWithParam<std::string_view> {};

TEST_P(WindowTexts, FitAndHaveTheirGlyphs) {
    // A stage has to be running, because the mission window is filled from the match's stage data
    // and the score is set on the match.
    Visit visit({.stage = 300});
    Tables().LocalTextSetting(GetParam());
    // Seven digits stretch the counters, so that a label which fits only small numbers fails.
    Progress().MyGold = 9'999'999;
    MatchManager::Instance->GameScore = 9'999'999;

    for (int value = 1; value < static_cast<int>(WindowIds::end); ++value) {
        const auto id = static_cast<WindowIds>(value);
        // Values that have no window name are gaps in the enumeration and are skipped along with
        // the two policy windows.
        if (WindowName(id).empty() || id == privacy_policy_window || id == terms_of_service_window) continue;
        BaseWindow* window = WindowManager::instance->Open(id);
        ASSERT_TRUE(window) << WindowName(id) << " has no template";
        ExpectLegibleWhenFilled(window);
        visit.Step();
        WindowManager::instance->Close(window);
    }
    // The menu isn't among the windows opened above, so it gets its own check.
    ExpectLegible(MenuManager::Instance->Object());
}

// The code becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores; a code with a hyphen would need converting.
INSTANTIATE_TEST_SUITE_P(InEveryLanguage, WindowTexts, testing::ValuesIn(TableDataManager::kLanguageCodes),
                         [](const auto& info) { return std::string(info.param); });

/// An enumeration can't be walked, so the members are read from its header.
TEST(Texts, EveryIdHasARowInEveryLanguage) {
    const Visit visit;
    std::ifstream header(KELVARI_SOURCE_DIR "/src/data/TextId.h");
    // Takes only indented lines of the form "Name = 12,". A member without an explicit number or a
    // trailing comma is passed over silently.
    const std::regex member(R"(^ +(\w+) = (\d+),.*)");
    int members = 0;
    std::smatch match;
    for (std::string line; std::getline(header, line);) {
        if (!std::regex_match(line, match, member)) continue;
        ++members;
        for (const std::string_view code : TableDataManager::kLanguageCodes) {
            Tables().LocalTextSetting(code);
            const std::string& text = Tables().GetLocalizeText(std::stoi(match[2]));
            EXPECT_TRUE(!text.empty() && text != "NULL Data") << match[1] << " in " << code;
            // Works in both directions: a name that ends in "Format" needs the {0} slot, and any
            // other name must not have one.
            EXPECT_EQ(match[1].str().ends_with("Format"), text.find("{0}") != std::string::npos)
                << match[1] << " in " << code;
        }
    }
    // A header that can't be opened yields no lines, and a new layout might match none; without
    // this count the test would then pass having checked nothing.
    EXPECT_GT(members, 100);
}

}  // namespace
