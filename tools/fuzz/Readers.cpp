/*
 * Holds the table of readers and the functions behind it. A plain reader spoils a sound sample,
 * hands it to the parser, and reports a fault if the answer breaks a rule, such as a refusal
 * without a reason. A played one puts spoilt data where the game will look for it and lets a
 * random player loose on it, through Rig or, for a single stage, through PlayGame. Sample and
 * damage come from the same random stream, so the order of the draws is part of what makes a run
 * repeatable.
 */
#include "fuzz/Readers.h"

#include <unistd.h>

#include <filesystem>

#include "autoplay/Autoplay.h"
#include "autoplay/Players.h"
#include "autoplay/RandomStage.h"
#include "data/GameData.h"
#include "frame/GameManager.h"
#include "frame/NetworkTime.h"
#include "fuzz/Mutator.h"
#include "headless/HeadlessDevice.h"
#include "headless/ScriptedServices.h"
#include "match/MatchManager.h"
#include "services/GPGS_Manager.h"

using namespace std::chrono;

namespace {

constexpr int kGeneratedStages = 100'000;
/// A spoilt record may allow a million.
constexpr int kMostMoves = 15;
constexpr int kLatestSampleStage = 60;

const Settings& Configured() {
    return *Driver::ProgramSettings();
}

std::string TemporaryPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("kelvari-fuzz-" + name);
}

/// The packaged files, with the text of some archives exchanged.
class SpoiltResources final : public Resources {
public:
    // Goes through Read, so it gives the exchanged text once there is one. A missing or unreadable
    // archive throws here.
    std::string TextOf(const std::string& archive) const {
        return ZipManager::UnZipText(Read(archive).value(), PasswordOf(archive)).value();
    }
    void Exchange(const std::string& archive, std::string_view text) {
        // Packed with the same password that TextOf and the packaged archive use, so the damage
        // sits in the text and not in the wrapping.
        m_Exchanged[archive] = ZipManager::ZipText("text", text, PasswordOf(archive)).value();
    }

    std::optional<std::string> Read(std::string_view name) const override {
        const auto found = m_Exchanged.find(name);
        return found == m_Exchanged.end() ? m_Packaged.Read(name) : found->second;
    }
    std::vector<std::string> List(std::string_view folder) const override { return m_Packaged.List(folder); }
    std::string PathOf(std::string_view name) const override { return m_Packaged.PathOf(name); }

private:
    // The folder decides: Table/8_buyprice.zip takes the table password,
    // Data/Stage/Item/MysteryData.zip the one for stages.
    static const std::string& PasswordOf(const std::string& archive) {
        const Settings::Passwords& passwords = Configured().resources;
        return archive.starts_with("Table/") ? passwords.tablePassword : passwords.stagePassword;
    }

    FolderResources m_Packaged{HeadlessDevice::ProgramFolder() + "/resources"};
    // The transparent comparison lets Read look up a string_view without making a string of it.
    std::map<std::string, std::string, std::less<>> m_Exchanged;
};

/// The whole game, with all that it reads within reach.
struct Rig {
    // Device, resources and services outlive a single Play, while the engine and the driver are
    // made anew in it. A second Play therefore starts the game again over the store that the first
    // one left.
    HeadlessDevice device;
    SpoiltResources resources;
    ScriptedServices services;

    /// The chaos player presses its way through every screen that shows or uses what was read.
    Fault Play(RandomStream& random, const Action& prepare = EquipForChaos) {
        services.ads.isServing = services.gameServices.isAuthenticated = true;
        services.ads.autoEnding = ScriptedAds::Ending::Rewarded;
        device.clock.ServeTime();
        // The spoilt resources take the place of the device's own, so whatever is to be exchanged
        // must be exchanged before Play.
        Engine engine({device.display, device.audio, device.storage, resources, device.clock, device.system},
                      random.Next());
        Driver driver(engine);
        const Fault fault = driver.Open(services.clients,
                                        {.useTutorial = false,
                                         .askConsent = false,
                                         .startStage = random.Range(1, kLatestSampleStage),
                                         .stageSource = StageFromRecord(SampleStage(random))},
                                        prepare);
        // A fault while opening comes first, and the chaos player starts when there was none.
        return fault ? fault : PlayChaos(driver, random);
    }

    static Stage SampleStage(RandomStream& random) { return RandomStage(random.Range(1, kGeneratedStages)); }
};

/// What is accepted must be written and read again unchanged.
template <class Record>
Fault CheckRoundTrip(const std::optional<Record>& record) {
    // A refused record passes. If the second reading is refused, it gives an empty optional, which
    // differs from the record and so counts as a change.
    if (!record || DataManager::Deserialize<Record>(DataManager::Serialize(*record)) == record) return {};
    return "an accepted record changes when it is written and read again";
}

