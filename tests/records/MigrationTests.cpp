/*
 * Drives the save-data migration chain over real temporary folders and checks the files it leaves
 * behind. A test fills the folder of a Migration from a fixture or by hand, often stores a number
 * under save/version_info to choose where the chain starts, calls Run and reads the results back
 * through the same save stacks or straight from disk. A completed run ends with 110 stored, and a
 * start from 70 skips the steps of 70. Two of the LegacyGameState tests call the converters
 * directly on grids built from text; the onboarding one goes through the whole chain again.
 */
#include "RecordsTestSupport.h"
#include "board/format/BoardDataSerializer.h"
#include "core/json/JsonForm.h"
#include "core/runtime/DateTime.h"
#include "records/api/GameProfileData.h"
#include "records/migration/LegacyGameState.h"
#include "records/migration/VersionMigrationController.h"
#include "records/serialization/BannersHistoryData.h"
#include "records/serialization/CoinsData.h"
#include "records/serialization/ExtraChallengeData.h"
#include "records/serialization/GameTimeData.h"
#include "records/serialization/HighScoresData.h"
#include "records/serialization/UserProfileData.h"
#include "session/analytics/GameMatchesAnalyticsData.h"
#include "storage/serialization/GeneratedContainer.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

// The banner history in the layout of the versions before today's (root 22),
// to write an old file.
struct BannersHistoryV22 {
    // The values are 64 bits wide, which an entry such as 638000000000000000 in the banner test
    // needs.
    Corvane::Serialization::Dictionary<std::int32_t, std::int64_t> History;
};

} // namespace

// The specialization must stand before the first use of GeneratedContainer<BannersHistoryV22>, and
// outside the unnamed namespace, because the primary template belongs to Corvane::Serialization.
template <> struct Corvane::Serialization::RecordTraits<BannersHistoryV22> {
    using Record = BannersHistoryV22;
    static constexpr std::string_view Name = "BannersHistoryData";
    // The id tells the two layouts apart. Today's record has the same name but id 24 (18 hex at
    // the start of its stored description), so the reader of one refuses the file of the other.
    static constexpr std::uint8_t ClassId = 22;
    static constexpr auto Fields = FieldList(Field(1, &Record::History));
};
template <> struct Corvane::Serialization::ContainerTraits<BannersHistoryV22> : Container<22> {};

