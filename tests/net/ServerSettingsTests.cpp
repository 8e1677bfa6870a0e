/*
 * Checks how server settings are parsed, merged with a local file, loaded from disk and looked up
 * by module name. Parsing gives either a settings object or an error with a reason, and Init
 * installs the object behind the static lookups. Since that installed object is shared by the
 * whole process, the fixture uninstalls it after each test. The shipped settings file is also
 * loaded, which ties its contents to the limits expected here.
 */
#include "base/Exceptions.h"
#include "net/GamehostWebRequestProvider.h"
#include "net/ServerSettings.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace Corvane::Net {
namespace {

// A link type that the parser does not produce, so that asking for a module's link as this type
// must fail the cast.
class OtherLink final : public ServerLink {
public:
    using ServerLink::ServerLink;
};

class ServerSettingsTest : public ::testing::Test {
protected:
    // Without this, settings installed by one test would still answer lookups in the next one.
    void TearDown() override { ServerSettings::Init(nullptr); }
};

TEST_F(ServerSettingsTest, BeforeInitEveryLookupIsAnUnknownModule) {
    // Clearing here as well makes the test independent of whatever ran before it in the process.
    ServerSettings::Init(nullptr);
    EXPECT_FALSE(ServerSettings::GetLink("Tournaments"));
    EXPECT_EQ(ServerSettings::GetTimeout("Tournaments"), -1);
    EXPECT_FALSE(ServerSettings::GetRequestDelays("Tournaments"));
    // An unknown module gives a null pointer, whereas a known module of the wrong link type
    // throws.
    EXPECT_EQ(ServerSettings::GetLinkObject<ServerLink>("Tournaments"), nullptr);
}

TEST_F(ServerSettingsTest, AModuleHasAServerOnlyWithALinkThatIsNotEmpty) {
    EXPECT_FALSE(ServerSettings::HasLink("Avatars")) << "before Init";
    auto settings = ServerSettingsScrObj::FromJson(R"({"links": [
        {"moduleName": "Avatars", "link": "https://avatars.test/"},
        {"moduleName": "Awards", "link": ""}]})");
    ASSERT_TRUE(settings);
    ServerSettings::Init(*settings);
    EXPECT_TRUE(ServerSettings::HasLink("Avatars"));
    EXPECT_FALSE(ServerSettings::HasLink("Awards")) << "an empty link";
    EXPECT_FALSE(ServerSettings::HasLink("Tournaments")) << "no link";
}

TEST_F(ServerSettingsTest, TheFirstExactMatchAnswers) {
    auto settings = ServerSettingsScrObj::FromJson(R"({"links": [
        {"moduleName": "Tournaments", "link": "https://first.test/", "timeout": 10, "requestDelays": [1, 2]},
        {"moduleName": "Tournaments", "link": "https://second.test/", "timeout": 20},
        {"moduleName": "Avatars", "link": "https://avatars.test/"}]})");
    ASSERT_TRUE(settings);
    ServerSettings::Init(*settings);
    EXPECT_EQ(ServerSettings::GetLink("Tournaments"), "https://first.test/");
    EXPECT_EQ(ServerSettings::GetTimeout("Tournaments"), 10);
    EXPECT_EQ(ServerSettings::GetRequestDelays("Tournaments"), (std::vector<std::int32_t>{1, 2}));
    // Avatars is a known module, but its entry names no delays, so the result is empty just as for
    // an unknown module.
    EXPECT_FALSE(ServerSettings::GetRequestDelays("Avatars"));
    EXPECT_FALSE(ServerSettings::GetLink("tournaments")) << "case-sensitive";
    EXPECT_EQ(ServerSettings::GetTimeout("Nobody"), -1);
    EXPECT_EQ(ServerSettings::GetLinkObject<ServerLink>("Avatars")->GetLink(), "https://avatars.test/");
    EXPECT_THROW(ServerSettings::GetLinkObject<OtherLink>("Avatars"), Base::InvalidCastException);
}

TEST_F(ServerSettingsTest, BadSettingsAreAReasonNotACrash) {
    // Each text breaks one rule: not an object at the root, a wrong type, a missing module name,
    // or a number out of range. Zero is refused for the response size and the deadline, and a
    // number is not accepted where a boolean belongs.
    for (const char* text :
         {"", "[]", R"({"links": 3})", R"({"links": [{"link": "x"}]})",
          R"({"links": [{"moduleName": "m", "timeout": "x"}]})", R"({"retryBackoffSeconds": [-1]})",
          R"({"maxResponseBytes": 0})", R"({"requestDeadlineSeconds": 0})", R"({"maxRetryAfterSeconds": -1})",
          R"({"redirectsToOtherHosts": 1})"}) {
        SCOPED_TRACE(text);
        auto settings = ServerSettingsScrObj::FromJson(text);
        // The assertion has to stop the test here, because the error is read on the next line.
        ASSERT_FALSE(settings);
        EXPECT_EQ(settings.Error().reason, ServerSettingsLoadError::Malformed);
    }
    EXPECT_EQ(ServerSettingsScrObj::Load("/nonexistent/server_settings.json").Error().reason,
              ServerSettingsLoadError::Missing);
}