Fault ReadStage(RandomStream& random) {
    std::string reason;
    const auto stage =
        DataManager::ParseStage(Mutate(DataManager::Serialize(Rig::SampleStage(random)), random), &reason);
    // Refusing is right, but it must come with a reason.
    if (!stage) return reason.empty() ? "a record is refused without a reason" : Fault();
    return CheckRoundTrip(std::optional(*stage));
}

Fault PlayStage(RandomStream& random) {
    const std::string sound = DataManager::Serialize(Rig::SampleStage(random));
    // Spoils the sound text afresh for each try, so the damage of refused tries doesn't add up,
    // and goes on until the parser accepts one.
    std::unique_ptr<Stage> stage;
    while (!stage) stage = DataManager::ParseStage(MutateJson(sound, random));
    stage->limit_Move = std::min(stage->limit_Move, kMostMoves);
    const GameReport report = PlayGame(*stage, {.player = PlayerKind::random});
    // Won or lost, the game came to an end. Being stuck is the one result that counts as a fault.
    if (report.result != GameResult::stuck) return {};
    // The file stays behind on purpose of the printed command, which plays the same stage again.
    // Its name comes from the stream, so repeating the run writes the same path.
    const std::string path = TemporaryPath(fmt::format("{:x}.txt", random.Next()));
    DataManager::SaveToFile(path, *stage);
    return fmt::format("{} (kelvari-autoplay --player random --stage-file {})", report.reason, path);
}

template <class Table>
std::optional<Table> SpoiltWeights(const char* name, RandomStream& random) {
    // Nothing has been exchanged in this new object, so the text is the packaged one.
    const std::string sound = SpoiltResources().TextOf(fmt::format("Data/Stage/Item/{}.zip", name));
    std::optional<Table> table = DataManager::Deserialize<Table>(Mutate(sound, random));
    // Must come before any draw, and works on the spoilt weights, so ReadWeights draws from what
    // was really read.
    if (table) table->InitTotal();
    return table;
}

Fault ReadWeights(RandomStream& random) {
    // Column 0 may be drawn whatever it holds, any other needs a weight above zero. For a row of
    // 5, 0, 3 the draws 0 and 2 pass and 1 is a fault.
    const auto isDrawable = [](const auto& row, int column) { return column == 0 || row.at(column) > 0; };
    if (const auto table = SpoiltWeights<MysteryData>("MysteryData", random)) {
        for (const auto& member : kMembers<MysterySettingType>) {
            if (!isDrawable(table->List_Prob.at(PositionOf(member.value)),
                            table->Draw(member.value, random.Coin(), random)))
                return "a mystery outcome without weight is drawn";
        }
    }
    if (const auto table = SpoiltWeights<S_TreeData>("S_TreeData", random)) {
        for (const auto& member : kMembers<S_TreeSettingType>) {
            if (!isDrawable(table->List_Prob.at(PositionOf(member.value)), table->Draw(member.value, random)))
                return "a tree's outcome without weight is drawn";
        }
    }
    return {};
}

Fault ReadArchive(RandomStream& random) {
    const SpoiltResources resources;
    const std::string name = "Table/8_buyprice.zip";
    // Bytes are changed in the packed archive itself, unlike in SpoiltWeights and PlayTables,
    // which spoil the text inside.
    const auto text = ZipManager::UnZipText(MutateBytes(resources.Read(name).value(), random),
                                            Configured().resources.tablePassword);
    // Damage may be refused, or may hit nothing that matters and leave the text as it was. Any
    // third outcome is the fault.
    return !text || text == resources.TextOf(name) ? Fault() : "a damaged archive gives another text";
}

Fault PlayTables(RandomStream& random) {
    Rig rig;
    for (const std::string& table : rig.resources.List("Table")) {
        const std::string name = fmt::format("Table/{}.zip", table);
        // About half of the tables stay sound, so that spoilt ones also meet tables they no longer
        // agree with.
        if (random.Coin()) rig.resources.Exchange(name, Mutate(rig.resources.TextOf(name), random));
    }
    return rig.Play(random);
}

GameData SampleProgress(RandomStream& random) {
    // The fields agree with one another. For 3 cleared stages the star text is 222, the sum of
    // stars 6 and the current stage 3.
    const int cleared = random.Range(1, kLatestSampleStage);
    return {.BestStars = {{1, 2}, {cleared, 2}},
            .BestStartData = std::string(cleared, '2'),
            .MyGold = 2000,
            .MyStar = 2 * cleared,
            .MyItemCnt = {1, 2, 3},
            .LoginChk = true,
            .CurrentStage = cleared,
            .CashItemCover = {}};
}

Fault ReadStoredValue(RandomStream& random) {
    Settings::SetCurrent(Configured());
    HeadlessDevice device;
    const Engine engine(device.AsDevice(), 0);
    const std::string value = DataManager::Serialize(StageSaveData{.BestScore = random.Range(0, INT_MAX)});
    SecurityPlayerPrefs::SetString("key", value);
    // Relies on SetString having put an entry into the storage, since the first one is taken
    // without asking.
    std::string& stored = device.storage.values.begin()->second;
    stored = MutateBytes(stored, random);
    // The true value is also the fallback, so a refusal and an intact value both give it back.
    // What differs from it must have come from the edited bytes.
    return SecurityPlayerPrefs::GetString("key", value) == value ? Fault() : "an edited value is believed";
}