namespace Corvane::Tallyrun::Data {
namespace {

namespace fs = std::filesystem;
using Testing::Bytes;
using Testing::SaveStacks;

// The build has to define the macro. Each fixture is a folder below this one with a persistent
// subfolder and, optionally, a preferences.json beside it.
const fs::path Fixtures = fs::path(TALLYRUN_RECORDS_FIXTURES) / "migration";

// Binary mode keeps line ends as they are, so texts can be compared byte for byte. A file that
// does not exist reads as an empty string and raises no error, so an expected non-empty text also
// proves that the file is there.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates the missing parent folders first, so a test can name a deep path such as
// save/game/dc/day_data.bin in an empty save folder. An existing file is replaced as a whole.
void WriteFile(const fs::path& file, const Bytes& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void WriteFile(const fs::path& file, const std::string& text) {
    WriteFile(file, Bytes(text.begin(), text.end()));
}

// Goes through ReadText, so a missing file gives empty bytes here too.
Bytes ReadBytes(const fs::path& file) {
    const std::string text = ReadText(file);
    return {text.begin(), text.end()};
}

// A migration over a save folder: the fixture (when named) copied into it.
struct Migration {
    // The members are built before this body runs, so the temporary folders already exist when the
    // fixture is copied into them. Without a name the save folder stays empty, which is how a
    // fresh install looks to the chain.
    explicit Migration(const std::string& fixture = {}) {
        if (!fixture.empty()) {
            fs::copy(Fixtures / fixture / "persistent", Stacks.Dir.Path(), fs::copy_options::recursive);
            if (fs::exists(Fixtures / fixture / "preferences.json")) {
                fs::copy(Fixtures / fixture / "preferences.json",
                         PreferencesFile.Path() / "preferences.json");
            }
        }
    }

    // Each call builds a new controller and a new preferences store, so calling it twice plays two
    // starts of the program over the same folders. The text and binary stacks are shared between
    // the calls and with the test, which lets the test set values before a run and read them after
    // it.
    MigrationResult Run() {
        MigrationServices services;
        services.Persistent = Stacks.Dir.Path();
        services.GameResources = Resources.Path();
        services.Text = Stacks.Text;
        services.Binary = Stacks.Binary;
        services.Errors = Stacks.Errors.Shared();
        services.Preferences =
            std::make_shared<DataManagement::PreferencesStore>(PreferencesFile.Path() / "preferences.json");
        VersionMigrationController controller(services);
        return controller.MigrateFilesBeforeInitialization();
    }

    // A version that is not stored reads as -1, which none of the tests expects, so a missing key
    // cannot pass for a finished migration.
    std::int32_t StoredVersion() const {
        return Stacks.Text->GetValue<std::int32_t>("save/version_info", -1);
    }
    // Asks the disk and not the save stacks, and is true for a folder as well as for a file.
    bool Has(const std::string& key) const { return fs::exists(Stacks.Path(key)); }

    SaveStacks Stacks;
    // Takes the place of the game's resource folder, apart from the save folder, so a test can
    // tell whether a file moved from one to the other.
    Tests::TempDirectory Resources;
    // This is a folder, despite its name: the store's file is preferences.json inside it. Keeping
    // it outside the save folder keeps it out of the listings of save files.
    Tests::TempDirectory PreferencesFile;
};

// With no version stored and no legacy file present the chain does not start at the unversioned
// step but at iOS_1_11, and still has to create the folders and the default balance version.
TEST(VersionMigration, FreshInstallRunsFromFortyAndEndsAtTheLatestLayout) {
    Migration migration;
    const auto result = migration.Run();
    EXPECT_TRUE(result.Completed());
    EXPECT_EQ(result.From, VersionMigrationId::iOS_1_11);
    EXPECT_EQ(migration.StoredVersion(), 110);
    EXPECT_EQ(migration.Stacks.Text->GetValue<std::string>("save/balance_version", ""), "1.cvr");
    EXPECT_TRUE(fs::is_directory(migration.Stacks.Path("save/game")));
    EXPECT_TRUE(fs::is_directory(migration.Resources.Path()));
    // The legacy version key is not created for a new install; only save/version_info carries the
    // number.
    EXPECT_FALSE(migration.Has("VersionInfo"));

    // A second start reads 110 and writes nothing.
    const auto before = migration.Stacks.Files();
    // The listing taken before this run is the reference: a start that finds 110 must leave the
    // same files.
    const auto again = migration.Run();
    EXPECT_EQ(again.From, VersionMigrationId::Latest);
    EXPECT_EQ(migration.Stacks.Files(), before);
}

TEST(VersionMigration, FirstStartBeforeThePersistentFolderExists) {
    Migration migration;
    // Takes away the folder that the fixture struct has just made, so the chain has to create it
    // before it can store anything.
    fs::remove_all(migration.Stacks.Dir.Path());
    const auto result = migration.Run();
    EXPECT_TRUE(result.Completed()) << result.FailureMessage;
    EXPECT_EQ(migration.StoredVersion(), 110);
}

// Takes one complete legacy save through the chain and checks each kind of record it turns into.
// The expected numbers come from the legacy_30 fixture and have to change together with it.
TEST(VersionMigration, LegacyGameStateOfVersionThirtyBecomesTodaysRecords) {
    Migration migration("legacy_30");
    const fs::path expired = migration.Stacks.Path("SavedProgress__TodaysGoals_7");
    // Copying the fixture does not give the file a dependable age, so its time is set here to 72
    // hours ago. The chain must see these goals as expired; with a fresh time it would have a
    // reason to convert them.
    fs::last_write_time(expired, fs::file_time_type::clock::now() - std::chrono::hours(72));

    const auto result = migration.Run();
    // An assertion rather than an expectation, because the checks below read files that exist only
    // after a completed run.
    ASSERT_TRUE(result.Completed()) << result.FailureMessage;
    EXPECT_EQ(result.From, VersionMigrationId::GP_1_17);
    EXPECT_EQ(migration.StoredVersion(), 110);
    // The new number goes under save/version_info, so the legacy key still holds the text it had
    // before the run.
    EXPECT_EQ(ReadText(migration.Stacks.Path("VersionInfo")), "30");

    // The board in play: reading order up to the first empty slot.
    const auto board = Gameplay::BoardDataSerializer::Deserialize(
        ReadBytes(migration.Stacks.Path("save/game/default/default_data.bin")));
    ASSERT_TRUE(board);
    // With a width of 3, the four cells below make one full row and the first cell of a second
    // one.
    EXPECT_EQ(board->Width(), 3);
    std::vector<int> numbers;
    std::vector<bool> closed;
    for (const auto& cell : board->Cells()) {
        numbers.push_back(cell->Number());
        closed.push_back(cell->IsClosed());
    }
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4}));
    // The closed flag travels with its cell: only the second one, holding the number 2, was
    // closed.
    EXPECT_EQ(closed, (std::vector<bool>{false, true, false, false}));

