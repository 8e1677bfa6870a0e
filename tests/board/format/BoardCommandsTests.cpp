/*
 * The board tool's commands gen, encode, decode, add, match and pairs are run as command lines,
 * and their exit codes and both output streams are compared with exact text. A helper builds a new
 * command line for each run, so runs share no state. Some tests feed one command's last line, the
 * board as Base64 text, to another command or to the serializer. That ties the printed board to
 * the stored one.
 */
#include "base/Base64.h"
#include "board/format/BoardDataSerializer.h"
#include "board/format/FormatTestSupport.h"
#include "tools/board/BoardCommands.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace Corvane::Tallyrun::BoardTools;
using namespace BoardFormatTests;
using Corvane::Tallyrun::Gameplay::BoardDataSerializer;

namespace {

struct Outcome {
    // Starts at -1, so a run in which neither the command nor the parser sets a code fails a
    // comparison with any code expected here.
    int ExitCode = -1;
    std::string Out;
    std::string Err;
};

// Runs one command line of tallyrun-board (without the program name).
Outcome RunTool(const std::string& line) {
    std::ostringstream out;
    std::ostringstream err;
    Corvane::Tallyrun::Tools::CommandLine commandLine("", "tallyrun-board");
    commandLine.RequireSubcommands(1, 1);
    Outcome outcome;
    // The commands keep a reference to outcome.ExitCode and write their result there during
    // parsing. The outcome must therefore exist before they are registered and stay in place until
    // parsing is done.
    AddBoardCommands(commandLine, out, err, outcome.ExitCode);
    // The parser returns a code when it ends the run itself, as with a bad option, and that code
    // then replaces whatever the field holds.
    if (const auto ended = Corvane::Tallyrun::Tools::ParseCommandLine(commandLine, line, out, err)) {
        outcome.ExitCode = *ended;
    }
    outcome.Out = out.str();
    outcome.Err = err.str();
    return outcome;
}

std::string Base64OfHex(const char* hex) {
    // The bars in the hex texts separate fields for the reader and add no bytes. The "cut short"
    // case shows it: nine bytes, with the error at offset 7 and 2 bytes left.
    return Corvane::Base::Base64::Encode(Hex(hex));
}

// Returns the last line without its line feed, and needs text that is not empty. For "a\nb\n" end
// is 3, the line feed before it is at 1, and the result is the one character at 2, "b". With a
// single line no earlier line feed is found, and the text is taken from its start.
std::string LastLine(const std::string& text) {
    const auto end = text.size() - 1; // every output ends in a line feed
    const auto start = text.rfind('\n', end - 1);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end - (start == std::string::npos ? 0 : start + 1));
}

// A message of the tool as it reaches standard error, naming the program.
std::string Said(const std::string& message) {
    // An empty message stays empty, so cases that expect no error can pass through the same
    // comparison.
    return message.empty() ? message : "tallyrun-board: " + message;
}

// The text that encode prints for "5 *1 4" with an adds count of 5, as the first encode case
// shows.
const char* const ThreeCellBase64 = "BwADAAAACQMAAABRQAECAAAAAAEAAAACAAAABQAAAAAAAA==";
// Three rows of nine and one of eight make the 35 cells that decode reports for this board.
const char* const SeedZeroBoard =
    "3 5 7 5 1 8 1 8 9\n6 1 8 6 9 7 4 7 5\n2 7 5 7 2 5 1 8 4\n2 9 6 9 4 3 2 5\n";

} // namespace

TEST(BoardCommands, GenPrintsTheSeededBoard) {
    const auto seedZero = RunTool("gen 00000000323");
    EXPECT_EQ(seedZero.ExitCode, 0);
    // Compares just the beginning, since the Base64 text of the board follows the rows.
    EXPECT_EQ(seedZero.Out.substr(0, std::string(SeedZeroBoard).size()), SeedZeroBoard);
    // The last line is the board's text: decoding it shows the same board.
    EXPECT_EQ(RunTool("decode " + LastLine(seedZero.Out)).Out,
              std::string("width 9, 35 cells, next cell id 35, no adds count, no pattern\n") + SeedZeroBoard);

    const auto seedOne = RunTool("gen 00000001323");
    EXPECT_NE(seedOne.Out.find(" 1\n9 9 9 "), std::string::npos) << seedOne.Out; // cells 8 to 11
    // As a signed 32-bit number FFFFFFFF is -1, and its board must equal the one for 1: the sign
    // of the seed makes no difference.
    EXPECT_EQ(RunTool("gen FFFFFFFF323").Out, seedOne.Out);

    // Five digits with four spaces between them take nine characters, so at width 5 the first line
    // feed is at index 9.
    EXPECT_EQ(RunTool("gen --width 5 0000000032F").Out.find("\n"), 9u);

    // Seed texts must be in capitals. A refusal leaves standard output empty, so a script never
    // takes part of a board for a result.
    const auto lowerCase = RunTool("gen 0000000a1");
    EXPECT_EQ(lowerCase.ExitCode, 2);
    EXPECT_EQ(lowerCase.Out, "");
    EXPECT_EQ(lowerCase.Err.rfind(Said("Not a seed text: '0000000a1'."), 0), 0u) << lowerCase.Err;
}

