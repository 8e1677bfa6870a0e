// A day's level from its month's cached pack: names, the level list, its
// reports and the game data.
#include "DailyChallengeTestSupport.h"
#include "board/format/BoardDataSerializer.h"
#include "board/format/CustomLevelBoardData.h"
#include "core/data/CrcCalculator.h"
#include "daily_challenge/content/cache/DailyChallengeCacheManager.h"
#include "daily_challenge/content/cache/DailyChallengeResourcesProvider.h"
#include "daily_challenge/core/DateTimeExtensions.h"
#include "daily_challenge/game/DcLevels.h"
#include "daily_challenge/game/StreamingAssetsDcBoardDataProvider.h"
#include "fakes/RecordingGameErrors.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"
#include "support/TempFiles.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The entries are made for the edge cases the tests ask about. "03.07" appears twice, first with
// capitalised keys, so a match must ignore letter case and take the 1200, not the 99. "03.08" has
// a score of 0, the 9th has no entry, and the second stage carries no seed.
const char* const MarchList = R"({"levels": [
    {"ID": "03.07", "Score": 1200, "stages": [{"seed": "0123456789ABCDEF", "adds": 3}, {"adds": 2}]},
    {"id": "03.07", "score": 99},
    {"id": "03.08", "score": 0}]})";

// Tests fill the cache through Cached, ask for a day through Game and read what was reported
// through Messages. The fixture base is built before the members below, so _settings and _provider
// exist when _data takes them.
class DayLevels : public testing::Test, public DailyChallengeFixture {
protected:
    // The base constructor fixes the clock at noon of 7 March 2024 before any member is built, and
    // Initialize runs in the body, once the cache manager and the resources provider exist too.
    DayLevels() : DailyChallengeFixture(Date(2024, 3, 7, 12)) { _data.Initialize(); }

    // A cached pack holding `assets`, used by the month of `year`-`month`.
    void Cached(std::uint32_t id, int year, int month,
                const std::vector<std::pair<std::string, std::string>>& assets) {
        CVR::CvrPackageWriter writer(false);
        for (const auto& [name, text] : assets) {
            // The pack stores a resource under the hash of its name, so a name that differs in one
            // character, such as "2024-04" for "2024-03", is simply not found.
            writer.AddResource(CVR::HashValue::Hash(name), Bytes(text.begin(), text.end()));
        }
        const Bytes bytes = writer.Build();
        // The checksum is taken from the very bytes handed to SaveFile, so the record and the
        // stored pack agree.
        const DailyChallengeBackendFileModel file{id, "/packs/" + std::to_string(id),
                                                  DataManagement::CrcCalculator::GetCrc(bytes), 100};
        ASSERT_TRUE(_cache.SaveFile(bytes, file));
        // The content entry ties a month, given as the timestamp of its first day, to the pack
        // through the same id the file record carries.
        const DailyChallengeBackendContentModel content{
            DateTimeExtensions::ToUnixTimestamp(Date(year, month, 1)), id, 1, 100};
        _cache.AddContentToCached(content);
        // The reply is a shared pointer that a test may have reset, so it is made here when
        // absent. The reference lets the new reply land in _data itself.
        auto& reply = _data.BackendData().Response;
        if (!reply) {
            reply = std::make_shared<DailyChallengeBackendResponseModel>();
        }
        // Content and file are appended, so a second call adds a month and leaves the earlier ones
        // in the reply.
        reply->Content.push_back(content);
        reply->Files.push_back(file);
    }
    // The 0.4 progress and the banner source are fixed here, and the first test looks for both in
    // the game data. The result is null when the day cannot be played.
    std::shared_ptr<DcGameData> Game(const Core::DateTime& day, bool dcloType = false) {
        return DcLevels::GetGameData({_resources, _data, *_errors.Shared(), dcloType}, day, 0.4f,
                                     PlayClickSource::banner, nullptr);
    }
    // Collecting also checks that each report has the content file source. The list covers the
    // whole test so far, so callers that provoke several reports compare counts or look at the
    // last.
    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const auto& r : _errors->Reports()) {
            EXPECT_EQ(r.Source, "[GameDataError] Type: content_file, Mode: 2");
            messages.push_back(r.Message.value_or(""));
        }
        return messages;
    }

    Fakes::ScopedRecordingGameErrors _errors;
    // Declaration order matters: the cache manager takes _data and the resources provider takes
    // both, so they are built after what they refer to and destroyed before it.
    DailyChallengeDataController _data{_settings, _provider};
    DailyChallengeCacheManager _cache{_data};
    DailyChallengeResourcesProvider _resources{_data, _cache};
};

