/*
 * Checks how the remote configuration is received, when it is taken and how its values convert. A
 * message from the host is stored first and taken in a later engine frame, so the tests deliver,
 * run frames and then look. A configuration for the running version is taken at once, one for
 * another version waits until three seconds after the start. After that, lookups answer from the
 * last configuration taken, and unreadable values fall back to the caller's default, some of them
 * with an analytics report.
 */
#include "PlatformTestSupport.h"
#include "engine/Gamehost.h"
#include "engine/core/RoutineManager.h"
#include "platform/api/VaneInitializationException.h"
#include "platform/config/VaneConfig.h"

#include <nlohmann/json.hpp>

namespace Corvane::Platform::Testing {
namespace {

// The configuration travels as a text inside the message, so it is encoded twice: {"a":1} becomes
// {"config":"{\"a\":1}"}. A receiver has to parse the outer object and then the text.
std::string ConfigMessage(const nlohmann::json& config) {
    return nlohmann::json{{"config", config.dump()}}.dump();
}

class RemoteConfig : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Reset here and not just at the declaration, because one test calls SetUp again on the
        // same fixture object.
        _updated = 0;
        _engine = std::make_unique<Engine::Gamehost>();
        // The wait runs on real time: a stopped game clock must not stretch it.
        _engine->SetTimeScale(0);
        _config = VaneConfig::Create("1.0", Corvane::Utils::RoutineManager::Instance());
        // Subscribed before Initialize, so that no update can be missed by the counter.
        _updates = _config->ConfigUpdated().Subscribe([this] { ++_updated; });
        _config->Initialize();
    }
    void TearDown() override {
        // The subscription's callback captures this fixture, so it goes first, then the
        // configuration. The engine is released last, after the base fixture has been torn down.
        _updates.Reset();
        _config.reset();
        PlatformTest::TearDown();
        _engine.reset();
    }
    // Frames of 0.1 s of real time.
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame count, as a product such as seconds * 10 may land
        // just under a whole number: 1.8 gives 18 frames, 0.1 gives one.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            _engine->Step(0.1F);
        }
    }
    void Deliver(const nlohmann::json& config) {
        Host().EmitAndWait("CConfigReceived", ConfigMessage(config));
    }

    std::unique_ptr<Engine::Gamehost> _engine;
    std::shared_ptr<VaneConfig> _config;
    Base::Subscription _updates;
    int _updated = 0;
};