    const auto profile =
        migration.Stacks.Binary->GetValue<GameProfileData>("save/game/default/default_profile.bin", {});
    EXPECT_EQ(profile.Clears, 3);
    EXPECT_EQ(profile.UserScore, 420);
    EXPECT_EQ(profile.UserScoreCurrentStage, 120);
    EXPECT_EQ(profile.StageAddsUsed, 2);
    EXPECT_EQ(profile.TotalAddsUsed, 5);
    EXPECT_EQ(profile.StageCountPairs, 7);
    EXPECT_EQ(profile.TotalCountPairs, 31);
    EXPECT_EQ(profile.MaxAddsAllowed, 5);
    EXPECT_EQ(profile.StageBonusAdds, 1);
    EXPECT_EQ(profile.HintsUsed, 4);
    EXPECT_EQ(profile.Misclicks, 6);
    EXPECT_EQ(profile.ActionsCount, 55);
    EXPECT_EQ(profile.Seed, "s-17");
    EXPECT_TRUE(profile.WasSecondChanceUsed);

    const auto user = migration.Stacks.Binary->GetValue<UserData::UserProfileData>("save/profile.bin", {});
    EXPECT_EQ(user.TotalStartedLevels, 12);
    EXPECT_EQ(user.TotalFinishedWinLevels, 8);
    EXPECT_TRUE(user.FirstSessionFieldWasApplied);
    EXPECT_EQ(user.Hints, 3);
    EXPECT_EQ(user.Hammers, 2);
    EXPECT_TRUE(user.WasHammerUsed);
    EXPECT_EQ(user.AddButtonOnboarding, 2); // Waiting, after one tooltip
    // This is the largest 32-bit signed value. It is kept here because the tooltip counter was 1;
    // with a counter of 2 the same value becomes 0, as the onboarding test at the end shows.
    EXPECT_EQ(user.AddOnboardingSessionNumber, 2147483647);
    EXPECT_TRUE(user.IsTutorialComplete);

    const auto times =
        migration.Stacks.Binary->GetValue<GameData::GameTimeData>("save/game/default/default_time.bin", {});
    EXPECT_EQ(times, (GameData::GameTimeData{120, 50, 40, 30, 0, 0}));

    // Per-mode files: the daily one moved, the expired today's goals deleted
    // unwritten, the live-ops profile removed by the later step.
    EXPECT_TRUE(Gameplay::BoardDataSerializer::Deserialize(
        ReadBytes(migration.Stacks.Path("save/game/dc/2020_05_01_data.bin"))));
    EXPECT_EQ(migration.Stacks.Binary->GetValue<Gameplay::GameMatchesAnalyticsData>(
                  "save/game/default/default_tdg_stage.bin", {}),
              (Gameplay::GameMatchesAnalyticsData{2, 5, 0, 0, 0, 3, 0}));
    EXPECT_EQ(migration.Stacks.Binary
                  ->GetValue<Gameplay::GameMatchesAnalyticsData>("save/game/dc/dc_05_tdg_game.bin", {})
                  .VerticalMatchCount,
              4);

    const auto scores =
        migration.Stacks.Binary->GetValue<HighScores::HighScoresData>("save/high_scores_data.bin", {});
    // The record is held by a pointer that may be null, so it is tested before the lines below
    // read through it.
    ASSERT_TRUE(scores.AllTimeHighScore);
    EXPECT_EQ(scores.AllTimeHighScore->Value, 900);
    // The stored number is decoded before the comparison, so the date, the time and the local kind
    // are checked together and not a raw 64-bit value.
    EXPECT_EQ(Core::DateTime::FromBinary(scores.AllTimeHighScore->DateTimeBinary),
              Core::DateTime(2019, 1, 2, 3, 4, 5, Core::DateTimeKind::Local));
    EXPECT_EQ(scores.DailyHighScore->Value, 300);

    EXPECT_EQ(migration.Stacks.Binary->GetValue<Coins::CoinsData>("save/coins.bin", {}),
              (Coins::CoinsData{250, 9}));

    // Rate-us preferences: 0 is copied, -1 and an empty text are not.
    EXPECT_EQ(migration.Stacks.Text->GetValue<std::int32_t>("save/rate/rate_showing_count", -5), 0);
    EXPECT_FALSE(migration.Has("save/rate/rate_already_rated"));
    EXPECT_FALSE(migration.Has("save/rate/rate_preferred_language_code"));