TEST_F(DayLevels, NamesOfADay) {
    const Core::DateTime day = Date(2024, 3, 7);
    // Padding differs from name to name: the asset, level key and board pack write March as "03",
    // while the save key writes plain "3" and "7". Changing the save key's form would change the
    // key a day's progress is stored under.
    EXPECT_EQ(DcLevels::AssetName(day), "2024-03");
    EXPECT_EQ(DcLevels::LevelKey(day), "03.07");
    EXPECT_EQ(DcLevels::SaveKey(day), "dc_2024.3.7");
    EXPECT_EQ(DcLevels::BoardPackName(day), "dc_2024_03.cvr");
    EXPECT_EQ(DcLevels::SaveKey(Date(2024, 12, 25)), "dc_2024.12.25");
}

TEST_F(DayLevels, TheDaysGameDataComesFromTheFirstLevelWithItsId) {
    // Two entries match "03.07", and the target tells which one was used: 1200 is the first, 99
    // the second.
    Cached(3, 2024, 3, {{"2024-03", MarchList}});
    const auto game = Game(Date(2024, 3, 7));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->SaveDataKey(), "dc_2024.3.7");
    EXPECT_EQ(game->LevelId(), "dc_2024.3.7");
    EXPECT_EQ(game->LevelScoreTarget(), 1200) << "the first of two with the id; keys in any letter case";
    ASSERT_EQ(game->LevelData()->stages.size(), 2u);
    EXPECT_EQ(game->LevelData()->stages[0].seed, "0123456789ABCDEF");
    // A stage without a seed keeps an absent value, not an empty string, while its adds are still
    // read.
    EXPECT_EQ(game->LevelData()->stages[1].seed, std::nullopt);
    EXPECT_EQ(game->LevelData()->stages[1].adds, 2);
    EXPECT_FLOAT_EQ(game->LevelProgress(), 0.4f);
    EXPECT_EQ(game->LevelTime1S(), 0.0f) << "no time played yet";
    EXPECT_EQ(game->GetPlayClickSource(), PlayClickSource::banner);
    EXPECT_TRUE(Messages().empty());
}