TEST_F(RemoteConfig, LookupsConvertByTheTable) {
    Deliver({{"config_app_version", "1.0"},
             {"t5", "5"},
             {"blank", " -7 "},
             {"n25", 2.5},
             {"n35", 3.5},
             {"yes", true},
             {"letters", "abc"},
             {"big", 3000000000LL},
             {"seven", 7},
             {"half", 0.5},
             {"null", nullptr},
             {"obj", {{"a", 1}}},
             {"ftext", "1,000.5"},
             {"list", {1, 2}}});
    // One frame is enough to take the configuration, since its version equals the "1.0" given to
    // Create.
    Run(0.1);
    ASSERT_TRUE(_config->IsConfigLoaded());
    EXPECT_EQ(_config->GetConfigValue("t5", 0), 5);
    EXPECT_EQ(_config->GetConfigValue("blank", 0), -7);
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(_config->GetConfigValue("n25", 0), 2);
    EXPECT_EQ(_config->GetConfigValue("n35", 0), 4);
    EXPECT_EQ(_config->GetConfigValue("yes", 0), 1);
    // The conversions so far must be silent, so that the single report checked next can be put
    // down to "letters".
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(_config->GetConfigValue("letters", 0), 0);
    const std::vector<Fakes::RecordedEvent> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("source"), "[config]");
    EXPECT_EQ(reports[0].Param("reason"), "parse_error");
    EXPECT_EQ(reports[0].Param("object"), "letters");
    // 3000000000 is above the largest 32-bit integer, 2147483647, so the default comes back
    // instead of a wrapped number.
    EXPECT_EQ(_config->GetConfigValue("big", -1), -1);
    EXPECT_EQ(_config->GetConfigValue("list", -1), -1);

    EXPECT_EQ(_config->GetConfigValue("seven", std::string("d")), "7");
    EXPECT_EQ(_config->GetConfigValue("half", std::string("d")), "0.5");
    EXPECT_EQ(_config->GetConfigValue("yes", std::string("d")), "True");
    // A null value counts as present but without text, so the lookup below gives "" and not the
    // default "d". An object has no text form and reads as absent.
    EXPECT_EQ(_config->TryGetText("null"), std::optional<ConfigText>(ConfigText()));
    EXPECT_EQ(_config->GetConfigValue("null", std::string("d")), "");
    EXPECT_EQ(_config->TryGetText("obj"), std::nullopt);
    // The comma is accepted as a thousands separator.
    EXPECT_EQ(_config->GetConfigValue("ftext", 0.0F), 1000.5F);
    EXPECT_EQ(_config->GetConfigValue("n25", 0.0F), 2.5F);
    EXPECT_EQ(_config->TryGetObject("obj"), (nlohmann::json{{"a", 1}}));
    // Keys are matched with their case.
    const std::size_t before = Reports().size();
    // A missing key is an ordinary answer and adds no report, unlike a value that fails to
    // convert.
    EXPECT_EQ(_config->TryGetInt("T5"), std::nullopt);
    EXPECT_EQ(Reports().size(), before);
}

TEST_F(RemoteConfig, LookupsBeforeTheConfigurationIsTakenFail) {
    // Nothing has been delivered yet, so a lookup throws rather than hand out a default that could
    // be mistaken for a real value.
    EXPECT_THROW(_config->TryGetInt("x"), VaneInitializationException);
    try {
        _config->TryGetText("x");
    } catch (const VaneInitializationException& error) {
        EXPECT_STREQ(error.what(), "Wait for ConfigUpdated event");
    }
}

TEST_F(RemoteConfig, ConfigurationOfThisVersionIsTakenAtOnce) {
    // Whoever waits for the module reads it as soon as it is told.
    std::optional<std::int32_t> readWhenReady;
    auto ready = _config->Initialized().Subscribe(
        [&](Core::ICInitialize*) { readWhenReady = _config->TryGetInt("a"); });
    Run(1.0);
    Deliver({{"config_app_version", "1.0"}, {"a", 1}});
    // Delivery alone changes nothing; the update comes with the next frame.
    EXPECT_EQ(_updated, 0);
    Run(0.1);
    EXPECT_EQ(_updated, 1);
    EXPECT_TRUE(_config->IsConfigLoaded());
    EXPECT_TRUE(_config->IsInitialized());
    EXPECT_EQ(readWhenReady, 1);
}

TEST_F(RemoteConfig, OtherVersionsWaitForThreeSecondsOfRealTime) {
    // An older version and a configuration that names no version are treated alike.
    for (const nlohmann::json& config :
         {nlohmann::json{{"config_app_version", "0.9"}}, nlohmann::json::object()}) {
        // The framework has already called SetUp, so each round tears the fixture down and starts
        // a new wait from zero.
        TearDown();
        SetUp();
        Run(1.0);
        Deliver(config);
        // The clock now stands at 2.8 s. The next 0.3 s bring it to 3.1 s, past the limit, though
        // just 2.1 s after the message: the wait counts from the start and is not restarted by a
        // delivery.
        Run(1.8);
        EXPECT_EQ(_updated, 0) << config;
        EXPECT_FALSE(_config->IsConfigLoaded());
        EXPECT_THROW(_config->TryGetInt("a"), VaneInitializationException);
        Run(0.3);
        EXPECT_EQ(_updated, 1) << config;
        EXPECT_TRUE(_config->IsConfigLoaded());
    }
}