    // Every legacy file is gone, the old version key excepted.
    std::vector<std::string> topLevel;
    // Looks only at regular files directly in the folder. Subfolders such as save are passed over,
    // because today's records live there.
    for (const auto& entry : fs::directory_iterator(migration.Stacks.Dir.Path())) {
        if (entry.is_regular_file()) {
            topLevel.push_back(entry.path().filename().string());
        }
    }
    EXPECT_EQ(topLevel, (std::vector<std::string>{"VersionInfo"}));
    // The expired goals were the content for this folder, so it must not remain, not even empty.
    EXPECT_FALSE(migration.Has("save/game/tg"));
}

// Builds the 11 header bytes of a board file with no cells after them: the version in two bytes,
// low byte first, four fixed bytes, the width in one byte and the count in four, low byte first.
// BoardHeader(6, 9, 10000) gives 06 00 07 00 00 00 09 10 27 00 00, as 10000 is 2710 hex.
Bytes BoardHeader(std::uint16_t version, std::uint8_t width, std::uint32_t count) {
    Bytes bytes = {
        static_cast<std::uint8_t>(version), static_cast<std::uint8_t>(version >> 8), 7, 0, 0, 0, width};
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<std::uint8_t>(count >> shift));
    }
    return bytes;
}

struct BoardPatchCase {
    const char* name;
    Bytes file;
    // Stands for the low byte of the version, the only byte the step may change.
    std::uint8_t firstByteAfter;
};

TEST(VersionMigration, VersionSixBoardFilesThatDoNotReadAsSixAreMarkedFive) {
    // The cases stand on both sides of each limit. A file marked 6 keeps its mark with width 9 and
    // a count up to 10000; 10001, another width or a negative count turns it into 5. The file of 8
    // bytes is too short for the 11-byte header and is left alone, and so is a file with another
    // version, even though its width of 8 would fail the test.
    const std::vector<BoardPatchCase> cases = {
        {"width 9, count 10000", BoardHeader(6, 9, 10000), 6},
        {"count 10001", BoardHeader(6, 9, 10001), 5},
        {"width 8", BoardHeader(6, 8, 12), 5},
        {"count -1", BoardHeader(6, 9, 0xFFFFFFFFu), 5},
        {"shorter than the header", Bytes{6, 0, 7, 0, 0, 0, 9, 1}, 6},
        {"version 7", BoardHeader(7, 8, 12), 7},
    };
    Migration migration;
    // 65 lies just below 70, so the step that checks the boards is among the first to run.
    migration.Stacks.Text->SetValue<std::int32_t>("save/version_info", 65);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The index makes the names differ, b0_data.bin to b5_data.bin, so one run handles all the
        // cases at once.
        WriteFile(migration.Stacks.Path("save/game/default/b" + std::to_string(i) + "_data.bin"),
                  cases[i].file);
    }
    WriteFile(migration.Stacks.Path("save/extra_challenge.bin"), std::string("kept"));
    ASSERT_TRUE(migration.Run().Completed());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Bytes after =
            ReadBytes(migration.Stacks.Path("save/game/default/b" + std::to_string(i) + "_data.bin"));
        // Starts from the whole file as written and replaces one byte, so the comparison also
        // fails if the step touches anything behind the version, or the length.
        Bytes expected = cases[i].file;
        expected[0] = cases[i].firstByteAfter;
        EXPECT_EQ(after, expected) << cases[i].name;
    }
    // 65 runs the 70 step, which stores 70 before its twin is tested.
    EXPECT_EQ(ReadText(migration.Stacks.Path("save/extra_challenge.bin")), "kept");
}

TEST(VersionMigration, StoredSeventySkipsBothStepsOfSeventy) {
    Migration migration;
    migration.Stacks.Text->SetValue<std::int32_t>("save/version_info", 70);
    // The same header as the width 8 case above, which becomes 5 when the step runs. Here it must
    // stay 6, which shows that the step was skipped.
    WriteFile(migration.Stacks.Path("save/game/default/default_data.bin"), BoardHeader(6, 8, 12));
    WriteFile(migration.Stacks.Path("save/extra_challenge.bin"), std::string("kept"));
    const auto result = migration.Run();
    EXPECT_EQ(result.From, VersionMigrationId::iOS_1_14_1);
    EXPECT_EQ(ReadBytes(migration.Stacks.Path("save/game/default/default_data.bin"))[0], 6);
    EXPECT_EQ(ReadText(migration.Stacks.Path("save/extra_challenge.bin")), "kept");
    EXPECT_EQ(migration.StoredVersion(), 110);
}

