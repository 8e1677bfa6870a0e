/*
 * Pins the binary board format byte by byte: what the writer produces, how the reader understands
 * versions 1 to 7, and which input each of them refuses with which exception and message. Hex
 * fixtures are laid out field by field, turned into bytes by Hex, read, and compared as the text
 * of Describe, with the add count checked beside it. The same few fixtures serve several tests, so
 * changing one byte of them affects the writing, reading and truncation checks together. Byte
 * vectors, spans, Base64 text and streams each have their own overload, and the tests cover all
 * four ways in.
 */
#include "base/Exceptions.h"
#include "board/format/BoardDataSerializer.h"
#include "board/format/CustomLevelBoardData.h"
#include "board/format/FormatTestSupport.h"

#include <gtest/gtest.h>
#include <sstream>
#include <typeinfo>

using namespace Corvane::Tallyrun::Gameplay;
using namespace BoardFormatTests;
using Corvane::Base::Exception;

namespace {

// The worked example of the format, field by field.
const char* const ThreeCellHex = "07 00 | 03 00 00 00 | 09 | 03 00 00 00 | 51 40 | 01 | 02 |"
                                 " 00 00 00 00 01 00 00 00 02 00 00 00 | 05 | 00 00 00 00 | 00 | 00";
// ThreeCellHex as Base64. Its 34 bytes are eleven groups of three and one byte over, hence the two
// padding signs.
const char* const ThreeCellBase64 = "BwADAAAACQMAAABRQAECAAAAAAEAAAACAAAABQAAAAAAAA==";
const char* const ThreeCellBoard = "w9 next 3 | 0:5 1:1* 2:4 | pattern - idx 0 gen 0";

// Four cells through a 9-bit pattern whose position 2 holds a placeholder.
const char* const PatternHex =
    "07 00 | 04 00 00 00 | 09 | 04 00 00 00 | 51 04 | 01 | 04 |"
    " 00 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00 | FF | 00 00 00 00 | 04 | 09 | BB 01";
// Pattern bits are packed from the lowest bit up: BB is 10111011, which read from the right gives
// 1 1 0 1 1 1 0 1, and the byte 01 supplies the ninth bit. The 04 and 09 before them are the next
// index and the length in bits.
const char* const PatternBoard = "w9 next 4 | 0:5 1:1 2:0* 3:4 | pattern 110111011 idx 4 gen 0";

// A version 5 board whose rule block holds one duck rule with two entries.
const char* const V5DuckHex = "05 00 | 09 | 03 00 00 00 | 51 40 | 01 | 02 | 05 |"
                              " 01 00 00 00 | 02 00 | 01 00 | 03 61 62 63 | 00 | 01 | 02 00 00 00 |"
                              " 01 00 00 00 02 00 00 00 03 00 00 00 04 00 00 00";
// A version 6 board with its own ids and one butterfly rule.
const char* const V6ButterflyHex =
    "06 00 | 0A 00 00 00 | 09 | 03 00 00 00 | 51 40 | 01 | 02 |"
    " 02 00 00 00 05 00 00 00 09 00 00 00 | 05 |"
    " 01 00 00 00 | 01 00 | 01 00 | 00 | 01 00 00 00 | 01 00 00 00 02 00 00 00 07 |"
    " 00 | 00";
// Version, 16-bit width, 16-bit cell count, one byte per digit, then the closed bits with no flag
// byte in front. No ids are stored, so the cells are numbered from 0 and the next cell id becomes
// the count, 3.
const char* const V1Hex = "01 00 | 09 00 | 03 00 | 05 01 04 | 02";

BoardDataSerializer::Result Read(const char* hex) {
    return BoardDataSerializer::DeserializeWithAddsCount(Hex(hex));
}

} // namespace