/// As by someone who has the pass phrases.
Fault PlayStoredValues(RandomStream& random) {
    using namespace SecurityPlayerPrefs;
    Rig rig;
    // The first game fills the store with the sample progress, in place of the default
    // preparation.
    if (Fault fault = rig.Play(random, [&] { (Progress() = SampleProgress(random)).SaveData_PlayerPrefs(); }))
        return fault;
    for (auto& [key, stored] : rig.device.storage.values) {
        // Two values in three are left alone.
        if (random.Range(0, 3) > 0) continue;
        const std::string plain = Decrypt(stored).value();
        // The decrypted text is the value followed by its hash. The length of any hash gives the
        // place to cut, which holds as long as all hashes are equally long.
        const std::string value = Mutate(plain.substr(0, plain.size() - MakeHash("").size()), random);
        // Hashed again after the change, so the spoilt value gets past the check that
        // ReadStoredValue tests.
        stored = Encrypt(value + MakeHash(value));
    }
    // The preparation is empty here, because the default one or the sample progress could write
    // over the spoilt values.
    return rig.Play(random, [] {});
}

Fault ReadCloudDocument(RandomStream& random) {
    return CheckRoundTrip(
        DataManager::Deserialize<GameData>(Mutate(DataManager::Serialize(SampleProgress(random)), random)));
}

Fault PlayCloudDocument(RandomStream& random) {
    // Kept apart from the saved document, so that each try in the loop below starts from sound
    // text again.
    const std::string sound = DataManager::Serialize(SampleProgress(random));
    Rig rig;
    std::string& document = rig.services.gameServices.savedGames[GPGS_Manager::kSavedGameName].data;
    while (!DataManager::Deserialize<GameData>(document)) document = MutateJson(sound, random);
    // Loading the saved game is the whole preparation, and brings the spoilt document into the
    // running game.
    return rig.Play(random, [] {
        GPGS_Manager::Instance->OpenSavedGame(GPGS_Manager::kSavedGameName, GPGS_Manager::SaveGameType::Load);
    });
}

Fault ReadTimeReply(RandomStream& random) {
    HeadlessDevice device;
    const Engine engine(device.AsDevice(), 0);
    device.clock.ServeTime();
    // The old reply is copied into the new one before it is replaced. ServeTime must therefore
    // come first, and the new reply doesn't call itself.
    device.clock.reply = [&random, sound = device.clock.reply](std::string_view request) {
        return MutateBytes(sound(request).value(), random);
    };
    const std::optional<UtcTime> time = QueryNetworkTime(device.clock, "localhost", 123);
    if (!time) return {};
    // The result is of no interest. This line is there for the crash or hang that a spoilt date
    // might cause.
    std::ignore = ParseDateText(Mutate(DateText(*time), random));
    // The date text holds whole seconds, so the time is rounded down before comparing: 12:00:00.7
    // must come back as 12:00:00.
    return ParseDateText(DateText(*time)) == floor<seconds>(*time) ? Fault() : "the time can't be stored";
}

Fault ReadSettings(RandomStream& random) {
    const std::string sound = HeadlessDevice::ProgramFolder() + "/settings.json";
    // The process number keeps runs in different processes from writing to the same file.
    const std::string path = TemporaryPath(std::to_string(getpid()));
    JFileMgr::File_Create_String(path, Mutate(JFileMgr::File_Read_String(sound).value(), random));
    std::string error;
    // The sound settings are given first and the spoilt copy second.
    const std::optional<Settings> settings = Settings::Load({sound, path}, error);
    std::filesystem::remove(path);
    if (!settings)
        return !error.empty() && error.find('\n') == std::string::npos ? Fault() : "no one-line reason";

    // Accepted settings become the current ones before the round trip, so that it is made with
    // them and not with the program's own.
    Settings::SetCurrent(*settings);
    using namespace SecurityPlayerPrefs;
    return Decrypt(Encrypt("value")) == "value" ? Fault() : "the store doesn't work with accepted settings";
}

// The names are what --reader accepts. The third value marks readers that play, for which
// CountFaults takes the number from --games instead of --runs.
constexpr Reader kReaders[] = {
    {"stage", ReadStage},
    {"weights", ReadWeights},
    {"archive", ReadArchive},
    {"stored-value", ReadStoredValue},
    {"cloud", ReadCloudDocument},
    {"time", ReadTimeReply},
    {"settings", ReadSettings},
    {"stage-played", PlayStage, true},
    {"tables-played", PlayTables, true},
    {"store-played", PlayStoredValues, true},
    {"cloud-played", PlayCloudDocument, true},
};

}  // namespace

std::span<const Reader> AllReaders() {
    // The array lives as long as the program, so the span stays valid for every caller.
    return kReaders;
}