// Two steps act on one file in turn: the first raises the mark from 5 to 6, and the later one then
// checks the file as a version 6 board. Width 9 and count 3 pass that check.
TEST(VersionMigration, VersionFiveBoardsAreMarkedSixFromFifty) {
    Migration migration;
    migration.Stacks.Text->SetValue<std::int32_t>("save/version_info", 50);
    // Version 5 with a width of 9: the 70 step leaves it marked 6.
    WriteFile(migration.Stacks.Path("save/game/dc/day_data.bin"), BoardHeader(5, 9, 3));
    ASSERT_TRUE(migration.Run().Completed());
    EXPECT_EQ(ReadBytes(migration.Stacks.Path("save/game/dc/day_data.bin"))[0], 6);
}

// The challenge is stored as JSON text although its name ends in .bin, and the step writes the
// binary record under the same name. The start at 50 matters: from 65 or 70 the file is left as it
// is, as the tests above show.
TEST(VersionMigration, ExtraChallengeTextBecomesABinaryRecordAndTagsTakeTheirBinName) {
    Migration migration;
    migration.Stacks.Text->SetValue<std::int32_t>("save/version_info", 50);
    WriteFile(
        migration.Stacks.Path("save/extra_challenge.bin"),
        std::string(
            R"({"ConsecutiveDenials":2,"CurrentBet":{"Price":100,"Target":900},"CompletedStagesHistory":[3,4]})"));
    // The content is a plain word, so finding it unchanged under the new name shows that the file
    // was renamed without being parsed.
    WriteFile(migration.Stacks.Path("save/resource_provider_tags.json"), std::string("tags"));
    ASSERT_TRUE(migration.Run().Completed());
    const auto challenge =
        migration.Stacks.Binary->GetValue<ExtraChallenge::ExtraChallengeData>("save/extra_challenge.bin", {});
    EXPECT_EQ(challenge.ConsecutiveDenials, 2);
    // The bet is held by a pointer, so it has to be there before its target is read.
    ASSERT_TRUE(challenge.CurrentBet);
    EXPECT_EQ(challenge.CurrentBet->Target, 900);
    EXPECT_EQ(challenge.CompletedStagesHistory, (Serialization::List<std::int32_t>{3, 4}));
    EXPECT_EQ(ReadText(migration.Stacks.Path("save/resource_provider_tags.bin")), "tags");
    EXPECT_FALSE(migration.Has("save/resource_provider_tags.json"));
}

TEST(VersionMigration, OldBannerHistoryIsRewrittenInTodaysLayout) {
    Migration migration;
    // The rewrite belongs to a step after 70, so it runs from here while the board and challenge
    // steps do not.
    migration.Stacks.Text->SetValue<std::int32_t>("save/version_info", 70);
    BannersHistoryV22 old;
    old.History.Add(3, 638000000000000000);
    old.History.Add(11, 42);
    // Encodes with the old id through the same container code, so the chain gets a well-formed
    // file of that layout and no bytes have to be kept by hand.
    const Bytes oldBytes = Serialization::GeneratedContainer<BannersHistoryV22>::SerializeContainer(old);
    WriteFile(migration.Stacks.Path("save/banners.bin"), oldBytes);
    ASSERT_TRUE(migration.Run().Completed());

    const auto today =
        Serialization::GeneratedContainer<UI::Banners::History::BannersHistoryData>::DeserializeContainerSafe(
            ReadBytes(migration.Stacks.Path("save/banners.bin")));
    ASSERT_TRUE(today);
    EXPECT_EQ(today->History, old.History);
    // Reading with today's container is not the only proof: the old reader must now refuse the
    // file, so the id was changed as well as the content kept.
    EXPECT_FALSE(Serialization::GeneratedContainer<BannersHistoryV22>::DeserializeContainerSafe(
        ReadBytes(migration.Stacks.Path("save/banners.bin"))));

    // Today's layout already: the old reader refuses it and the file stays.
    Migration current;
    // Starts from the same number as the first run, so the same step meets the file. The bytes
    // must come out identical, which makes the step harmless to repeat.
    current.Stacks.Text->SetValue<std::int32_t>("save/version_info", 70);
    const Bytes todayBytes = ReadBytes(migration.Stacks.Path("save/banners.bin"));
    WriteFile(current.Stacks.Path("save/banners.bin"), todayBytes);
    ASSERT_TRUE(current.Run().Completed());
    EXPECT_EQ(ReadBytes(current.Stacks.Path("save/banners.bin")), todayBytes);
}

