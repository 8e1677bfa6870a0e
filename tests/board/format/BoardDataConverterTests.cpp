/*
 * Checks the conversion between a board and the record stored for it, in both directions, and pins
 * the byte layout of that record. Fixtures go one of two ways: a board from MakeData is converted
 * to a record and back, or a record from Record and CellRecord is converted to a board. Boards are
 * compared through the one-line text of Describe. Passing records through GeneratedContainer as
 * well separates two outcomes: a damaged record still deserializes, and it is Convert that answers
 * with a null pointer.
 */
#include "board/format/FormatTestSupport.h"
#include "board/records/BoardDataConverter.h"
#include "storage/serialization/GeneratedClass.h"
#include "storage/serialization/GeneratedContainer.h"

#include <gtest/gtest.h>

using namespace Corvane::Tallyrun::Gameplay;
using namespace Corvane::Tallyrun::Gameplay::Data;
using namespace BoardFormatTests;
using Corvane::Serialization::GeneratedClass;
using Corvane::Serialization::GeneratedContainer;

namespace {

std::shared_ptr<BoardCellDataBinary> CellRecord(std::uint32_t id, std::uint8_t number, bool closed = false,
                                                std::uint8_t generation = 0) {
    // The braces fill the fields by position, so id, number, closed, generation must follow the
    // order in which BoardCellDataBinary declares them.
    return std::make_shared<BoardCellDataBinary>(BoardCellDataBinary{id, number, closed, generation});
}

BoardDataBinary Record(std::vector<std::shared_ptr<BoardCellDataBinary>> cells, std::int32_t width = 9,
                       std::uint32_t nextCellId = 10, std::vector<bool> pattern = {},
                       std::uint8_t nextPatternIdx = 0) {
    BoardDataBinary record;
    record.Cells = std::move(cells);
    record.Width = width;
    record.NextCellId = nextCellId;
    record.Pattern = std::move(pattern);
    record.NextPatternIdx = nextPatternIdx;
    // Fixed rather than a parameter, which is why the expected texts for these records end in "gen
    // 2".
    record.CellGeneration = 2;
    return record;
}

} // namespace

TEST(BoardDataConverter, KeepsEveryStoredPartThroughTheSavedRecord) {
    // The last board sits at the upper limits: 4294967295 is the largest 32-bit value, 255 the
    // largest byte, and the id 4000000000 would turn negative in a signed field. Its width of 300
    // needs more than one byte.
    const std::shared_ptr<BoardData> boards[] = {
        MakeData(9, {}),
        MakeData(9, {}, 41, std::nullopt, std::nullopt, 3),
        MakeData(9, {{0, 5}, {1, 1, true, 1}, {2, 0, true}, {7, 4, false, 2}}, 12,
                 BitArray{1, 1, 0, 1, 1, 1, 0, 1, 1}, 4, 2),
        MakeData(300, {{4000000000u, 9, false, 255}}, 4294967295u, BitArray(300, true), 255, 255),
    };
    for (const auto& board : boards) {
        const BoardDataBinary record = BoardDataConverter::Convert(*board);
        const auto direct = BoardDataConverter::Convert(record);
        ASSERT_NE(direct, nullptr);
        EXPECT_EQ(Describe(*direct), Describe(*board));
        // Describe leaves rules out of its text, so their absence needs a check of its own.
        EXPECT_TRUE(direct->Rules().empty());

        // The same through the container the game stores.
        const auto bytes = GeneratedContainer<BoardDataBinary>::SerializeContainer(record);
        ASSERT_EQ(bytes.front(), 1);
        const auto read = GeneratedContainer<BoardDataBinary>::DeserializeContainerSafe(bytes);
        ASSERT_TRUE(read);
        const auto stored = BoardDataConverter::Convert(*read);
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(Describe(*stored), Describe(*board));
    }
}

TEST(BoardDataConverter, RecordsHaveTheStoredLayout) {
    // Class id, field count, then index and type code per field: a list of
    // record 32, int, array of bool, uint, byte, byte; and uint, byte,
    // bool, byte for the cell.
    EXPECT_EQ(GeneratedClass<BoardDataBinary>::Info().DescriptionRecord(),
              (std::vector<std::uint8_t>{31, 6, 1, 210, 32, 2, 204, 3, 209, 200, 4, 205, 5, 201, 6, 201}));
    EXPECT_EQ(GeneratedClass<BoardCellDataBinary>::Info().DescriptionRecord(),
              (std::vector<std::uint8_t>{32, 4, 1, 205, 2, 201, 3, 200, 4, 201}));
    // Four bytes for the id and one each for digit, closed flag and generation: 4 + 1 + 1 + 1 = 7.
    EXPECT_EQ(GeneratedClass<BoardCellDataBinary>::GetSize(BoardCellDataBinary{}), 7);
    EXPECT_EQ(GeneratedContainer<BoardDataBinary>::Info().ContainerId(), 31);
}

TEST(BoardDataConverter, PatternAndCellListEdges) {
    const auto noPattern = BoardDataConverter::Convert(*MakeData(9, {{0, 1}}));
    EXPECT_TRUE(noPattern.Pattern.empty());

    struct Case {
        const char* Name;
        BoardDataBinary Record;
        const char* Board;
    };
    // The default next cell id 10 lies above the last id 5, so dropping the null entry leaves a
    // valid board. Pattern index 0 is accepted with an empty pattern, although 0 is not below a
    // length of 0.
    const Case cases[] = {
        {"an empty pattern is none", Record({CellRecord(0, 3)}, 9, 1, {}, 0),
         "w9 next 1 | 0:3 | pattern - idx 0 gen 2"},
        {"null cells are skipped", Record({CellRecord(0, 3), nullptr, CellRecord(5, 7, true, 1)}),
         "w9 next 10 | 0:3 5:7*g1 | pattern - idx 0 gen 2"},
        {"no cell list gives no cells", Record({}, 4, 0), "w4 next 0 | | pattern - idx 0 gen 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto board = BoardDataConverter::Convert(c.Record);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(Describe(*board), c.Board);
    }
}

TEST(BoardDataConverter, DamagedRecordGivesNoBoard) {
    struct Case {
        const char* Name;
        BoardDataBinary Record;
    };
    // Each record breaks one rule and keeps the others, so a failure points at that rule. Two
    // cases sit right on a boundary: a next cell id 10 equal to the last id, and a pattern index 2
    // equal to the pattern length.
    const Case cases[] = {
        {"width 0", Record({CellRecord(0, 3)}, 0)},
        {"negative width", Record({CellRecord(0, 3)}, -9)},
        {"digit 12", Record({CellRecord(0, 3), CellRecord(1, 12)})},
        {"ids out of order", Record({CellRecord(4, 3), CellRecord(1, 2)})},
        {"a repeated id", Record({CellRecord(4, 3), CellRecord(4, 2)})},
        {"next cell id not above the last", Record({CellRecord(4, 3), CellRecord(10, 2)}, 9, 10)},
        {"next pattern index past the pattern", Record({CellRecord(0, 3)}, 9, 1, {true, false}, 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(BoardDataConverter::Convert(c.Record), nullptr);
        // A stored record reads as a container all the same: only the
        // conversion tells the loader to fall back.
        const auto read = GeneratedContainer<BoardDataBinary>::DeserializeContainerSafe(
            GeneratedContainer<BoardDataBinary>::SerializeContainer(c.Record));
        ASSERT_TRUE(read);
        EXPECT_EQ(BoardDataConverter::Convert(*read), nullptr);
    }
}