// An unreadable list gives no game at all, whereas a readable list that lacks the day or its score
// still gives one. Each failure leaves exactly one report with its own message.
TEST_F(DayLevels, BadPacksAreReportedAndAMissingDayOrScorePlaysTheDefaultTarget) {
    struct Case {
        const char* name;
        const char* list; // none: the pack lacks the month's asset
        int day;
        bool dcloType;
        bool plays;
        int target;
        std::string message;
    };
    // The 550 is the target used when the list has none to offer: the 9th is missing, and the 8th
    // has score 0. With dcloType set, the same score 0 is kept as the target and nothing is
    // reported.
    const std::vector<Case> cases = {
        {"no asset", nullptr, 7, false, false, 0, "Resource string is empty for 2024-3-7"},
        {"malformed", "{\"Levels\": [", 7, false, false, 0, "Cannot parse string for 2024-3-7"},
        {"no Levels", "{\"days\": []}", 7, false, false, 0, "Cannot parse string for 2024-3-7"},
        {"missing day", MarchList, 9, false, true, 550, "Cannot find requested level data for 2024-3-9"},
        {"score 0", MarchList, 8, false, true, 550, "Invalid pack: no score"},
        {"score 0, new levels", MarchList, 8, true, true, 0, ""},
    };
    std::uint32_t id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The packs on disk, the cache records and the backend reply are all cleared, otherwise a
        // pack from the case before could answer for this one.
        fs::remove_all(_cache.Folder());
        _data.CacheManagerData() = {};
        _data.BackendData().Response.reset();
        if (c.list) {
            // The id is raised before use, so the six cases get packs 11 to 16 and share none.
            Cached(++id, 2024, 3, {{"2024-03", c.list}});
        } else {
            // The pack is still filed under March, but its one asset is named for April, so the
            // pack is found and the text for "2024-03" is not.
            Cached(++id, 2024, 3, {{"2024-04", MarchList}});
        }
        // The recorder belongs to the fixture and keeps the reports of earlier cases, so a case is
        // judged by how many it adds.
        const std::size_t before = _errors->Reports().size();
        const auto game = Game(Date(2024, 3, c.day), c.dcloType);
        EXPECT_EQ(game != nullptr, c.plays);
        if (game) {
            EXPECT_EQ(game->LevelScoreTarget(), c.target);
        }
        const auto messages = Messages();
        if (c.message.empty()) {
            EXPECT_EQ(messages.size(), before);
        } else {
            // This must stop the test on a mismatch, since back() on an empty list is undefined.
            ASSERT_EQ(messages.size(), before + 1);
            EXPECT_EQ(messages.back(), c.message);
        }
    }
}

TEST_F(DayLevels, NoCachedPackIsReportedAsAnEmptyResource) {
    // Nothing is cached here, and the outcome matches that of a pack without the month's asset: no
    // game and one report with the same text.
    EXPECT_EQ(Game(Date(2024, 3, 7)), nullptr);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Resource string is empty for 2024-3-7"});
}

TEST_F(DayLevels, ARepeatedMonthPlaysTheListItsPackFilesUnderItsOwnMonth) {
    // The clock moves two years past the only cached month, so the 2026 day can be served only by
    // repeating March 2024.
    SetNow(Date(2026, 3, 7, 12));
    Cached(3, 2024, 3, {{"2024-03", MarchList}});
    // Cached has made sure that a reply exists, so the flag is set after it.
    _data.BackendData().Response->IsRepeatable = true;
    const auto game = Game(Date(2026, 3, 7));
    ASSERT_NE(game, nullptr) << (Messages().empty() ? "" : Messages().back());
    // The save key follows the day being played, 2026, while the 1200 comes from the 2024 list.
    // Progress of a repeated month therefore does not land on the key of the year it came from.
    EXPECT_EQ(game->SaveDataKey(), "dc_2026.3.7");
    EXPECT_EQ(game->LevelScoreTarget(), 1200);
}

