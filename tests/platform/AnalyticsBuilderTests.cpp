/*
 * Builds analytics events through the pooled builders and compares the JSON that reaches a
 * capturing sink. Each test puts its own pool in place of the shared one and puts the old one back
 * afterwards. A builder is taken with Create, filled by chained calls and given back by Send, so
 * it must not be used after that. Faulty input is answered with a game_handled_exception event
 * through the same sink, which is why some tests find a report beside their own event.
 */
#include "platform/analytics/AnalyticsEventBuilder.h"

#include <clocale>
#include <gtest/gtest.h>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

namespace Corvane::Platform::Testing {
namespace {

// What reached the platform side.
struct SentEvent {
    // Owned copies, because the sink is handed string views that need not outlive the call.
    std::string EventId;
    std::string Json;
    bool WithConsent = false;
};

// Writes only the outer braces around an event, so the captured JSON holds just what the builder
// added and no common parameters.
class CapturingAnalytics final : public IAnalytics {
public:
    void SetCommonParam(std::string_view, std::string_view) override {}
    void RemoveCommonParam(std::string_view) override {}
    void SendEvent(std::string_view eventId, std::string_view json, bool withConsentParams) override {
        // Events may arrive from several threads at once. The tests read the list without the
        // lock, after their own sending is over.
        const std::lock_guard lock(Mutex);
        Sent.push_back({std::string(eventId), std::string(json), withConsentParams});
    }
    void BeginEvent(std::string& buffer, std::string_view) override { buffer.push_back('{'); }
    void CompleteBuilder(std::string& buffer) override { buffer.push_back('}'); }
    void LogToFirebase(std::string_view) override {}
    void SetFirebaseCustomValue(std::string_view, std::string_view) override {}

    std::mutex Mutex;
    std::vector<SentEvent> Sent;
};

class AnalyticsBuilder : public ::testing::Test {
protected:
    void SetUp() override {
        _sink = std::make_shared<CapturingAnalytics>();
        _pool = std::make_shared<EventsPool>(_sink);
        // The pool is shared by everything that calls Create, so the previous one is kept for
        // TearDown to restore.
        _previous = CorvaneAnalytics::SetPool(_pool);
    }
    void TearDown() override { CorvaneAnalytics::SetPool(_previous); }