// A version that cannot be parsed must not be taken for an old one. The earlier steps would treat
// today's binary files as legacy data, so the chain goes on as if the latest version were stored,
// reports the error and writes 110 again.
TEST(VersionMigration, UnreadableStoredVersionKeepsTodaysFiles) {
    Migration migration;
    ExtraChallenge::ExtraChallengeData challenge;
    challenge.ConsecutiveDenials = 2;
    challenge.CurrentBet = std::make_shared<ExtraChallenge::ExtraChallengeBetData>();
    challenge.CurrentBet->Price = 100;
    migration.Stacks.Binary->SetValue("save/extra_challenge.bin", challenge);
    migration.Stacks.Binary->SetValue("save/game/default/default_time.bin",
                                      GameData::GameTimeData{900, 1, 2, 3, 4, 5});
    // The values have to be on disk before the next two lines read them as the reference bytes.
    migration.Stacks.Binary->ForceSave();
    const Bytes challengeBytes = ReadBytes(migration.Stacks.Path("save/extra_challenge.bin"));
    const Bytes timeBytes = ReadBytes(migration.Stacks.Path("save/game/default/default_time.bin"));
    // Written past the text stack, straight to the file, as the stack would store only well-formed
    // values.
    WriteFile(migration.Stacks.Path("save/version_info"), std::string("{not a number"));

    const auto result = migration.Run();
    EXPECT_TRUE(result.VersionUnreadable);
    EXPECT_EQ(result.From, VersionMigrationId::Latest);
    EXPECT_EQ(ReadBytes(migration.Stacks.Path("save/extra_challenge.bin")), challengeBytes);
    EXPECT_EQ(ReadBytes(migration.Stacks.Path("save/game/default/default_time.bin")), timeBytes);
    EXPECT_EQ(migration.StoredVersion(), 110);
    EXPECT_FALSE(migration.Stacks.Errors->Reports().empty());
}

// A step deletes its legacy file only after the new one is written, and the stored version does
// not move past a failed step. Together these let the next start repeat the step with nothing
// lost.
TEST(VersionMigration, FailedWriteOfLegacyCoinsKeepsTheLegacyFileAndRunsAgain) {
    Migration migration;
    migration.Stacks.Text->SetValue<std::int32_t>("save/version_info", 40);
    WriteFile(migration.Stacks.Path("CoinsRepository.CoinsData"), std::string(R"({"Coins":77})"));
    // A folder in the way of the target: its write fails.
    fs::create_directories(migration.Stacks.Path("save/coins.bin"));

    const auto failed = migration.Run();
    EXPECT_FALSE(failed.Completed());
    EXPECT_EQ(failed.FailedMigrator, "VersionMigrator_GP_1_18");
    // Still 40, so the second run below begins with the same step again.
    EXPECT_EQ(migration.StoredVersion(), 40);
    EXPECT_EQ(ReadText(migration.Stacks.Path("CoinsRepository.CoinsData")), R"({"Coins":77})");

    // The folder is empty, so a plain remove is enough to clear the way for the file.
    fs::remove(migration.Stacks.Path("save/coins.bin"));
    const auto next = migration.Run();
    EXPECT_TRUE(next.Completed());
    EXPECT_EQ(migration.Stacks.Binary->GetValue<Coins::CoinsData>("save/coins.bin", {}).Coins, 77);
    EXPECT_FALSE(migration.Has("CoinsRepository.CoinsData"));
    EXPECT_EQ(migration.StoredVersion(), 110);
}

// Lists the numbers of a board in reading order. Bytes that do not parse give {-1}, so they differ
// from a readable board without cells, which gives an empty list. The closed flags are appended to
// the vector passed in and are not cleared first, so the caller starts with an empty one.
std::vector<int> BoardNumbers(const Bytes& bytes, std::vector<bool>* closed = nullptr) {
    const auto board = Gameplay::BoardDataSerializer::Deserialize(bytes);
    std::vector<int> numbers;
    if (!board) {
        return {-1};
    }
    for (const auto& cell : board->Cells()) {
        numbers.push_back(cell->Number());
        if (closed) {
            closed->push_back(cell->IsClosed());
        }
    }
    return numbers;
}

