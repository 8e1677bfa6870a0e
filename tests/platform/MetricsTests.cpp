/*
 * Checks the exact text in which metrics reach the native metrics plugin, and the plugin calls
 * that carry it. The converter tests compare whole strings, so spacing, key order and number
 * format are all part of what they hold fixed. The fixture tests run the real modules on the
 * scripted host, which logs each call and gives back scripted answers. An answer therefore has to
 * be set before the call that uses it, and the log read after it.
 */
#include "PlatformTestSupport.h"
#include "base/Exceptions.h"
#include "core/di/ContextExceptions.h"
#include "platform/metrics/InAppUpdate.h"
#include "platform/metrics/MetricConversions.h"
#include "platform/metrics/VaneMetrics.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Corvane::Platform::Testing {
namespace {

using MetricConversions::ConvertMetricsToJson;
using MetricConversions::ConvertMetricToJson;

TEST(MetricsJson, OneMetricInThePluginsSpacing) {
    struct Case {
        Metric Value;
        std::string Json;
    };
    // The rows vary the C++ type given to Create. A bool has no type of its own: true is written
    // as 1 with type Int. The value -9'000'000'000 lies below the 32-bit minimum of
    // -2'147'483'648, so narrowing it anywhere on the way would change the text.
    const Case cases[] = {
        {Metric::Create("p_lev_start", 0, MetricType::Lifetime),
         R"({"key": "p_lev_start","value": 0,"ttl": "lifetime","type": "Int"})"},
        {Metric::Create("name", "abc", MetricType::Session),
         R"({"key": "name","value": "abc","ttl": "session","type": "String"})"},
        {Metric::Create("on", true, MetricType::SessionNs),
         R"({"key": "on","value": 1,"ttl": "sessionNs","type": "Int"})"},
        {Metric::Create("share", 0.5, MetricType::Session),
         R"({"key": "share","value": 0.5,"ttl": "session","type": "Float"})"},
        {Metric::Create("big", std::int64_t{-9'000'000'000}, MetricType::Lifetime),
         R"({"key": "big","value": -9000000000,"ttl": "lifetime","type": "Int"})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConvertMetricToJson(c.Value), c.Json);
    }
}

TEST(MetricsJson, AListHasOneCommaBetweenObjectsAndTextsStayJson) {
    EXPECT_EQ(ConvertMetricsToJson({}), "[]");
    const std::vector<Metric> two{Metric::Create("a", 1, MetricType::Session),
                                  Metric::Create("b", 2, MetricType::Session)};
    EXPECT_EQ(ConvertMetricsToJson(two), R"([{"key": "a","value": 1,"ttl": "session","type": "Int"},)"
                                         R"({"key": "b","value": 2,"ttl": "session","type": "Int"}])");

    const std::vector<Metric> odd{Metric::Create("k\"ey", "say \"hi\"\x01", MetricType::Session)};
    // Parsing fails on a raw control character or an unescaped quote inside a string, so this
    // checks the escaping without fixing which escape form is used.
    const nlohmann::json parsed = nlohmann::json::parse(ConvertMetricsToJson(odd));
    EXPECT_EQ(parsed[0].at("key"), "k\"ey");
    EXPECT_EQ(parsed[0].at("value"), "say \"hi\"\x01");

    try {
        ConvertMetricToJson(Metric{"k", "0", MetricValueType::Int, static_cast<MetricType>(7)});
        // FAIL records the failure and returns without throwing, so the catch below cannot swallow
        // it.
        FAIL() << "a lifetime outside the enumeration";
    } catch (const Base::ArgumentException& e) {
        EXPECT_EQ(e.ParamName(), "type");
    }
}

using Metrics = PlatformTest;

TEST_F(Metrics, EveryOperationIsOnePluginCallOfTexts) {
    VaneMetrics metrics;
    // The refused call must not reach the plugin either: the log below holds five calls, and this
    // one would make six.
    EXPECT_THROW(metrics.ResetMetrics(), Core::CNotInitializedException);
    int initialized = 0;
    auto subscription = metrics.Initialized().Subscribe([&](Core::ICInitialize*) { ++initialized; });
    metrics.Initialize();
    EXPECT_TRUE(metrics.IsInitialized());
    // No drain comes before this check, so the event has to be raised inside Initialize itself.
    EXPECT_EQ(initialized, 1);

    const std::vector<Metric> counters{Metric::Create("p_lev_start", 0, MetricType::Lifetime)};
    metrics.RegisterMetrics(counters);
    metrics.IncrementMetric("p_lev_finish_s", 1);
    metrics.SetMetric("share", 0.25);
    metrics.UnregisterMetric("p_lev_start");
    metrics.ResetMetrics();

    const auto calls = Host().Calls();
    ASSERT_EQ(calls.size(), 5u);
    std::vector<std::string> made;
    for (const auto& call : calls) {
        EXPECT_EQ(call.ClassName, "com.corvane.metrics.gamehost.MetricsPlugin");
        std::string line = call.Method;
        for (std::size_t i = 0; i < call.Args.size(); ++i) {
            // An argument passed as a native number would show up as the marker, so the comparison
            // below also proves that 1 and 0.25 travel as texts.
            line += " " + call.TextArg(i).value_or("<not a text>");
        }
        made.push_back(line);
    }
    EXPECT_EQ(made,
              (std::vector<std::string>{
                  R"(RegisterMetrics [{"key": "p_lev_start","value": 0,"ttl": "lifetime","type": "Int"}])",
                  "IncMetric p_lev_finish_s 1", "SetMetric share 0.25", "UnregisterMetric p_lev_start",
                  "ResetMetrics"}));
}

TEST_F(Metrics, TheUpdatePluginAnswersWhatTheDeviceSays) {
    // No answer is scripted for this query, and it then has to come out as false.
    EXPECT_FALSE(InAppUpdate::IsUpdateReadyToInstall());
    Host().Answer("AppUpdatePlugin", "InstallUpdate", NativeValue(true));
    EXPECT_TRUE(InAppUpdate::TryToInstallUpdate());
    EXPECT_EQ(Host().CallNames(), (std::vector<std::string>{"AppUpdatePlugin.IsUpdateReadyToInstall",
                                                            "AppUpdatePlugin.InstallUpdate"}));
}

} // namespace
} // namespace Corvane::Platform::Testing