TEST(BoardDataSerializer, WritesVersion7) {
    struct Case {
        const char* Name;
        std::shared_ptr<BoardData> Data;
        std::uint8_t AddsCount;
        const char* Expected;
    };
    // Digits go two to a byte with the earlier one in the high nibble: 5 1 4 becomes 51 40, and
    // the odd count leaves the last low nibble 0. Closed bits start at the lowest bit, so a closed
    // cell 1 gives 02 and a closed cell 2 gives 04. Numbers are written low byte first, so next id
    // 300 is 2C 01 00 00.
    const Case cases[] = {
        {"empty board", MakeData(9, {}), 0, "07 00 00 00 00 00 09 00 00 00 00 00 00 00 00 00 00 00 00"},
        {"worked example, odd count", ThreeCellExample(), 5, ThreeCellHex},
        {"pattern of 9 bits, even count",
         MakeData(9, {{0, 5}, {1, 1}, {2, 0, true}, {3, 4}}, 4, BitArray{1, 1, 0, 1, 1, 1, 0, 1, 1}, 4), 255,
         PatternHex},
        {"no closed cell writes no closed bits", MakeData(3, {{7, 9}, {8, 1}}, 300), 0,
         "07 00 | 2C 01 00 00 | 03 | 02 00 00 00 | 91 | 00 | 07 00 00 00 08 00 00 00 | 00 | 00 00 00 00 | 00 "
         "| 00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Sending the expected text through Hex and ToHex drops its bars, so both sides have the
        // same spacing and a mismatch prints as readable bytes.
        EXPECT_EQ(ToHex(BoardDataSerializer::Serialize(*c.Data, c.AddsCount)), ToHex(Hex(c.Expected)));
    }
    // The fields that remain without cells or pattern: version 2, next id 4, width 1, cell count
    // 4, closed flag 1, add count 1, rule count 4, pattern index 1 and pattern length 1.
    EXPECT_EQ(BoardDataSerializer::Serialize(*MakeData(9, {})).size(), 19u);
    EXPECT_EQ(BoardDataSerializer::SerializeToBase64(*ThreeCellExample(), 5), ThreeCellBase64);
}

TEST(BoardDataSerializer, ReadsWhatItWrites) {
    // The boards include ids above 2^31, a next id of 77 with no cells to derive it from, and a
    // pattern of 255 bits with index 254, the largest pair that one-byte fields can hold. Their
    // generations stay 0, because the format would lose other values and Describe would then
    // differ.
    const std::shared_ptr<BoardData> boards[] = {
        MakeData(9, {}),
        MakeData(9, {}, 77),
        ThreeCellExample(),
        MakeData(5, {{3, 9}, {10, 1, true}, {4000000000u, 0, true}, {4000000001u, 5}}, 4294967295u,
                 BitArray{1, 0, 1}, 2),
        MakeData(255, {{0, 1}}, std::nullopt, BitArray(255, true), 254),
    };
    for (const auto& board : boards) {
        for (const std::uint8_t adds : {0, 5, 254, 255}) {
            const auto read =
                BoardDataSerializer::DeserializeWithAddsCount(BoardDataSerializer::Serialize(*board, adds));
            // Generations and the stage's add count are not part of the format.
            EXPECT_EQ(Describe(*read.Data), Describe(*board));
            // The byte 255 stands for "no count", so 254 is the largest count that survives a
            // round trip.
            EXPECT_EQ(read.AddsCount, adds == 255 ? std::nullopt : std::optional<std::uint8_t>(adds));
            EXPECT_TRUE(read.Data->Rules().empty());
        }
    }
    // The explicit string_view selects the overload that decodes Base64 first.
    const auto fromText = BoardDataSerializer::Deserialize(std::string_view(ThreeCellBase64));
    EXPECT_EQ(Describe(*fromText.Data), ThreeCellBoard);
    EXPECT_EQ(fromText.AddsCount, 5);
}

TEST(BoardDataSerializer, ReadsEveryVersion) {
    struct Case {
        const char* Name;
        const char* Hex;
        const char* Board;
        std::optional<std::uint8_t> AddsCount;
    };
    // Versions 1 to 5 carry no cell ids, so their boards number the cells from 0 and take the
    // count as next id; from version 6 on both are stored, as in the case with ids 2, 5 and 9.
    // Version 1 has no add count and yields 5. Version 2 reads 255 as a real count, while version
    // 3 and later read it as none.
    const Case cases[] = {
        {"v1: one byte a digit, adds count 5", V1Hex, ThreeCellBoard, 5},
        {"v1: 16-bit width", "01 00 | 2C 01 | 01 00 | 09 | 00", "w300 next 1 | 0:9 | pattern - idx 0 gen 0",
         5},
        {"v2: the stored adds count", "02 00 | 09 00 | 03 00 | 05 01 04 | 02 | 07", ThreeCellBoard, 7},
        {"v2: 255 is a count", "02 00 | 09 00 | 03 00 | 05 01 04 | 02 | FF", ThreeCellBoard, 255},
        {"v3: byte count", "03 00 | 09 | 03 | 51 40 | 01 | 02 | 04", ThreeCellBoard, 4},
        {"v3: no closed bits, 255 is none", "03 00 | 05 | 02 | 19 | 00 | FF",
         "w5 next 2 | 0:1 1:9 | pattern - idx 0 gen 0", std::nullopt},
        {"v4", "04 00 | 09 | 03 00 00 00 | 51 40 | 01 | 02 | 03", ThreeCellBoard, 3},
        {"v5 without rules", "05 00 | 09 | 03 00 00 00 | 51 40 | 01 | 02 | 05 | 00 00 00 00", ThreeCellBoard,
         5},
        {"v5 with a duck rule", V5DuckHex, ThreeCellBoard, 5},
        {"v6 with a butterfly rule", V6ButterflyHex, "w9 next 10 | 2:5 5:1* 9:4 | pattern - idx 0 gen 0", 5},
        {"v7 worked example", ThreeCellHex, ThreeCellBoard, 5},
        {"v7 with a pattern", PatternHex, PatternBoard, std::nullopt},
        {"v7 drops the index of a board without pattern",
         "07 00 | 00 00 00 00 | 09 | 00 00 00 00 | 00 | 00 | 00 00 00 00 | 06 | 00",
         "w9 next 0 | | pattern - idx 0 gen 0", 0},
        {"bytes after the board are ignored", "04 00 | 09 | 03 00 00 00 | 51 40 | 01 | 02 | 03 | 99 99",
         ThreeCellBoard, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto read = Read(c.Hex);
        EXPECT_EQ(Describe(*read.Data), c.Board);
        EXPECT_EQ(read.AddsCount, c.AddsCount);
        EXPECT_TRUE(read.Data->Rules().empty());
    }
}

enum class Kind { Format, InvalidOperation, OutOfRange };

// Maps the caught exception to the Kind of the case table. A type outside the three expected ones
// is reported as a test failure here, and OutOfRange is still returned because EXPECT_NE does not
// end the function.
Kind KindOf(const Exception& e) {
    if (dynamic_cast<const Corvane::Base::FormatException*>(&e)) {
        return Kind::Format;
    }
    if (dynamic_cast<const Corvane::Base::InvalidOperationException*>(&e)) {
        return Kind::InvalidOperation;
    }
    EXPECT_NE(dynamic_cast<const Corvane::Base::ArgumentOutOfRangeException*>(&e), nullptr) << e.what();
    return Kind::OutOfRange;
}

TEST(BoardDataSerializer, RefusesBadInput) {
    struct Case {
        const char* Name;
        const char* Hex;
        Kind Error;
        const char* Message;
    };
    // Offsets in the messages count from the first version byte. In the case of a string past the
    // data, the rule id is at 13, its version at 15 and the length byte 64 (100) at 17, so the
    // text would begin at 18, where 2 bytes are left. A huge cell count is refused up front
    // against the bytes left, whereas a huge rule count is only noticed once a rule runs out of
    // data.
    const Case cases[] = {
        {"version 8", "08 00 | 03 00 00 00 | 09", Kind::InvalidOperation, "Unknown version [8]"},
        {"version 0", "00 00", Kind::InvalidOperation, "Unknown version [0]"},
        {"no version", "07", Kind::Format,
         "The board data ends early: 2 more bytes needed at offset 0, 1 left"},
        {"v7 width 0", "07 00 | 00 00 00 00 | 00 | 00 00 00 00 | 00 | FF | 00 00 00 00 | 00 | 00",
         Kind::Format, "The board's width is 0"},
        {"v3 width 0", "03 00 | 00 | 00 | 00 | FF", Kind::Format, "The board's width is 0"},
        {"v1 width 0", "01 00 | 00 00 | 00 00", Kind::Format, "The board's width is 0"},
        {"digit nibble 12, low",
         "07 00 | 03 00 00 00 | 09 | 03 00 00 00 | 5C 40 | 00 | 00 00 00 00 01 00 00 00 02 00 00 00 | 05 | "
         "00 00 00 00 | 00 | 00",
         Kind::Format, "Cell 1 holds 12, not a digit 0 to 9"},
        {"digit nibble 12, high", "04 00 | 09 | 03 00 00 00 | 51 C0 | 00 | 05", Kind::Format,
         "Cell 2 holds 12, not a digit 0 to 9"},
        {"v1 digit byte 10", "01 00 | 09 00 | 02 00 | 05 0A | 00", Kind::Format,
         "Cell 1 holds 10, not a digit 0 to 9"},
        {"unsorted ids",
         "07 00 | 03 00 00 00 | 09 | 03 00 00 00 | 51 40 | 00 | 00 00 00 00 02 00 00 00 01 00 00 00 | 05 | "
         "00 00 00 00 | 00 | 00",
         Kind::Format, "Cell ids are not strictly ascending: cell 2 has id 1 after id 2"},
        {"a repeated id",
         "07 00 | 03 00 00 00 | 09 | 03 00 00 00 | 51 40 | 00 | 00 00 00 00 01 00 00 00 01 00 00 00 | 05 | "
         "00 00 00 00 | 00 | 00",
         Kind::Format, "Cell ids are not strictly ascending: cell 2 has id 1 after id 1"},
        {"next cell id not above the last",
         "07 00 | 02 00 00 00 | 09 | 03 00 00 00 | 51 40 | 00 | 00 00 00 00 01 00 00 00 02 00 00 00 | 05 | "
         "00 00 00 00 | 00 | 00",
         Kind::Format, "The next cell id 2 is not above the last cell id 2"},
        {"next pattern index past the pattern",
         "07 00 | 00 00 00 00 | 09 | 00 00 00 00 | 00 | FF | 00 00 00 00 | 09 | 09 | FF 01", Kind::Format,
         "The next pattern index 9 is not below the pattern length 9"},
        {"count 0x7FFFFFFF in 20 bytes",
         "07 00 | 00 00 00 00 | 09 | FF FF FF 7F | 00 00 00 00 00 00 00 00 00", Kind::Format,
         "The board claims 2147483647 cells, more than the 9 bytes left hold"},
        {"negative count", "07 00 | 00 00 00 00 | 09 | FF FF FF FF | 00 00 00 00 00 00 00 00 00",
         Kind::Format, "The board claims -1 cells"},
        {"v1 count past the data", "01 00 | 09 00 | FF FF | 01 02 03", Kind::Format,
         "The board claims 65535 cells, more than the 3 bytes left hold"},
        {"negative rule count", "05 00 | 09 | 00 00 00 00 | 00 | FF | FF FF FF FF", Kind::Format,
         "The board lists -1 rules"},
        {"huge rule count ends at the data's end",
         "05 00 | 09 | 00 00 00 00 | 00 | FF | FF FF FF 7F | 02 00 01 00 00 00 00", Kind::Format,
         "The board data ends early: 4 more bytes needed at offset 20, 0 left"},
        {"unknown rule id", "05 00 | 09 | 00 00 00 00 | 00 | FF | 01 00 00 00 | 03 00", Kind::OutOfRange,
         "Unknown board rule id [3]"},
        {"rule record version 2", "05 00 | 09 | 00 00 00 00 | 00 | FF | 01 00 00 00 | 02 00 | 02 00",
         Kind::OutOfRange, "Unknown board rule record version [2]"},
        {"rule string past the data",
         "05 00 | 09 | 00 00 00 00 | 00 | FF | 01 00 00 00 | 01 00 | 01 00 | 64 61 62", Kind::Format,
         "The board data ends early: 100 more bytes needed at offset 18, 2 left"},
        {"rule string length above 2^31 - 1",
         "05 00 | 09 | 00 00 00 00 | 00 | FF | 01 00 00 00 | 01 00 | 01 00 | FF FF FF FF 0F", Kind::Format,
         "The string length 4294967295 at offset 22 is too large"},
        {"rule string length of six groups",
         "05 00 | 09 | 00 00 00 00 | 00 | FF | 01 00 00 00 | 02 00 | 01 00 | 80 80 80 80 80 01", Kind::Format,
         "The string length at offset 22 runs past five 7-bit groups"},
        {"negative rule entry count",
         "05 00 | 09 | 00 00 00 00 | 00 | FF | 01 00 00 00 | 02 00 | 01 00 | 00 | 00 | 00 | FF FF FF FF",
         Kind::Format, "A board rule lists -1 entries"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            const auto read = Read(c.Hex);
            // Reading without an exception would otherwise pass silently, so it is recorded as a
            // failure together with the board that came out.
            ADD_FAILURE() << "read a board: " << Describe(*read.Data);
        } catch (const Exception& e) {
            EXPECT_EQ(KindOf(e), c.Error);
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
}

// Every shorter prefix of a valid board has to throw, which shows that no version treats its
// trailing fields as optional. The fixtures cover rules, patterns and the oldest layout, so cuts
// fall inside each kind of field.
TEST(BoardDataSerializer, RefusesEveryCutOfAValidBoard) {
    for (const char* hex : {ThreeCellHex, PatternHex, V5DuckHex, V6ButterflyHex, V1Hex}) {
        const auto bytes = Hex(hex);
        // The whole input must read first; otherwise the cuts could throw for a reason unrelated
        // to their length.
        ASSERT_NO_THROW(BoardDataSerializer::Deserialize(std::span(bytes)));
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            EXPECT_THROW(BoardDataSerializer::Deserialize(std::span(bytes.data(), length)), Exception)
                << hex << " cut to " << length << " bytes";
        }
    }
}

TEST(BoardDataSerializer, RefusesTextThatIsNotBase64) {
    // In order: a sign outside the alphabet, a length that is not a multiple of four, padding in
    // the middle, and a blank, which is not skipped.
    for (const char* text : {"BwAD!AAA", "BwA", "B=AA", "Bw AD"}) {
        EXPECT_THROW(BoardDataSerializer::Deserialize(std::string_view(text)), Corvane::Base::FormatException)
            << text;
    }
    // Valid Base64 of bytes that are no board.
    EXPECT_THROW(BoardDataSerializer::Deserialize(std::string_view("CAA=")),
                 Corvane::Base::InvalidOperationException);
}

// The writer checks the same rules as the reader, so that it does not produce bytes the reader
// would reject. The wording of shared messages is the same, but here they come as an
// ArgumentException naming the parameter, since the fault lies in the caller's board and not in
// stored data.
TEST(BoardDataSerializer, WriterRefusesWhatWouldNotReadBack) {
    struct Case {
        const char* Name;
        std::shared_ptr<BoardData> Data;
        const char* Message;
    };
    // BoardData itself can be built with these values, which leaves the check to the writer.
    // Widths and pattern lengths end at 255 because version 7 gives each one byte.
    const Case cases[] = {
        {"width 256", MakeData(256, {{0, 1}}), "The width 256 does not fit the board format's byte"},
        {"pattern of 256 bits", MakeData(9, {{0, 1}}, std::nullopt, BitArray(256, true), 1),
         "The pattern length 256 does not fit the board format's byte"},
        {"digit 10", MakeData(9, {{0, 1}, {1, 10}}), "Cell 1 holds 10, not a digit 0 to 9"},
        {"pattern index past the pattern", MakeData(9, {{0, 1}}, std::nullopt, BitArray{1, 1}, 2),
         "The next pattern index 2 is not below the pattern length 2"},
        {"ids out of order", MakeData(9, {{4, 1}, {2, 3}}, 5),
         "Cell ids are not strictly ascending: cell 1 has id 2 after id 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            BoardDataSerializer::Serialize(*c.Data);
            ADD_FAILURE() << "wrote the board";
        } catch (const Corvane::Base::ArgumentException& e) {
            EXPECT_EQ(e.Message(), c.Message);
            EXPECT_EQ(e.ParamName(), "data");
        }
    }
}

TEST(BoardDataSerializer, StreamsAndTheirNullChecks) {
    std::ostringstream out;
    BoardDataSerializer::Serialize(*ThreeCellExample(), &out, 5);
    out << "tail";
    // The 34 bytes of the board and the 4 of "tail". The text behind the board stays in the
    // stream's data to show that reading tolerates it.
    EXPECT_EQ(out.str().size(), 34u + 4u);
    std::istringstream in(out.str());
    const auto read = BoardDataSerializer::Deserialize(&in);
    EXPECT_EQ(Describe(*read.Data), ThreeCellBoard);
    EXPECT_EQ(read.AddsCount, 5);

    // The null pointers carry a stream type so that overload resolution picks the stream versions.
    std::ostream* noOut = nullptr;
    std::istream* noIn = nullptr;
    EXPECT_THROW(BoardDataSerializer::Serialize(*ThreeCellExample(), noOut, 0),
                 Corvane::Base::ArgumentNullException);
    EXPECT_THROW(BoardDataSerializer::Deserialize(noIn), Corvane::Base::ArgumentNullException);
}

TEST(CustomLevelBoardData, KeepsTheBoardText) {
    const CustomLevelBoardData board(ThreeCellBase64);
    const IBoardData& handed = board;
    // The cast goes through the base reference, as for a caller who only holds an IBoardData; a
    // wrong type would throw std::bad_cast.
    EXPECT_EQ(dynamic_cast<const CustomLevelBoardData&>(handed).Base64(), ThreeCellBase64);
    EXPECT_EQ(Describe(*BoardDataSerializer::Deserialize(std::string_view(board.Base64())).Data),
              ThreeCellBoard);
}