TEST(VersionMigration, UnversionedPreferencesTravelThroughTheWholeChain) {
    Migration migration("unversioned");
    // Read before the run, since the last check needs the exact text to show that the chain only
    // reads the preferences.
    const std::string preferencesBefore = ReadText(migration.PreferencesFile.Path() / "preferences.json");
    const auto result = migration.Run();
    ASSERT_TRUE(result.Completed()) << result.FailureMessage;
    EXPECT_EQ(result.From, VersionMigrationId::Unversioned);
    EXPECT_EQ(migration.StoredVersion(), 110);

    // The grid was stored bottom up: the two top rows, top first; the row of
    // sevens below the empty row is dropped.
    std::vector<bool> closed;
    EXPECT_EQ(BoardNumbers(ReadBytes(migration.Stacks.Path("save/game/default/default_data.bin")), &closed),
              (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(closed, (std::vector<bool>{false, false, true, false}));

    const auto user = migration.Stacks.Binary->GetValue<UserData::UserProfileData>("save/profile.bin", {});
    EXPECT_TRUE(user.IsSound);
    EXPECT_TRUE(user.IsVibration);
    EXPECT_EQ(user.Hints, 3);
    EXPECT_TRUE(user.IsTutorialComplete); // tutorial step 6 completed the intro
    EXPECT_EQ(user.AddButtonOnboarding, 0);
    EXPECT_EQ(migration.Stacks.Binary->GetValue<GameProfileData>("save/game/default/default_profile.bin", {})
                  .Clears,
              2);
    EXPECT_EQ(
        migration.Stacks.Binary->GetValue<GameData::GameTimeData>("save/game/default/default_time.bin", {})
            .LevelTime,
        75);
    // These are names of legacy files, one of which the onboarding test below feeds to the chain
    // by hand. None may be left once the chain has ended, whether it found them or made them on
    // the way.
    EXPECT_FALSE(migration.Has("TemplateProject.UserData.LevelProgress"));
    EXPECT_FALSE(migration.Has("TemplateProject.GameData.GameProfileManager"));
    EXPECT_FALSE(migration.Has("TemplateProject.UserData.UserProfileManager"));
    // The preference values stay in place.
    EXPECT_EQ(ReadText(migration.PreferencesFile.Path() / "preferences.json"), preferencesBefore);
}

// Moves files, whole folders and the balance setting out of the save folder. A name already
// present in the target wins: the target keeps its content and the source stays where it was, so
// neither text is lost.
TEST(VersionMigration, OldResourceFoldersMoveUnlessTheTargetIsTaken) {
    Migration migration;
    WriteFile(migration.Stacks.Path("game_balance/2.cvr"), std::string("balance"));
    WriteFile(migration.Stacks.Path("stages_db/a.cvr"), std::string("stages"));
    WriteFile(migration.Stacks.Path("resources/free.txt"), std::string("moved"));
    WriteFile(migration.Stacks.Path("resources/taken.txt"), std::string("old"));
    WriteFile(migration.Stacks.Path("resources/pack/x.bin"), std::string("folder"));
    WriteFile(migration.Resources.Path() / "taken.txt", "new");
    // Stored under the old key without the save/ prefix. It has to replace the default 1.cvr that
    // a fresh install would get.
    migration.Stacks.Text->SetValue<std::string>("balance_version", "2.cvr");
    ASSERT_TRUE(migration.Run().Completed());
    EXPECT_EQ(ReadText(migration.Resources.Path() / "game_balance/2.cvr"), "balance");
    EXPECT_EQ(ReadText(migration.Resources.Path() / "stages_db/a.cvr"), "stages");
    EXPECT_EQ(ReadText(migration.Resources.Path() / "free.txt"), "moved");
    EXPECT_EQ(ReadText(migration.Resources.Path() / "taken.txt"), "new");
    EXPECT_EQ(ReadText(migration.Stacks.Path("resources/taken.txt")), "old");
    EXPECT_EQ(ReadText(migration.Resources.Path() / "pack/x.bin"), "folder");
    EXPECT_EQ(migration.Stacks.Text->GetValue<std::string>("save/balance_version", ""), "2.cvr");
}

namespace Legacy = LegacyGameState;

// A grid from rows written top row first, as texts: a digit is a cell, "." an
// empty slot, "h" a hidden 5, "c" after a digit closes it.
Legacy::Grid GridOf(const std::vector<std::string>& rowsTopFirst, bool bottomUp) {
    // Fills the grid by column first, so grid[c][r] is the slot in column c and stored row r. Rows
    // should all have the same number of slots, as a shorter one would leave its last columns with
    // fewer entries.
    const std::size_t height = rowsTopFirst.size();
    Legacy::Grid grid;
    for (std::size_t r = 0; r < height; ++r) {
        // With bottomUp the last text row is stored first. For two rows, r = 0 takes row 1 and r =
        // 1 takes row 0.
        const std::string& row = rowsTopFirst[bottomUp ? height - 1 - r : r];
        std::size_t column = 0;
        for (std::size_t i = 0; i < row.size(); ++i) {
            // The mark belongs to the digit before it, which has already looked ahead for it, so
            // it takes no column. In "45c6" the 5 is closed and the 6 lands in column 2.
            if (row[i] == 'c') {
                continue;
            }
            // A dot leaves the cell with its default values, and that is the empty slot.
            Legacy::StepCell cell;
            if (row[i] == 'h') {
                cell = {Legacy::HiddenOn, 5};
            } else if (row[i] != '.') {
                cell = {i + 1 < row.size() && row[i + 1] == 'c' ? Legacy::ClosedOn : 0, row[i] - '0'};
            }
            // Only the first row makes columns, one at a time; later rows find them in place.
            if (grid.size() <= column) {
                grid.resize(column + 1);
            }
            grid[column].push_back(cell);
            ++column;
        }
    }
    return grid;
}

TEST(LegacyGameState, UnversionedGridsKeepTheRowsShowingNumbersFromTheTop) {
    std::vector<std::string> tall(20, ".........");
    for (int r = 0; r < 6; ++r) {
        tall[r] = "123456789";
    }
    // Row 15 shows numbers but lies below the empty rows 6 to 14. It must be dropped, so the
    // result has the six top rows only, turned to top first.
    tall[15] = "111111111";
    EXPECT_EQ(Legacy::TrimUnversionedGrid(GridOf(tall, true)),
              GridOf(std::vector<std::string>(6, "123456789"), false));
    // A row of hidden cells shows no number, so trimming stops at the very first row. The three
    // columns remain, each of them empty.
    EXPECT_EQ(Legacy::TrimUnversionedGrid(GridOf({"hh.", "123"}, true)), Legacy::Grid(3));
}

TEST(LegacyGameState, BoardStopsAtTheFirstEmptyOrHiddenSlot) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<int> numbers;
    };
    for (const Case& c :
         {Case{"whole", {"123", "45c6"}, {1, 2, 3, 4, 5, 6}}, Case{"empty slot", {"12.", "456"}, {1, 2}},
          Case{"hidden first", {"h23456789"}, {}}}) {
        Legacy::OptimizedProgress progress;
        // An earlier step with other numbers. A 9 in the results would mean that the board was not
        // taken from the last step.
        progress.Steps.push_back({0, 0, 0, 0, GridOf({"999"}, false)});
        progress.Steps.push_back({0, 0, 0, 0, GridOf(c.rows, false)});
        const auto bytes = Legacy::ConvertBoard(progress);
        ASSERT_TRUE(bytes) << c.name;
        // For the hidden first slot the expected list is empty, not {-1}: the conversion still
        // gives a readable board, one without cells.
        EXPECT_EQ(BoardNumbers(*bytes), c.numbers) << c.name;
    }
    // Without any step there is no board to convert, so nothing is returned.
    EXPECT_FALSE(Legacy::ConvertBoard({}));
}