// The shipped boards of a month: the day's resource of "board_data/dc_YYYY_MM.cvr".
TEST(ShippedDayBoards, TheDaysResourceOfItsMonthsFileOrNoneWithTheFilesReport) {
    Fakes::ScopedRecordingGameErrors errors;
    Corvane::Tests::TempDirectory shipped;
    const fs::path folder = shipped.Path() / "board_data";
    fs::create_directories(folder);
    const auto write = [&](const std::string& name, const Bytes& bytes) {
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    CVR::CvrPackageWriter writer(false);
    const std::string board = "AAcAAAAJ";
    // Inside a month's file a board is named by the bare day number, "7" and not "07".
    writer.AddResource(CVR::HashValue::Hash("7"), Bytes(board.begin(), board.end()));
    // The 9th is present but empty, which the cases tell apart from the 8th, which is not in the
    // file.
    writer.AddResource(CVR::HashValue::Hash("9"), Bytes());
    write("dc_2024_03.cvr", writer.Build());
    write("dc_2024_04.cvr", Bytes{'n', 'o', 't', ' ', 'a', ' ', 'p', 'a', 'c', 'k'});
    const std::string march = (folder / "dc_2024_03.cvr").string();
    const std::string april = (folder / "dc_2024_04.cvr").string();

    struct Case {
        const char* name;
        Core::DateTime day;
        std::optional<std::string> board;
        std::optional<std::string> report;
    };
    // A missing file and an empty board give no board and no report. A report comes when the file
    // exists but cannot be used for the day: it lacks the day's resource, or it is no package.
    const Case cases[] = {
        {"the day's board", Core::DateTime(2024, 3, 7), board, std::nullopt},
        {"a day the file lacks", Core::DateTime(2024, 3, 8), std::nullopt,
         "Cannot parse cvr: Failed to parse 8 from " + march + ": NULL"},
        {"an empty board text", Core::DateTime(2024, 3, 9), std::nullopt, std::nullopt},
        {"a month without a file", Core::DateTime(2024, 5, 7), std::nullopt, std::nullopt},
        {"a file that is no package", Core::DateTime(2024, 4, 7), std::nullopt,
         "Cannot parse cvr: Initialize returned FALSE at \"" + april + "\""},
    };
    // The provider is given the parent folder and adds "board_data" itself, as the next check
    // shows.
    StreamingAssetsDcBoardDataProvider provider(errors.Shared(), shipped.Path());
    EXPECT_EQ(provider.BoardDataDirectoryPath(), folder);
    for (const Case& c : cases) {
        const std::size_t before = errors->Reports().size();
        const auto task = provider.GetBoardData(c.day);
        // The task is already complete when it is returned, and a missing or broken board is a
        // result without a board, not a failed task.
        ASSERT_TRUE(task.IsCompletedSuccessfully()) << c.name;
        const auto custom = std::dynamic_pointer_cast<Gameplay::CustomLevelBoardData>(task.Result());
        // The cast of an empty result gives null, which is turned into nullopt so that one
        // comparison covers both outcomes.
        EXPECT_EQ(custom ? std::optional(custom->Base64()) : std::nullopt, c.board) << c.name;
        const auto reports = errors->Reports();
        ASSERT_EQ(reports.size(), before + (c.report ? 1 : 0)) << c.name;
        if (c.report) {
            EXPECT_EQ(reports.back().Source, "[GameDataError] Type: content_file, Mode: 1") << c.name;
            EXPECT_EQ(reports.back().Reason, Platform::ExceptionReason::converting_exception) << c.name;
            EXPECT_EQ(reports.back().Object, "StreamingAssetsDcBoardDataProvider") << c.name;
            // The expected text holds the full temporary path and can pass 128 characters, so it
            // is cut to the length the report keeps.
            EXPECT_EQ(reports.back().Message, c.report->substr(0, 128)) << c.name;
        }
    }
}

// The boards the game ships read as boards of the board format.
TEST(ShippedDayBoards, TheShippedMonthsBoardsAreBoards) {
    Fakes::ScopedRecordingGameErrors errors;
    // This reads the real assets folder, so the assets must keep a March 2024 file with a board
    // for the 7th.
    StreamingAssetsDcBoardDataProvider provider(errors.Shared(), TALLYRUN_ASSETS_DIR);
    const auto task = provider.GetBoardData(Core::DateTime(2024, 3, 7));
    const auto custom = std::dynamic_pointer_cast<Gameplay::CustomLevelBoardData>(task.Result());
    ASSERT_NE(custom, nullptr);
    // Only the decoding is checked: a board that reads at all passes, whatever it contains.
    const auto read = Gameplay::BoardDataSerializer::Deserialize(std::string_view(custom->Base64()));
    ASSERT_NE(read.Data, nullptr);
    EXPECT_TRUE(errors->Reports().empty());
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
