/*
 * Checks what the analytics sender emits by recording events in a fake and reading their
 * parameters back by name. Two tests send through a real sender while the recorder is in scope,
 * then fetch the "game_handled_exception" events in the order they were sent. The third calls the
 * static TrimString directly over a table of edge cases, covering the cutting rule that the first
 * test sees only through the message.
 */
#include "fakes/RecordingAnalytics.h"
#include "platform/analytics/GameErrorsAndExceptionsAnalyticsSender.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Platform::Testing {
namespace {

TEST(GameErrorsSender, ReportsAsTheGamesHandledExceptionWithTextsCut) {
    Fakes::ScopedRecordingAnalytics analytics;
    GameErrorsAndExceptionsAnalyticsSender sender;
    const std::string longMessage(200, 'm');
    sender.SendGameHandledException("Initialization", ExceptionReason::logic_error, "step", longMessage);
    sender.SendGameHandledException("DataProvider`1", ExceptionReason::converting_exception, std::nullopt,
                                    std::nullopt);
    const auto events = analytics->EventsNamed("game_handled_exception");
    // ASSERT rather than EXPECT, because the indexing below would run past the end of the vector
    // if an event were missing.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Param("module"), "game");
    EXPECT_EQ(events[0].Param("source"), "Initialization");
    EXPECT_EQ(events[0].Param("reason"), "logic_error");
    EXPECT_EQ(events[0].Param("object"), "step");
    // 200 units exceed the limit of 128, so 127 are kept and the ellipsis takes the last place.
    EXPECT_EQ(events[0].Param("message"), std::string(127, 'm') + "\u2026");
    EXPECT_EQ(events[1].Param("reason"), "converting_exception");
    EXPECT_EQ(events[1].Param("object"), std::nullopt) << "a missing text is left out";
    EXPECT_EQ(events[1].Param("message"), std::nullopt);
}

TEST(GameErrorsSender, TrimStringCountsUtf16UnitsAndNeverSplitsACharacter) {
    const std::string emoji = "\U0001F600"; // two UTF-16 units
    struct Case {
        const char* Name;
        std::optional<std::string> Text;
        std::string Expected;
    };
    // A null text becomes "<null>" here, whereas the sender omits the parameter altogether. The
    // accented row is 192 bytes in UTF-8 but 128 UTF-16 units, so it must come back whole. With
    // 126 letters before the emoji, a cut at 127 would fall between its two units, so it is
    // dropped and the result is one unit shorter; with 125 it ends exactly at 127 and stays.
    const std::vector<Case> cases{
        {"null", std::nullopt, "<null>"},
        {"empty", std::string(), ""},
        {"128 units", std::string(128, 'a'), std::string(128, 'a')},
        {"129 units", std::string(129, 'a'), std::string(127, 'a') + "\u2026"},
        {"two-byte letters count once",
         std::string(64, 'a') +
             [] {
                 std::string s;
                 for (int i = 0; i < 64; ++i)
                     s += "\u00e9";
                 return s;
             }(),
         std::string(64, 'a') +
             [] {
                 std::string s;
                 for (int i = 0; i < 64; ++i)
                     s += "\u00e9";
                 return s;
             }()},
        {"an emoji at the cut is left out whole", std::string(126, 'a') + emoji + "b",
         std::string(126, 'a') + "\u2026"},
        {"an emoji before the cut stays", std::string(125, 'a') + emoji + "bc",
         std::string(125, 'a') + emoji + "\u2026"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameErrorsAndExceptionsAnalyticsSender::TrimString(c.Text), c.Expected) << c.Name;
    }
}

TEST(GameErrorsSender, TheObjectGoesOutUnchangedAndAnEmptySourceStaysEmpty) {
    Fakes::ScopedRecordingAnalytics analytics;
    GameErrorsAndExceptionsAnalyticsSender sender;
    // Well over the 128 units at which a message is cut, so trimming the object would show.
    const std::string longObject(300, 'o');
    sender.SendGameHandledException("", ExceptionReason::invalid_value, longObject, std::nullopt);
    // Stage 0 is reported as "#1", and the missing seed is written as 'null' inside the message.
    sender.SendInvalidSeed(2, "dc-1", std::nullopt, 0);
    // Identical calls, of which only two are recorded, at indexes 2 and 3.
    for (int i = 0; i < 3; ++i) {
        sender.SendOutOfSpaceError("DiskOperationsSafeDecorator.Write", "save/a.bin", 10, 1);
    }
    const auto events = analytics->EventsNamed("game_handled_exception");
    ASSERT_EQ(events.size(), 4u) << "one, the bad seed, then two of the three out-of-space errors";
    EXPECT_EQ(events[0].Param("source"), "");
    EXPECT_EQ(events[0].Param("object"), longObject);
    EXPECT_EQ(events[1].Param("source"), "[GameDataError] Type: content_file, Mode: 2");
    EXPECT_EQ(events[1].Param("object"), "String");
    EXPECT_EQ(events[1].Param("message"), "Invalid seed dc-1 stage #1: 'null'");
    EXPECT_EQ(events[3].Param("reason"), "write_exception");
}

} // namespace
} // namespace Corvane::Platform::Testing