TEST_F(ServerSettingsTest, TheShippedSettingsHaveNoLinksAndTheDesignedLimits) {
    auto settings = ServerSettingsScrObj::Load(std::filesystem::path(TALLYRUN_ASSETS) / "settings" /
                                               ServerSettingsScrObj::AssetName);
    ASSERT_TRUE(settings) << settings.Error().message;
    EXPECT_TRUE((*settings)->links().empty());
    // Comparing floats exactly works because these powers of two have exact binary forms.
    EXPECT_EQ((*settings)->RetryBackoffSeconds(), (std::vector<float>{0.5f, 1, 2, 4, 8}));
    // 64 shifted left by 20 bits is 67,108,864 bytes, or 64 MiB.
    EXPECT_EQ((*settings)->TransportLimits().maxBodyBytes, std::size_t{64} << 20);
    EXPECT_EQ((*settings)->TransportLimits().connectSeconds, 30);
    EXPECT_EQ((*settings)->TransportLimits().stallSeconds, 60);
    EXPECT_FALSE((*settings)->TransportLimits().redirectsToOtherHosts);
    EXPECT_EQ((*settings)->RequestDeadlineSeconds(), 60);
    EXPECT_EQ((*settings)->MaxRetryAfterSeconds(), 30);

    // Offline: the module's request fails at once, saying why.
    ServerSettings::Init(*settings);
    GamehostWebRequestProvider backend(nullptr);
    std::optional<WebRequestResponse> response;
    // With no link installed this becomes just "/v1/state", a URL without a host, which the
    // provider must turn down.
    const std::string url = ServerSettings::GetLink("Tournaments").value_or("") + "/v1/state";
    // The null return means no request was started, yet the callback has already run by the time
    // Post returns; nothing is pumped before the response is checked.
    EXPECT_EQ(backend.Post(
                  url, ServerSettings::GetTimeout("Tournaments"), {}, std::nullopt,
                  [&](const WebRequestResponse& r) { response = r; }, true),
              nullptr);
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->Success);
    EXPECT_EQ(response->Code, -1);
    EXPECT_EQ(response->Error, "No server link");
}

TEST_F(ServerSettingsTest, ALocalFileReplacesLinksOfItsModulesAndValuesItNames) {
    const std::string shipped = R"({"links": [{"moduleName": "GameContent", "link": "https://old.test"},
                                             {"moduleName": "Tournaments", "link": "https://t.test"}],
                                   "appBundle": "com.corvane.tallyrun", "requestDeadlineSeconds": 60})";
    // Links merge by module name: GameContent is replaced, Tournaments stays and Cgas is added.
    // Plain values merge by key, so the deadline goes from 60 to 20 while appBundle, which the
    // local text does not name, survives.
    auto merged = ServerSettingsScrObj::FromJson(
        shipped, R"({"links": [{"moduleName": "GameContent", "link": "http://127.0.0.1:8000"},
                               {"moduleName": "Cgas", "link": "https://c.test"}], "requestDeadlineSeconds": 20})");
    ASSERT_TRUE(merged) << merged.Error().message;
    EXPECT_EQ((*merged)->GetLink("GameContent"), "http://127.0.0.1:8000");
    EXPECT_EQ((*merged)->GetLink("Tournaments"), "https://t.test");
    EXPECT_EQ((*merged)->GetLink("Cgas"), "https://c.test");
    EXPECT_EQ((*merged)->AppBundle(), "com.corvane.tallyrun");
    EXPECT_EQ((*merged)->RequestDeadlineSeconds(), 20);

    // A broken local text fails the whole result instead of falling back to the shipped settings.
    // An empty string counts as broken too, not as an absent local file.
    for (const char* broken : {"", "[1]", R"({"links": 3})", R"({"requestDeadlineSeconds": -1})", "{cut"}) {
        SCOPED_TRACE(broken);
        const auto refused = ServerSettingsScrObj::FromJson(shipped, broken);
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.Error().reason, ServerSettingsLoadError::Malformed);
    }
}

// Settings objects `depth` levels deep: {"x": {"x": ... {}}}.
std::string NestedSettings(std::size_t depth) {
    // Depth counts the innermost empty object, so 1 gives {} and 2 gives {"x": {}}. It must be at
    // least 1, since depth - 1 is unsigned and would wrap around at 0.
    std::string text;
    for (std::size_t i = 1; i < depth; ++i) {
        text += "{\"x\": ";
    }
    return text + "{}" + std::string(depth - 1, '}');
}

// A local file nested 75,000 deep crashed every start (writing the merged
// document out recursed once per level); it is refused with its reason, alone
// or over the shipped settings.
TEST_F(ServerSettingsTest, DeeplyNestedSettingsAreRefusedWithTheirReason) {
    // Nested just three levels deep, so in the merged case the local text alone decides the
    // outcome.
    const std::string shipped = R"({"links": [{"moduleName": "GameContent", "link": "https://old.test"}]})";
    struct Case {
        std::size_t Depth;
        bool Refused;
    };
    // 512 and 513 pin both sides of the limit; the larger depths would exhaust the stack if
    // anything recursed per level before the check.
    for (const Case c :
         {Case{2, false}, Case{512, false}, Case{513, true}, Case{50'000, true}, Case{75'000, true}}) {
        SCOPED_TRACE(c.Depth);
        const std::string text = NestedSettings(c.Depth);
        // The same text is tried alone and as the local file, and both ways must give the same
        // limit and the same message.
        for (const auto& settings :
             {ServerSettingsScrObj::FromJson(text), ServerSettingsScrObj::FromJson(shipped, text)}) {
            ASSERT_EQ(!settings, c.Refused);
            if (c.Refused) {
                EXPECT_EQ(settings.Error().reason, ServerSettingsLoadError::Malformed);
                EXPECT_EQ(settings.Error().message, "The server settings are nested deeper than 512 levels.");
            }
        }
    }
}

} // namespace
} // namespace Corvane::Net
