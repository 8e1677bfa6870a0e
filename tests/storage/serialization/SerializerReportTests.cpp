#include "fakes/RecordingAnalytics.h"
#include "storage/serialization/Analytics.h"
#include "storage/serialization/VaneSerializer.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Serialization {
namespace {

using Keys = std::vector<std::string>;

TEST(SerializerReports, SendOneHandledExceptionEventWithTheGivenParameters) {
    const Fakes::ScopedRecordingAnalytics analytics;
    Analytics::SendGameHandledException("src", Analytics::GameHandledException::parse_error, "obj", "msg");
    Analytics::SendGameHandledException("src", Analytics::GameHandledException::serialize_error, std::nullopt,
                                        std::nullopt);

    const auto events = analytics->Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].EventId, "game_handled_exception");
    EXPECT_EQ(events[0].Params, (std::vector<std::pair<std::string, std::string>>{{"module", "serializer"},
                                                                                  {"version", "1.4.0"},
                                                                                  {"source", "src"},
                                                                                  {"reason", "parse_error"},
                                                                                  {"object", "obj"},
                                                                                  {"message", "msg"}}));
    EXPECT_FALSE(events[0].WithConsentParams);
    EXPECT_EQ(events[0].CallerName, "SendGameHandledException");
    EXPECT_EQ(events[1].ParamKeys(), (Keys{"module", "version", "source", "reason"}));
    EXPECT_EQ(analytics->OpenBuilders(), 0u);
}

TEST(SerializerReports, NullAndExceptionReportsNameWhatFailed) {
    const Fakes::ScopedRecordingAnalytics analytics;
    VaneSerializer::LogNullRef("GameTimeData");
    VaneSerializer::LogException(std::make_exception_ptr(std::runtime_error("broken")));

    const auto events = analytics->Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Param("source"), "[VaneSerializer] NullRef type: GameTimeData");
    EXPECT_EQ(events[0].Param("reason"), "serialize_error");
    EXPECT_EQ(events[0].ParamKeys(), (Keys{"module", "version", "source", "reason", "message"}));
    EXPECT_EQ(events[1].Param("source"), "[VaneSerializer] Exception:");
    EXPECT_EQ(events[1].Param("object"), "broken");
}

TEST(SerializerReports, WithoutAnInstalledPoolReportsAreDropped) {
    // Nothing to observe but that it neither fails nor needs a pool.
    ASSERT_EQ(Platform::CorvaneAnalytics::Pool(), nullptr);
    VaneSerializer::LogNullRef("GameTimeData");
}

} // namespace
} // namespace Corvane::Serialization
