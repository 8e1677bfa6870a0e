/*
 * Checks how the store's analytics texts are built and when they are delivered. The first tests
 * call the text functions directly: long messages are cut, the data folder is hidden, and
 * characters unfit for a JSON field are removed. The later ones send failures through an
 * AnalyticEvents object and compare what was recorded, parameter by parameter or as finished
 * message text.
 */
#include "StoreTestSupport.h"
#include "storage/store/AnalyticEvents.h"
#include "storage/store/Disk.h"

#include <gtest/gtest.h>

namespace Corvane::LocalDataStorage::Testing {
namespace {

class StoreReports : public StoreTest {};

TEST_F(StoreReports, LongMessagesAreCutWhileTheLimitIsOnOrUnknown) {
    const std::string message(200, 'm');
    struct Case {
        const char* Name;
        std::vector<std::optional<std::int32_t>> Settings; // answers to successive asks
        std::size_t Length;
    } const cases[] = {
        {"unknown", {std::nullopt}, 128},
        {"limit on", {1}, 128},
        {"limit off", {0}, 200},
        {"loaded later", {std::nullopt, 5}, 200},
    };
    for (const Case& c : cases) {
        std::size_t asked = 0;
        AnalyticEvents events("/data", nullptr, [&]() -> std::optional<std::int32_t> {
            // The index stops at the last answer, so further asks repeat it, while asked still
            // counts every call.
            const std::size_t at = std::min(asked++, c.Settings.size() - 1);
            return c.Settings[at];
        });
        std::string validated;
        for (std::size_t i = 0; i < c.Settings.size(); ++i) {
            validated = events.ValidateMessage(message);
        }
        EXPECT_EQ(validated.size(), c.Length) << c.Name;
        // Once read, the setting is kept.
        events.ValidateMessage(message);
        // Presence is tested here, not the number: {0} counts as read and expects 1 ask in all,
        // while {nullopt} is asked again and expects 2.
        EXPECT_EQ(asked, c.Settings.back() ? c.Settings.size() : c.Settings.size() + 1) << c.Name;
    }
    AnalyticEvents events("/data", nullptr);
    EXPECT_EQ(events.ValidateMessage(std::string(128, 'x')).size(), 128u);
    // Characters, not bytes, are counted; none is cut in half.
    std::string cyrillic;
    // 130 letters of two bytes each make 260 bytes; keeping 128 of them gives the 256 bytes
    // expected below.
    for (int i = 0; i < 130; ++i) {
        cyrillic += "\u0416";
    }
    EXPECT_EQ(events.ValidateMessage(cyrillic).size(), 256u);
}

TEST_F(StoreReports, DataFolderIsHiddenAndPathsAreRelative) {
    AnalyticEvents events("/data/app", nullptr);
    EXPECT_EQ(events.ValidateMessage("cannot open '/data/app/save/x' or '/data/app/y'"),
              "cannot open '_persistentDataPath/save/x' or '_persistentDataPath/y'");
    EXPECT_EQ(events.ExtractRelativePath("/data/app/save/ops/x"), "save/ops/x");
    EXPECT_EQ(events.ExtractRelativePath(""), "");
    // A path outside the folder is still made relative: two levels up from /data/app, then down to
    // elsewhere/x.
    EXPECT_EQ(events.ExtractRelativePath("/elsewhere/x"), "../../elsewhere/x");
}

TEST_F(StoreReports, InvalidJsonCharactersAreRemoved) {
    EXPECT_EQ(Platform::CorvaneAnalytics::RemoveInvalidJsonFieldSymbols("a\"b\\c\td\ne\rf\bg"), "abcdefg");
    // A string of nothing but a newline and a tab comes back unchanged, although both are removed
    // from between the letters above.
    EXPECT_EQ(Platform::CorvaneAnalytics::RemoveInvalidJsonFieldSymbols("\n\t"), "\n\t");
    EXPECT_EQ(Platform::CorvaneAnalytics::RemoveInvalidJsonFieldSymbols(""), "");
}

TEST_F(StoreReports, ReportsAreSentOnTheMainThreadWithTheirParameters) {
    AnalyticEvents events(_dir.Path().string(), nullptr);
    events.SendDeserializationFailure(_dir / "save/x");
    // Sending only queues the event, so nothing is recorded until the main thread's work is
    // drained.
    EXPECT_TRUE((*_analytics)->Events().empty());
    DrainMainThread();
    const std::vector<Fakes::RecordedEvent> sent = (*_analytics)->Events();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].EventId, "game_handled_exception");
    EXPECT_EQ(sent[0].ParamKeys(), (std::vector<std::string>{"module", "version", "source", "reason"}));
    EXPECT_EQ(sent[0].Param("module"), "local_data_storage");
    EXPECT_EQ(sent[0].Param("version"), "1.1.0");
    EXPECT_EQ(sent[0].Param("source"), "save/x");
    EXPECT_FALSE(sent[0].WithConsentParams);
    EXPECT_EQ(sent[0].CallerName, "SendAsync");
}

TEST_F(StoreReports, WriteFailureFiguresAreInKilobytes) {
    // The free space is fixed at 1536 bytes, which at 1024 bytes to the kilobyte prints as 1.50
    // KB; the size 2048 prints as 2.00 KB.
    const auto disk =
        std::make_shared<Disk>([](const std::string&) { return std::optional<std::int64_t>(1536); });
    AnalyticEvents events(_dir.Path().string(), disk);
    events.SendWriteFailure(WriteResult::FromFailure(WriteFailureReason::Undefined, _dir / "x"), _dir / "x",
                            2048);
    events.SendWriteFailure(WriteResult::FromFailure(WriteFailureReason::Undefined, _dir / "x"), _dir / "x",
                            std::nullopt);
    // A cancelled write is not reported, so three calls leave two reports.
    events.SendWriteFailure(WriteResult::FromFailure(WriteFailureReason::OperationCanceled, _dir / "x"),
                            _dir / "x", 1);
    const std::vector<StoreReport> reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].Message, "failure: Undefined | available: 1.50 KB | file size: 2.00 KB | ");
    EXPECT_EQ(reports[1].Message, "failure: Undefined | available: 1.50 KB | file size: undefined | ");
}

} // namespace
} // namespace Corvane::LocalDataStorage::Testing