TEST(BoardCommands, EncodeAndDecode) {
    struct Case {
        const char* Line;
        const char* Out;
    };
    // A board may be given as one quoted argument or as several, with the same result. A closed
    // cell prints as '*' whatever digit stood behind it. The characters '.', '0' and the middle
    // dot all read as a placeholder. A slash between digits is passed over: "1 2 / 3 4" at width 3
    // still puts 3 in the first row.
    const Case cases[] = {
        {"encode --adds 5 \"5 *1 4\"", "5 * 4\nBwADAAAACQMAAABRQAECAAAAAAEAAAACAAAABQAAAAAAAA==\n"},
        {"encode 5 *1 4", "5 * 4\nBwADAAAACQMAAABRQAECAAAAAAEAAAACAAAA/wAAAAAAAA==\n"},
        {"decode BwADAAAACQMAAABRQAECAAAAAAEAAAACAAAABQAAAAAAAA==",
         "width 9, 3 cells, next cell id 3, adds count 5, no pattern\n5 * 4\n"},
        {"decode BwADAAAACQMAAABRQAECAAAAAAEAAAACAAAA/wAAAAAAAA==",
         "width 9, 3 cells, next cell id 3, no adds count, no pattern\n5 * 4\n"},
        {"decode BwAEAAAACQQAAABRBAEEAAAAAAEAAAACAAAAAwAAAP8AAAAABAm7AQ==",
         "width 9, 4 cells, next cell id 4, no adds count, pattern 110111011, next pattern index 4\n5 1 "
         "\u00B7 4\n"},
        {"decode --width 3 \"1 2 / 3 4\"",
         "width 3, 4 cells, next cell id 4, no adds count, no pattern\n1 2 3\n4\n"},
        {"decode 1 . 0 \u00B7 *9 *",
         "width 9, 6 cells, next cell id 6, no adds count, no pattern\n1 \u00B7 \u00B7 \u00B7 * *\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        const auto outcome = RunTool(c.Line);
        EXPECT_EQ(outcome.ExitCode, 0) << outcome.Err;
        EXPECT_EQ(outcome.Out, c.Out);
    }
}

TEST(BoardCommands, RefusesBadBoardsWithAClearMessage) {
    struct Case {
        const char* Name;
        std::string Board;
        const char* Err;
    };
    // The messages give the numbers that led to the refusal. In the count case 11 of the 20 bytes
    // are read by the end of the count, so 9 are left, and a claim of 2147483647 cells is refused
    // against those 9. A wrong version has its own wording, apart from the errors found while
    // reading the fields.
    const Case cases[] = {
        {"version 8", Base64OfHex("08 00 | 03 00 00 00 | 09"),
         "The Base64 text is no board: its format version is 8, and boards have versions 1 to 7\n"},
        {"cut short", Base64OfHex("07 00 | 03 00 00 00 | 09 | 03 00"),
         "The Base64 text is no board of the board format: "
         "the board data ends early: 4 more bytes needed at offset 7, 2 left\n"},
        {"count 0x7FFFFFFF in 20 bytes",
         Base64OfHex("07 00 | 00 00 00 00 | 09 | FF FF FF 7F | 00 00 00 00 00 00 00 00 00"),
         "The Base64 text is no board of the board format: "
         "the board claims 2147483647 cells, more than the 9 bytes left hold\n"},
        {"width 0", Base64OfHex("07 00 | 00 00 00 00 | 00 | 00 00 00 00 | 00 | FF | 00 00 00 00 | 00 | 00"),
         "The Base64 text is no board of the board format: the board's width is 0\n"},
        {"digit nibble 12", Base64OfHex("04 00 | 09 | 03 00 00 00 | 51 C0 | 00 | 05"),
         "The Base64 text is no board of the board format: cell 2 holds 12, not a digit 0 to 9\n"},
        {"unsorted ids",
         Base64OfHex("07 00 | 03 00 00 00 | 09 | 02 00 00 00 | 51 | 00 | 01 00 00 00 00 00 00 00 | 05 | 00 "
                     "00 00 00 | "
                     "00 | 00"),
         "The Base64 text is no board of the board format: "
         "cell ids are not strictly ascending: cell 1 has id 0 after id 1\n"},
        {"next pattern index past the pattern",
         Base64OfHex("07 00 | 00 00 00 00 | 09 | 00 00 00 00 | 00 | FF | 00 00 00 00 | 05 | 03 | 07"),
         "The Base64 text is no board of the board format: "
         "the next pattern index 5 is not below the pattern length 3\n"},
        {"not Base64", "BwAD!AAA",
         "Neither digits 1 to 9 nor a Base64 text of a board: 'BwAD!AAA'. The input is not a valid Base-64 "
         "string as "
         "it contains a non-base 64 character, more than two padding characters, or an illegal character "
         "among the "
         "padding characters.\n"},
        {"mixed digits and text", "3 5 x",
         "A board is one Base64 text or digits 1 to 9 with '*' for a closed cell and "
         "'.' for a placeholder\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Three commands get the same bad board and must answer alike, so a command that read its
        // board in another way would show up here. Standard output must stay empty.
        for (const char* command : {"decode ", "pairs ", "add "}) {
            const auto outcome = RunTool(command + c.Board);
            EXPECT_EQ(outcome.ExitCode, 2) << command;
            EXPECT_EQ(outcome.Err, Said(c.Err)) << command;
            EXPECT_EQ(outcome.Out, "") << command;
        }
    }
    // The Base64 text already holds a width, so a second one is refused instead of being ignored
    // or overriding the first.
    const auto widthWithText = RunTool(std::string("decode --width 5 ") + ThreeCellBase64);
    EXPECT_EQ(widthWithText.ExitCode, 2);
    EXPECT_EQ(widthWithText.Err,
              Said("--width applies to a board given as digits; a Base64 text holds its own\n"));
    // These values are refused as well, but the exact code is left open; the test asks just that
    // it is not 0.
    EXPECT_NE(RunTool("decode --width 0 1 2").ExitCode, 0);
    EXPECT_NE(RunTool("add --type bogus 1 2").ExitCode, 0);
    const auto negativeCount = RunTool("add --count -5 1 2");
    EXPECT_NE(negativeCount.ExitCode, 0);
    EXPECT_NE(negativeCount.Err.find(": --count: must be between 0 and 2147483647"), std::string::npos)
        << negativeCount.Err;
}

TEST(BoardCommands, AddMakesOneAddStep) {
    struct Case {
        const char* Line;
        const char* Shown;
        std::size_t NewCells;
    };
    // The board has three open digits, 1, 2 and 4, and a plain add appends them in order. For the
    // other two types the drawn digits are not fixed here, so the expected text stops after the
    // four old cells and the loop below checks the new ones.
    const Case cases[] = {
        {"add 1 2 *3 4", "before\n1 2 * 4\nafter, 3 new cells\n1 2 * 4 1 2 4\n", 3},
        {"add --type random 1 2 *3 4", "before\n1 2 * 4\nafter, 3 new cells\n1 2 * 4 ", 3},
        {"add --type SavePairs --count 2 1 2 *3 4", "after, 2 new cells\n1 2 * 4 ", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        const auto outcome = RunTool(c.Line);
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        EXPECT_NE(outcome.Out.find(c.Shown), std::string::npos) << outcome.Out;
        // Reads the board back from the last line, so the checks below look at the stored cells
        // and not at the printed rows.
        const auto after = BoardDataSerializer::Deserialize(std::string_view(LastLine(outcome.Out)));
        ASSERT_EQ(after.Data->Cells().size(), 4 + c.NewCells);
        // New cells start at index 4. Each must hold a digit that was open before, so the closed 3
        // is not allowed, and its id must continue the numbering, which on this board equals the
        // index.
        for (std::size_t i = 4; i < after.Data->Cells().size(); ++i) {
            const auto digit = after.Data->Cells()[i]->Number();
            EXPECT_TRUE(digit == 1 || digit == 2 || digit == 4) << int(digit); // digits open on the board
            EXPECT_EQ(after.Data->Cells()[i]->Id(), i);
        }
    }
    // The stored adds count of a text comes back unchanged.
    EXPECT_EQ(BoardDataSerializer::Deserialize(
                  std::string_view(LastLine(RunTool(std::string("add ") + ThreeCellBase64).Out)))
                  .AddsCount,
              5);
}

TEST(BoardCommands, MatchAppliesAMatch) {
    // Clearing the field removes both cells, but the next id stays 2: ids that were used are not
    // given out again.
    const std::string emptyAfterClear = BoardDataSerializer::SerializeToBase64(*MakeData(9, {}, 2), 255);
    // What is left of "3 *1 3 4" at width 2 once the two 3s match. Row 0 is then closed throughout
    // and goes away, while the second row keeps its ids 2 and 3, with its 3 now closed.
    const std::string secondRowLeft =
        BoardDataSerializer::SerializeToBase64(*MakeData(2, {{2, 3, true}, {3, 4}}), 255);
    struct Case {
        const char* Line;
        int ExitCode;
        std::string Out;
        const char* Err;
    };
    // Exit code 1 means that the request was understood but the cells do not match, and the reason
    // goes to standard output. Code 2 means bad input, with the message on standard error and
    // nothing on standard output. In "1 5 9" the outer digits sum to ten, so it is the open 5
    // between them that prevents the match.
    const Case cases[] = {
        {"match \"1 9\" 0 0 0 1", 0,
         "match: 1 (0, 0) + 9 (0, 1): Horizontal, Sum, distance 0, row 0 removed, field "
         "cleared\n---------\n" +
             emptyAfterClear + "\n",
         ""},
        {"match --width 2 3 *1 3 4 0 0 1 0", 0,
         "match: 3 (0, 0) + 3 (1, 0): Vertical, Equal, distance 0, row 0 removed\n* 4\n" + secondRowLeft +
             "\n",
         ""},
        {"match \"1 2\" 0 0 0 1", 1, "no match: 1 (0, 0) and 2 (0, 1) are neither equal nor sum to ten\n",
         ""},
        {"match \"1 *9 9\" 0 0 0 1", 1, "no match: *9 (0, 1) is closed\n", ""},
        {"match \"1 5 9\" 0 0 0 2", 1,
         "no match: 1 (0, 0) and 9 (0, 2) are not on one row, column or diagonal, nor next in reading order, "
         "with only closed cells between\n",
         ""},
        {"match \"1 9\" 0 0 5 5", 2, "", "The cell (5, 5) is not within the board (9, 1)\n"},
        {"match \"1 9\" 0 x 0 1", 2, "", "Not a row or column: 'x'\n"},
        {"match 0 0 0 1", 2, "", "match takes a board and four numbers: R1 C1 R2 C2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        const auto outcome = RunTool(c.Line);
        EXPECT_EQ(outcome.ExitCode, c.ExitCode);
        EXPECT_EQ(outcome.Out, c.Out);
        EXPECT_EQ(outcome.Err, Said(c.Err));
    }
}

TEST(BoardCommands, PairsPrintsLinesForScripts) {
    struct Case {
        std::string Line;
        const char* Out;
    };
    // The "first" line comes from the search for one pair, while the "pair" lines show a set that
    // shares no cells: "1 9 1" has two pairs through its 9 but prints one. The hammer is the first
    // cell whose closing leaves a pair on the board. With a pair already there that is the first
    // open cell, in "3 5 3" it is the 5 in the middle, and in "1 2 3" no cell will do.
    const Case cases[] = {
        {"pairs \"1 9 1\"", "first (0, 0)-(0, 1)\npair (0, 0)-(0, 1)\nhammer (0, 0)\n"},
        {"pairs 1 2 3", "first none\nhammer none\n"},
        {"pairs 3 5 3", "first none\nhammer (0, 1)\n"},
        {"pairs --width 2 2 8 8 2 7",
         "first (0, 0)-(0, 1)\npair (0, 0)-(0, 1)\npair (1, 0)-(1, 1)\nhammer (0, 0)\n"},
        {"pairs " + LastLine(RunTool("gen 00000000323").Out),
         "first (0, 4)-(1, 4)\npair (0, 4)-(1, 4)\npair (2, 0)-(3, 0)\npair (2, 7)-(3, 6)\nhammer (0, 0)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        // The last case feeds in the text printed by gen, so it also checks that pairs accepts
        // what gen writes. Its first pair is the 1 at (0, 4) above the 9 at (1, 4).
        const auto outcome = RunTool(c.Line);
        EXPECT_EQ(outcome.ExitCode, 0) << outcome.Err;
        EXPECT_EQ(outcome.Out, c.Out);
    }
}