TEST(LegacyGameState, OnboardingStateFollowsTheTooltipCounter) {
    // Each row holds the counter and the session before the run, then the state and the session
    // after it. A counter of 1 gives state 2 and keeps the session, 2 gives state 4 and sets the
    // session to 0, and 0 gives state 0 and keeps the session 5.
    for (const auto& [counter, session, onboarding, sessionAfter] :
         {std::tuple{1, 2147483647, 2, 2147483647}, std::tuple{2, 2147483647, 4, 0},
          std::tuple{0, 5, 0, 5}}) {
        // A new save folder for each row, because a finished run has stored 110 and would skip the
        // step.
        Migration migration;
        migration.Stacks.Text->SetValue<std::int32_t>("save/version_info", 30);
        WriteFile(migration.Stacks.Path("TemplateProject.GameData.GameProfileManager"),
                  R"({"TooltipHintShowCounter":)" + std::to_string(counter) +
                      R"(,"AddOnboardingSessionNumber":)" + std::to_string(session) + "}");
        ASSERT_TRUE(migration.Run().Completed());
        const auto user =
            migration.Stacks.Binary->GetValue<UserData::UserProfileData>("save/profile.bin", {});
        EXPECT_EQ(user.AddButtonOnboarding, onboarding) << counter;
        EXPECT_EQ(user.AddOnboardingSessionNumber, sessionAfter) << counter;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Data
