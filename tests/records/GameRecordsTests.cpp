/*
 * Checks that the board, profile, stage and time records of a game reach the right files and come
 * back from them. Managers are built over a SaveStacks and given a game type and id, which decide
 * the file names, before they are changed. The tests then look at the files on disk, or read
 * through a second manager over the same stack. Older and damaged boards are planted as raw bytes
 * before a manager is prepared. The time and profile tests also watch when a save happens and
 * which change events fire.
 */
#include "RecordsTestSupport.h"
#include "board/format/BoardDataSerializer.h"
#include "board/records/BoardDataBinary.h"
#include "board/records/BoardDataConverter.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/game/GameTimeManager.h"
#include "records/game/StagesDataManager.h"
#include "records/serialization/BinarySerializerFacade.h"

#include <fstream>
#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Testing {
namespace {

using namespace Data;
using Gameplay::GameType;

std::shared_ptr<Gameplay::BoardModel> BoardOf(std::initializer_list<int> digits) {
    auto board = std::make_shared<Gameplay::BoardModel>(9, Gameplay::BoardModelSettings::Default(),
                                                        Gameplay::BoardRules());
    for (const int digit : digits) {
        board->AddCell(static_cast<std::uint8_t>(digit), 0);
    }
    return board;
}

std::vector<int> DigitsOf(const Gameplay::BoardModel& board) {
    std::vector<int> digits;
    for (const auto& cell : board.Cells()) {
        digits.push_back(cell->Number());
    }
    return digits;
}

// Plants raw bytes without going through the save stack. The folders are created first because
// opening an ofstream does not create them, and the failed open would pass silently.
void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(GameRecords, TheDefaultGameUsesDefaultAsModeAndIdInEveryKey) {
    SaveStacks stacks;
    GameModelManager model(stacks.Binary, stacks.Errors.Shared());
    GameProfileManager profile(stacks.Binary, nullptr);
    StagesDataManager stages(stacks.Binary);
    GameTimeManager times(stacks.Binary, {});
    model.PrepareData(GameType::Default, "default");
    profile.PrepareGame(GameType::Default, "default");
    stages.PrepareGame(GameType::Default, "default");
    times.PrepareGame(GameType::Default, "default");
    EXPECT_EQ(model.Model()->Width(), 9);
    EXPECT_TRUE(model.Model()->Cells().empty());

    model.SetModel(BoardOf({1, 9, 5}));
    profile.Set(&GameProfileData::UserScore, 10);
    stages.Set(0, StageProfileData{});
    // Starting from zero, 30 seconds lands exactly on the save boundary; a step of 31 would pass
    // it and leave no time file.
    times.AddSeconds(30);
    EXPECT_EQ(stacks.Files(), (std::vector<std::string>{"save/game/default/default_data.bin",
                                                        "save/game/default/default_profile.bin",
                                                        "save/game/default/default_stages.bin",
                                                        "save/game/default/default_time.bin"}));

    // A second manager has none of the first one's memory, so these digits can only come from the
    // saved record.
    GameModelManager reloaded(stacks.Binary, stacks.Errors.Shared());
    reloaded.PrepareData(GameType::Default, "default");
    EXPECT_EQ(DigitsOf(*reloaded.Model()), (std::vector<int>{1, 9, 5}));
    EXPECT_EQ(reloaded.NumbersLeft(), 3);
}

TEST(GameRecords, TheTutorialWritesNoBoard) {
    SaveStacks stacks;
    GameModelManager model(stacks.Binary, stacks.Errors.Shared());
    GameProfileManager profile(stacks.Binary, nullptr);
    model.PrepareData(GameType::Tutorial, "tutorial");
    profile.PrepareGame(GameType::Tutorial, "tutorial");
    // Neither SetModel nor Save writes a board for the tutorial, while the profile of the same
    // game is still written.
    model.SetModel(BoardOf({1, 1}));
    model.Save();
    profile.Set(&GameProfileData::Clears, 1);
    EXPECT_EQ(stacks.Files(), std::vector<std::string>{"save/game/tutorial/tutorial_profile.bin"});
    EXPECT_THROW(model.SetModel(nullptr), Base::ArgumentNullException);
    EXPECT_THROW(model.PrepareData(GameType::LiveOps, "x"), Base::ArgumentOutOfRangeException);
}

TEST(GameRecords, SavedBoardsReadByTheirFirstByte) {
    const auto board = BoardOf({3, 7, 2});
    const auto record = DataSave::BinarySerializerFacade::TrySerialize(
        Gameplay::Data::BoardDataConverter::Convert(board->GetData()));
    ASSERT_TRUE(record);
    struct Case {
        const char* Name;
        Bytes Stored;
        std::vector<int> Digits;
        std::size_t Reports;
    };
    // The same board in two encodings must give the same digits with no report. Bytes in neither
    // encoding, including a file that exists but is empty, give an empty board of width 9 and one
    // report.
    const std::vector<Case> cases = {
        {"record", *record, {3, 7, 2}, 0},
        {"board format v7", Gameplay::BoardDataSerializer::Serialize(board->GetData()), {3, 7, 2}, 0},
        {"garbage", Bytes{0x42, 0x13, 0x37}, {}, 1},
        {"zero bytes", Bytes{}, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SaveStacks stacks;
        WriteFile(stacks.Path("save/game/default/default_data.bin"), c.Stored);
        GameModelManager model(stacks.Binary, stacks.Errors.Shared());
        model.PrepareData(GameType::Default, "default");
        EXPECT_EQ(DigitsOf(*model.Model()), c.Digits);
        EXPECT_EQ(model.Model()->Width(), 9);
        EXPECT_EQ(stacks.Errors->Reports().size(), c.Reports);
    }
}

TEST(GameRecords, ALegacyVersionSixBoardIsRead) {
    // Version, next cell id, width, cell count, digit nibbles, no closed
    // bits, the cell ids, the adds count, no rules.
    SaveStacks stacks;
    WriteFile(stacks.Path("save/game/default/default_data.bin"),
              Hex("06 00 02 00 00 00 09 02 00 00 00 46 00 00 00 00 00 01 00 00 00 00 00 00 00 00"));
    GameModelManager model(stacks.Binary, stacks.Errors.Shared());
    model.PrepareData(GameType::Default, "default");
    EXPECT_EQ(DigitsOf(*model.Model()), (std::vector<int>{4, 6}));
    for (const auto& report : stacks.Errors->Reports()) {
        ADD_FAILURE() << report.Source << ": " << report.Message.value_or("");
    }
}

TEST(StagesData, SetPadsWithFreshEmptyRecords) {
    SaveStacks stacks;
    StagesDataManager stages(stacks.Binary);
    stages.PrepareGame(GameType::Default, "default");
    StageProfileData record;
    record.Seed = "0000000a312";
    record.PatternWeight = 0.5f;
    // Index 3 in an empty list makes four records, with 0 to 2 filled by defaults. The record's
    // weight of 0.5 differs from the default 1, so padding copied from it would be noticed.
    stages.Set(3, record);
    ASSERT_EQ(stages.Count(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(stages.Get(i), StageProfileData());
        // Compared with a literal as well, because the equality above would also hold if the
        // default itself changed.
        EXPECT_EQ(stages.Get(i).PatternWeight, 1.0f);
    }
    EXPECT_EQ(stages.Get(3), record);
    // Reading past the end gives a default record and does not grow the list: GetLatest still
    // returns the one at index 3.
    EXPECT_EQ(stages.Get(10), StageProfileData());
    EXPECT_EQ(stages.GetLatest(), record);
    try {
        stages.Get(-1);
        FAIL();
    } catch (const Base::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "stageIdx");
        EXPECT_STREQ(error.what(), "stageIdx can not be negative");
    }
    StagesDataManager reloaded(stacks.Binary);
    reloaded.PrepareGame(GameType::Default, "default");
    EXPECT_EQ(reloaded.Count(), 4u);
    EXPECT_EQ(reloaded.Get(3), record);
}

TEST(GameTimes, SaveAtTheThirtySecondBoundaryOnly) {
    struct Case {
        const char* Name;
        int Start;
        int Step;
        bool Saves;
    };
    // The total after the step must land on the boundary, not merely cross it: 29 + 2 gives 31 and
    // saves nothing. A total of 0 counts as a boundary too.
    const std::vector<Case> cases = {
        {"29 + 1", 29, 1, true}, {"30 + 1", 30, 1, false}, {"29 + 2", 29, 2, false}, {"0 + 0", 0, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SaveStacks stacks;
        GameTimeManager times(stacks.Binary, {});
        times.PrepareGame(GameType::Default, "default");
        times.SetLevelTime(c.Start);
        stacks.Binary->ForceSave();
        // Clears away what setting the start time may have written, so a file found afterwards
        // comes from AddSeconds. ForceSave goes first so that no pending write can bring the file
        // back.
        std::filesystem::remove(stacks.Path("save/game/default/default_time.bin"));
        times.AddSeconds(c.Step);
        EXPECT_EQ(!stacks.Files().empty(), c.Saves);
        // SetLevelTime leaves LevelTimeClear alone, so only the step shows: 1 for 29 + 1, not 30.
        EXPECT_EQ(times.Times().LevelTimeClear, c.Step);
    }
}

TEST(GameTimes, BoardTimeAlsoCountsTimeOnMatchAndTheMomentsOfStoppingSave) {
    SaveStacks stacks;
    // Declared before the manager, which receives pointers to them, so they are destroyed after
    // it.
    Base::Event<> quitting;
    Base::Event<bool> focus;
    Base::Event<Platform::AdState> interstitial;
    GameTimeManager times(stacks.Binary, {&quitting, &focus, &interstitial, nullptr});
    times.PrepareGame(GameType::Daily, "2026-12-26");
    std::vector<int> seen;
    const auto subscription = times.ChangeTimeOnBoard.Subscribe([&](int value) { seen.push_back(value); });
    times.AddSecondsBoard(1);
    EXPECT_EQ(times.Times().TimeOnMatch, 1);
    EXPECT_EQ(seen, std::vector<int>{1});
    EXPECT_TRUE(stacks.Files().empty());
    interstitial.Invoke(Platform::AdState::showing);
    EXPECT_TRUE(stacks.Files().empty());
    interstitial.Invoke(Platform::AdState::shown);
    EXPECT_EQ(stacks.Files(), std::vector<std::string>{"save/game/dc/2026-12-26_time.bin"});
    std::filesystem::remove(stacks.Path("save/game/dc/2026-12-26_time.bin"));
    // Advances to a time that is still off the boundary, so the file that reappears comes from
    // losing focus. The same is done for quitting below.
    times.AddSeconds(1);
    focus.Invoke(false);
    EXPECT_EQ(stacks.Files().size(), 1u);
    std::filesystem::remove(stacks.Path("save/game/dc/2026-12-26_time.bin"));
    times.AddSeconds(1);
    quitting.Invoke();
    EXPECT_EQ(stacks.Files().size(), 1u);
}

TEST(GameProfile, ChangesAnnounceTheirNamesAndAddsLeft) {
    SaveStacks stacks;
    GameProfileManager profile(stacks.Binary, nullptr);
    profile.PrepareGame(GameType::Default, "default");
    std::vector<std::string> seen;
    const auto subscription = profile.PropertyChanged.Subscribe(
        [&](const auto&, std::string_view name) { seen.emplace_back(name); });
    profile.Set(&GameProfileData::MaxAddsAllowed, 5);
    profile.Set(&GameProfileData::StageAddsUsed, 0);
    profile.Change([](GameProfileData& data) {
        data.UserScore = 12;
        data.Seed = "abc";
    });
    EXPECT_EQ(seen,
              (std::vector<std::string>{"MaxAddsAllowed", "AddsLeft", "AddsLeft", "UserScore", "Seed"}));
    EXPECT_EQ(profile.AddsLeft(), 5);
    // A change of several fields that moves the adds left announces it once.
    seen.clear();
    profile.Change([](GameProfileData& data) {
        data.StageBonusAdds = 1;
        data.StageAddsUsed = 2;
    });
    // Adds left is the allowed maximum plus the bonus minus those used: 5 + 1 - 2 = 4, down from
    // 5. The names do not follow the order of assignment in the lambda, where the bonus comes
    // first.
    EXPECT_EQ(seen, (std::vector<std::string>{"StageAddsUsed", "StageBonusAdds", "AddsLeft"}));
    seen.clear();
    // Here 5 + 2 - 3 is 4 again, so AddsLeft is not announced.
    profile.Change([](GameProfileData& data) {
        data.StageBonusAdds = 2;
        data.StageAddsUsed = 3;
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"StageAddsUsed", "StageBonusAdds"}))
        << "the adds left stayed 4";

    // After the game's end the record stays readable and writes nothing.
    profile.DeleteData(true);
    EXPECT_EQ(profile.Data().UserScore, 12);
    profile.Set(&GameProfileData::UserScore, 20);
    // Covers both effects: the profile saved earlier is gone from disk, and the Set after deletion
    // did not bring it back.
    EXPECT_TRUE(stacks.Files().empty());
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
