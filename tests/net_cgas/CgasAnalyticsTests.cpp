/*
 * Checks which analytics events the cache and its reporter send, and when. The tests act through
 * the fixture's cache and reporter, then read back what the recording fake captured. One changes a
 * remote config value between stores; the other queues exception reports and drains the
 * main-thread dispatcher by hand.
 */
#include "CgasCacheFixture.h"

namespace Corvane::CGAS::Tests {
namespace {

using CgasReports = CgasCacheTest;

TEST_F(CgasReports, ResourceStatesFollowTheRemoteSwitch) {
    StartCache();
    const auto store = [&](const std::string& id) { Store(id, Corvane::Tests::ToBytes("x"), {}); };
    store("before-init");
    Reports->Init(Config);
    // Changing the value is not enough: the switch takes effect on Load, so the store that follows
    // still leaves no state event.
    Config.Values["cgas_dev_analytics_enabled"] = 1;
    store("before-load");
    Config.Load();
    store("on");
    // A value of 2 turns reporting off again rather than counting as on, so "two" is absent from
    // the expected states.
    Config.Values["cgas_dev_analytics_enabled"] = 2;
    Config.Load();
    store("two");
    Config.Values["cgas_dev_analytics_enabled"] = 1;
    Config.Load();
    store("on-again");
    EXPECT_EQ(States(), (std::vector<std::string>{"on downloaded", "on-again downloaded"}));

    const auto events = Recorder->EventsNamed("cgas_resource_state");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].ParamKeys(), (std::vector<std::string>{"module_ver", "version", "object", "state"}));
    EXPECT_EQ(events[0].Param("module_ver"), "1.7.1");
    EXPECT_EQ(events[0].Param("version"), "9.9.9");
    EXPECT_FALSE(events[0].WithConsentParams);
    EXPECT_EQ(events[0].CallerName, "SendResourceStateChanged");
}

TEST_F(CgasReports, HandledExceptionsAreSentOnTheMainThreadInOrder) {
    Reports->SendGameHandledExceptionMainTread(GameHandledException::delete_exception, "obj", "msg");
    // An absent object and message are left out of the event instead of being sent empty, so this
    // report has four parameters where the first has six.
    Reports->SendGameHandledExceptionMainTread(GameHandledException::no_file, std::nullopt, std::nullopt);
    EXPECT_TRUE(HandledExceptions().empty()) << "queued, not sent, until the main thread drains";
    Core::GamehostMainThreadDispatcher::Drain();
    const auto reports = HandledExceptions();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].ParamKeys(),
              (std::vector<std::string>{"module", "version", "source", "reason", "object", "message"}));
    EXPECT_EQ(reports[0].Param("module"), "CGAS");
    EXPECT_EQ(reports[0].Param("version"), "1.7.1");
    EXPECT_EQ(reports[0].Param("source"), "CGAS");
    EXPECT_EQ(reports[0].Param("reason"), "delete_exception");
    EXPECT_EQ(reports[0].CallerName, "SendGameHandledException");
    EXPECT_FALSE(reports[0].WithConsentParams);
    EXPECT_EQ(reports[1].ParamKeys(), (std::vector<std::string>{"module", "version", "source", "reason"}));
    EXPECT_EQ(reports[1].Param("reason"), "no_file");
}

} // namespace
} // namespace Corvane::CGAS::Tests