    std::shared_ptr<CapturingAnalytics> _sink;
    std::shared_ptr<EventsPool> _pool;
    std::shared_ptr<IAnalyticsBuilderPool> _previous;
};

TEST_F(AnalyticsBuilder, ParametersAreWrittenAsJsonInTheOrderAdded) {
    CorvaneAnalytics::Create("e")
        .AddParam("k1", 5)
        .AddParam("k2", true)
        .AddParam("k3", "a\"b")
        .AddParam("k4", nullptr)
        .Send(false, "T");
    CorvaneAnalytics::Create("empty").Send(false, "T");
    ASSERT_EQ(_sink->Sent.size(), 2u);
    EXPECT_EQ(_sink->Sent[0].EventId, "e");
    // A null value is written as empty text, not as null, and the quote inside k3 is escaped.
    EXPECT_EQ(_sink->Sent[0].Json, R"({"k1":5,"k2":true,"k3":"a\"b","k4":""})");
    EXPECT_EQ(_sink->Sent[1].Json, "{}");
}

TEST_F(AnalyticsBuilder, ValuesOfEveryKindUseTheInvariantCulture) {
    // The device's language must not change a decimal point.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // The text from setlocale may be overwritten by the next call to it, so the name is copied
    // first.
    const std::string saved = previous ? previous : "C";
    // German writes 0.5 with a comma, which would break the JSON if numbers followed the locale.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    CorvaneAnalytics::Create("e")
        .AddParam("f", 0.5F)
        .AddParam("d", 1234.25)
        .AddParam("u", std::uint32_t{4000000000U})
        .AddParam("l", std::int64_t{-9000000000})
        .AddParam("date", Core::DateTime(2024, 3, 7, 14, 5, 9))
        .AddJson("raw", R"([1,2])")
        .AddJson("none", "")
        .Send(false, "T");
    // Restored before the comparison, so that the rest of the run does not depend on it.
    std::setlocale(LC_ALL, saved.c_str());
    // The unsigned value is above the signed 32-bit limit of 2147483647 and must not turn
    // negative. Dates are written month first, raw JSON goes in without quotes, and empty raw JSON
    // becomes an empty object.
    EXPECT_EQ(
        _sink->Sent.at(0).Json,
        R"({"f":0.5,"d":1234.25,"u":4000000000,"l":-9000000000,"date":"03/07/2024 14:05:09","raw":[1,2],"none":{}})");
}

TEST_F(AnalyticsBuilder, ControlCharactersStillGiveValidJson) {
    CorvaneAnalytics::Create("e").AddParam("a\x01", "x\x01y\x08z\t\n\\").Send(false, "T");
    // Parsed back instead of compared as text, so that any valid way of escaping passes. The key
    // holds a control character too.
    const nlohmann::json json = nlohmann::json::parse(_sink->Sent.at(0).Json);
    EXPECT_EQ(json.at("a\x01").get<std::string>(), "x\x01y\x08z\t\n\\");
}

TEST_F(AnalyticsBuilder, EmptyKeyIsReportedAndBuildingGoesOn) {
    CorvaneAnalytics::Create("e").AddParam("", 1).AddParam("k", 2).Send(false, "T");
    // The report is sent from within AddParam and so comes before the event, which then goes out
    // without the parameter that had no key.
    ASSERT_EQ(_sink->Sent.size(), 2u);
    EXPECT_EQ(_sink->Sent[0].EventId, "game_handled_exception");
    EXPECT_EQ(nlohmann::json::parse(_sink->Sent[0].Json),
              nlohmann::json::parse(R"({"module":"wrapper","source":"analytic","reason":"invalid_value",
                                       "message":"key is empty, caller: AddParam","version":"2.12.3"})"));
    EXPECT_EQ(_sink->Sent[1].Json, R"({"k":2})");
}

TEST_F(AnalyticsBuilder, MissingEventNameSendsNothingButTheReport) {
    CorvaneAnalytics::Create(static_cast<const char*>(nullptr)).AddParam("k", 1).Send(false, "Foo");
    CorvaneAnalytics::Create("").Send(false, "");
    ASSERT_EQ(_sink->Sent.size(), 2u);
    // Null and empty names are told apart in the message. The caller and its slash are added only
    // when a caller is given.
    EXPECT_EQ(nlohmann::json::parse(_sink->Sent[0].Json).at("message"),
              "event_id is null, caller: Foo/SendEvent");
    EXPECT_EQ(nlohmann::json::parse(_sink->Sent[1].Json).at("message"),
              "event_id is empty, caller: SendEvent");
    // Both builders went back to the pool although their events were never sent.
    EXPECT_EQ(_pool->HandedOut(), 0u);
}

TEST_F(AnalyticsBuilder, FiveOpenBuildersDoubleThePoolAndAllSend) {
    std::vector<CorvaneAnalytics*> open;
    for (int i = 0; i < 5; ++i) {
        // The fifth builder taken makes the pool grow from 4 to 8. The pointers to the first four
        // must stay valid through that, as they are used below.
        open.push_back(&CorvaneAnalytics::Create("e" + std::to_string(i)).AddParam("i", i));
    }
    EXPECT_EQ(_pool->Capacity(), 8u);
    for (CorvaneAnalytics* builder : open) {
        builder->Send(false, "T");
    }
    ASSERT_EQ(_sink->Sent.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(_sink->Sent[static_cast<std::size_t>(i)].Json, "{\"i\":" + std::to_string(i) + "}");
    }
    // A reused builder starts empty.
    CorvaneAnalytics::Create("again").Send(false, "T");
    EXPECT_EQ(_sink->Sent.back().Json, "{}");
    EXPECT_EQ(_pool->Capacity(), 8u);
}

TEST_F(AnalyticsBuilder, ConsentRouteAndHelpers) {
    CorvaneAnalytics::Create("app_settings_click").Send(true, "T");
    EXPECT_TRUE(_sink->Sent.at(0).WithConsent);
    EXPECT_EQ(CorvaneAnalytics::RemoveInvalidJsonFieldSymbols("a\tb\"c"), "abc");
    // When nothing would remain after the removal, the text comes back unchanged.
    EXPECT_EQ(CorvaneAnalytics::RemoveInvalidJsonFieldSymbols("\t\""), "\t\"");
    CorvaneAnalytics::Create("v")
        .AddParamWithValidation("m", std::string_view("x\"y"))
        .AddParamIfNotNull("n", std::nullopt)
        .Send(false, "T");
    // The quote is stripped from the value, and the missing one adds no key at all.
    EXPECT_EQ(_sink->Sent.at(1).Json, R"({"m":"xy"})");
    // No entries give no text, rather than an empty object.
    EXPECT_EQ(Analytics::DictionaryToJson({}), std::nullopt);
    EXPECT_EQ(Analytics::DictionaryToJson({{"a", std::int64_t{1}}, {"b", std::string_view("t")}}),
              R"({"a":1,"b":"t"})");
}

TEST_F(AnalyticsBuilder, HandledExceptionSendersOrderAndTrimTheirParameters) {
    CorvaneAnalytics::WrappersException("[config]", HandledExceptionReason::parse_error, "key",
                                        "bad \"value\"");
    AnalyticsEvents::SendGameHandledException("Loader", HandledExceptionReason::no_file, "save/x",
                                              "bad \"value\"");
    ASSERT_EQ(_sink->Sent.size(), 2u);
    // Compared as text because the order of the fields matters. This sender escapes the quotes and
    // adds the version, while the game's one below drops the quotes and has no version.
    EXPECT_EQ(_sink->Sent[0].Json,
              R"({"module":"wrapper","source":"[config]","reason":"parse_error","object":"key",)"
              R"("message":"bad \"value\"","version":"2.12.3"})");
    EXPECT_EQ(_sink->Sent[1].Json,
              R"({"module":"game","source":"Loader","reason":"no_file","object":"save/x",)"
              R"("message":"bad value"})");
}

TEST_F(AnalyticsBuilder, EventsBuiltOnManyThreadsAllArrive) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) {
                CorvaneAnalytics::Create("e").AddParam("t", t).AddParam("i", i).Send(false, "T");
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(_sink->Sent.size(), 800u);
    for (const SentEvent& event : _sink->Sent) {
        // Each event must hold exactly t and i. A builder handed to two threads at once could mix
        // their parameters.
        EXPECT_EQ(nlohmann::json::parse(event.Json).size(), 2u);
    }
    EXPECT_EQ(_pool->HandedOut(), 0u);
}

} // namespace
} // namespace Corvane::Platform::Testing