TEST_F(RemoteConfig, MessageMeetingTheEndOfTheWaitIsTakenOnce) {
    Run(2.9);
    // The message comes at 2.9 s, so its frame and the end of the wait nearly coincide. Taking it
    // on both paths would raise the count to 2.
    Deliver({{"config_app_version", "0.9"}});
    Run(0.3);
    EXPECT_EQ(_updated, 1);
    EXPECT_TRUE(_config->IsConfigLoaded());
}

TEST_F(RemoteConfig, LateAndLaterConfigurationsAreTakenAtOnce) {
    // The wait ends with nothing to take, which leaves the module unloaded but ready for a late
    // message.
    Run(10);
    EXPECT_FALSE(_config->IsConfigLoaded());
    Deliver({{"a", 1}, {"b", 2}});
    Run(0.1);
    EXPECT_EQ(_updated, 1);
    Deliver({{"a", 3}});
    Run(0.1);
    EXPECT_EQ(_updated, 2);
    EXPECT_EQ(_config->GetConfigValue("a", 0), 3);
    // A new configuration replaces the old one whole: `b` was in the first and is gone after the
    // second.
    EXPECT_EQ(_config->GetConfigValue("b", 0), 0);
}

TEST_F(RemoteConfig, BrokenAndEmptyConfigurationsLeaveDefaults) {
    Deliver({{"config_app_version", "1.0"}, {"a", 1}});
    Run(0.1);
    Host().EmitAndWait("CConfigReceived", R"({"config":"not json"})");
    Run(0.1);
    std::vector<Fakes::RecordedEvent> reports = Reports();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().Param("source"), "[config]");
    EXPECT_EQ(reports.back().Param("reason"), "parse_error");
    EXPECT_EQ(reports.back().Param("object"), "_configJson");
    // The value 1 taken earlier is dropped when the new text does not parse, so the default 9
    // answers. The module still counts as loaded and lookups do not throw.
    EXPECT_EQ(_config->GetConfigValue("a", 9), 9);
    EXPECT_EQ(_config->GetParamDictionaryJson(), std::nullopt);
    EXPECT_TRUE(_config->IsConfigLoaded());

    Host().EmitAndWait("CConfigReceived", R"({"config":""})");
    Run(0.1);
    reports = Reports();
    EXPECT_EQ(reports.back().Param("reason"), "no_data");
    EXPECT_EQ(reports.back().Param("message"), "empty config json from module");
    // The parameter is absent from this report, not present with an empty text.
    EXPECT_EQ(reports.back().Param("object"), std::nullopt);
    EXPECT_EQ(reports.back().Param("version"), "2.12.3");
    EXPECT_EQ(_config->GetConfigValue("a", 9), 9);
    EXPECT_TRUE(_config->IsConfigLoaded());
}

TEST_F(RemoteConfig, MergedValuesKeepDefaultsAndGainItems) {
    Deliver(
        {{"config_app_version", "1.0"}, {"rec", {{"a", 5}, {"list", {2, 3}}, {"b", nullptr}}}, {"num", 4}});
    Run(0.1);
    // The default is the base of the merge. Here `a` is overwritten with 5, the list [1,2] gains
    // just the 3 from [2,3], and the null for `b` leaves "keep" standing.
    const std::optional<nlohmann::json> merged =
        _config->TryGetMergedValue("rec", nlohmann::json{{"a", 1}, {"list", {1, 2}}, {"b", "keep"}});
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->at("a"), 5);
    EXPECT_EQ(merged->at("list"), (nlohmann::json{1, 2, 3}));
    EXPECT_EQ(merged->at("b"), "keep");
    // A number cannot be merged into an object, so the result is empty, and without a report.
    EXPECT_EQ(_config->TryGetMergedValue("num", nlohmann::json::object()), std::nullopt);
    EXPECT_TRUE(Reports().empty());
}

} // namespace
} // namespace Corvane::Platform::Testing
