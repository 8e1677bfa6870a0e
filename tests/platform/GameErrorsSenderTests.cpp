#include "fakes/RecordingAnalytics.h"
#include "platform/analytics/GameErrorsAndExceptionsAnalyticsSender.h"

#include <gtest/gtest.h>

#include <string>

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
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Param("module"), "game");
    EXPECT_EQ(events[0].Param("source"), "Initialization");
    EXPECT_EQ(events[0].Param("reason"), "logic_error");
    EXPECT_EQ(events[0].Param("object"), "step");
    EXPECT_EQ(events[0].Param("message"), std::string(128, 'm'));
    EXPECT_EQ(events[1].Param("reason"), "converting_exception");
    EXPECT_EQ(events[1].Param("object"), std::nullopt) << "a missing text is left out";
    EXPECT_EQ(events[1].Param("message"), std::nullopt);
}

} // namespace
} // namespace Corvane::Platform::Testing
