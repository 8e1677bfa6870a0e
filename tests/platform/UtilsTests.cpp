/*
 * Drives the device utilities, the deeplink parser and the deeplink provider against a scripted
 * native host: calls going out to the platform are recorded and read back by name, and native
 * messages are emitted as text and waited for before the checks. The utilities fixture clears the
 * record after initialising, so a test starts with no calls counted. The parser tests use no host
 * and go straight to the static parse function. The provider test starts the host again with
 * options of its own, because its launch link has to be there before the controller is made.
 */
#include "PlatformTestSupport.h"
#include "base/Exceptions.h"
#include "platform/app/VaneAppController.h"
#include "platform/utils/VaneUtils.h"

namespace Corvane::Platform::Testing {
namespace {

class DeviceUtils : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        _utils = VaneUtils::Create();
        _utils->Initialize();
        // Calls recorded during initialisation would otherwise count in the size and index checks,
        // such as the single call expected after the rate dialog.
        Host().ClearCalls();
    }
    std::shared_ptr<VaneUtils> _utils;
};

TEST_F(DeviceUtils, InitialisesAtOnceAndSendsTheNativeCalls) {
    EXPECT_TRUE(_utils->IsInitialized());
    // The call goes out although the result is false: this test scripts no answer for it, and the
    // next check reads the argument that was sent.
    EXPECT_TRUE(_utils->ShowRateDialog(1500) == false);
    EXPECT_EQ(Host().CallsOf("RateDialogShow").at(0).TextArg(0), "{\"show_delay_ms\":1500}");

    _utils->SetStatusBar(Core::StatusBarStyle::Default);
    // The one call is still the rate dialog's, so setting the Default style here sent nothing to
    // the host.
    EXPECT_TRUE(Host().Calls().size() == 1u);
    _utils->SetStatusBar(Core::StatusBarStyle::Dark);
    Host().ClearCalls();
    _utils->ShowStatusBar();
    EXPECT_EQ(Host().CallNames(),
              (std::vector<std::string>{"GamehostPlugin.ShowStatusBar", "VaneUtils.SetStatusBarStyle"}));
    // The Dark style was set before the clear, so the second call shows the kept style being sent
    // again after the bar is shown, as the bool false.
    EXPECT_EQ(Host().Calls().at(1).BoolArg(0), false);
    EXPECT_TRUE(_utils->IsStatusBarShowLastInvoke());

    // With true the module name is sent in lower case, with false it is sent as given.
    _utils->SetActiveScreenToModule("MainScreen", true);
    _utils->SetActiveScreenToModule("MainScreen", false);
    const std::vector<Fakes::NativeCall> screens = Host().CallsOf("SetAppScreen");
    EXPECT_EQ(screens.at(0).TextArg(0), "mainscreen");
    EXPECT_EQ(screens.at(1).TextArg(0), "MainScreen");
    EXPECT_EQ(_utils->SecondsFromLastFreezing(), -1);
    EXPECT_GT(_utils->GetAvailableDiskMemoryBytes(), 0);
    EXPECT_THROW(_utils->GetRemoteNotificationsToken(), Base::NotImplementedException);
}

TEST_F(DeviceUtils, MessagesAreFilteredByNameAndPermission) {
    std::vector<bool> results;
    std::vector<RateDialogState> states;
    auto a = _utils->RequestForNotificationsResult().Subscribe([&](bool r) { results.push_back(r); });
    auto b = _utils->RateDialogStateChanged().Subscribe([&](RateDialogState s) { states.push_back(s); });
    Host().EmitAndWait("CPermissionRequestResult",
                       R"({"permission":"android.permission.CAMERA","result":true})");
    Host().EmitAndWait("CPermissionRequestResult",
                       R"({"permission":"android.permission.POST_NOTIFICATIONS","result":false})");
    Host().EmitAndWait("CRDialogStateChanged", R"({"state":"rated"})");
    Host().EmitAndWait("CRDialogStateChanged", R"({"state":"Rated"})");
    // Two permission messages came in, but only the one for POST_NOTIFICATIONS passes the filter.
    // The camera's true would show up here as an extra first element.
    EXPECT_EQ(results, std::vector<bool>{false});
    // State names match by exact case: "rated" is delivered, "Rated" is dropped.
    EXPECT_EQ(states, std::vector<RateDialogState>{RateDialogState::rated});
}

TEST_F(DeviceUtils, PreferredLanguagesFromTheDevice) {
    Host().Answer("VaneUtils", "GetPreferredLanguages",
                  NativeValue(std::string(
                      R"({"Languages":[{"Code":"sr","Country":"RS","Variant":"","Script":"Latn"}]})")));
    const std::vector<Language> languages = _utils->GetDevicePreferredLanguages();
    ASSERT_EQ(languages.size(), 1u);
    // Code, country and script are joined by underscores; the empty variant leaves no doubled
    // underscore behind.
    EXPECT_EQ(languages[0].ToString(), "sr_RS_Latn");
    // Text that is not JSON gives an empty list, not an exception.
    EXPECT_TRUE(VaneUtilsAndroid::ReadPreferredLanguages("nope").empty());
    EXPECT_EQ(VaneUtilsObsoleteExtensions::GetLocalizationCode(*_utils), "sr_RS_Latn");
}

TEST(Deeplinks, ParseSchemeTargetAndParameters) {
    const std::optional<VaneDeeplink> link =
        VaneDeeplink::TryParseDeeplink("MyGame://Event?EventId=5&&flag&=x&k=");
    ASSERT_TRUE(link);
    EXPECT_EQ(link->UrlScheme(), "mygame");
    EXPECT_EQ(link->Target(), "event");
    using Parameters = VaneDeeplink::Parameters;
    // Scheme, target and keys are put in lower case. The empty piece inside "&&" is skipped, "=x"
    // is dropped for want of a key, and both "flag" and "k=" become keys without a value.
    EXPECT_EQ(link->GetParameters(),
              (Parameters{{"eventid", "5"}, {"flag", std::nullopt}, {"k", std::nullopt}}));
    // The outer optional says whether the key is there, the inner one whether it has a value, so a
    // missing key differs from a key like "flag".
    EXPECT_EQ(link->TryGetParameter("eventid"), std::optional<std::optional<std::string>>("5"));
    EXPECT_EQ(link->TryGetParameter("missing"), std::nullopt);

    for (const char* notLink : {"https://x.y", "http://x.y", "", "plain text", "ttp://a"}) {
        EXPECT_FALSE(VaneDeeplink::TryParseDeeplink(std::string(notLink))) << notLink;
    }
    EXPECT_FALSE(VaneDeeplink::TryParseDeeplink(std::nullopt));
    const std::optional<VaneDeeplink> bare = VaneDeeplink::TryParseDeeplink("game://tournament");
    ASSERT_TRUE(bare);
    // With no query the whole parameter list is absent, which is not the same as an empty one, and
    // a lookup still answers with nothing.
    EXPECT_EQ(bare->GetParameters(), std::nullopt);
    EXPECT_EQ(bare->TryGetParameter("a"), std::nullopt);
    // A repeated key keeps its last value in its first place.
    EXPECT_EQ(VaneDeeplink::TryParseDeeplink("game://x?k=1&j&k=2")->GetParameters(),
              (Parameters{{"k", "2"}, {"j", std::nullopt}}));
    // Odd texts parse without failing.
    EXPECT_TRUE(VaneDeeplink::TryParseDeeplink("a?b=c game://x?k=1&k=2"));
}

// What counts as a link: a run of word characters right before "://" with
// one character in it that is not h, t, p or s, and something after.
TEST(Deeplinks, RecogniseTheLinkShape) {
    // Some passes hang on one character: the x in "xhttps", the underscore in "hts_", the capitals
    // in "HTTP". In "a-game" the run starts after the hyphen, and a lone line break does not count
    // as something after the separator.
    const struct {
        const char* Text;
        bool IsLink;
    } cases[] = {
        {"game://x", true},     {"HTTP://x", true},   {"xhttps://a", true}, {"a-game://x", true},
        {"hts_://x", true},     {"?game://x", true},  {"9://z", true},      {"ab:// x", true},
        {"say game://x", true}, {"https://x", false}, {"shttp://x", false}, {"game://", false},
        {"game://\n", false},   {"game:/x", false},   {"game ://x", false}, {"://x", false},
        {"-://x", false},       {"tt://x", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VaneDeeplink::TryParseDeeplink(std::string(c.Text)).has_value(), c.IsLink) << c.Text;
    }
}

// A pattern engine recursed once per character and overflowed the stack
// near 26,500 characters; links are capped at 2,048 before anything runs.
TEST(Deeplinks, LongTextsAreNoLinksAndCostOnePass) {
    const std::string longest = "game://" + std::string(2048 - 7, 'x');
    EXPECT_TRUE(VaneDeeplink::TryParseDeeplink(longest));
    EXPECT_FALSE(VaneDeeplink::TryParseDeeplink(longest + "x"));
    EXPECT_FALSE(VaneDeeplink::TryParseDeeplink("game://" + std::string(1'000'000, 'x')));
    EXPECT_FALSE(VaneDeeplink::TryParseDeeplink(std::string(1'000'000, 'a') + "://x"));
}

TEST_F(DeviceUtils, DeeplinkProviderKeepsTheLatestLinkUntilBackground) {
    Fakes::ScriptedNativeHost::Options options;
    options.LaunchLink = "game://start?x=1";
    StartHost(options);
    auto app = VaneAppController::Create();
    app->Initialize();
    VaneDeeplinkProvider provider(app);
    provider.Initialize();
    EXPECT_EQ(provider.GetDeeplink()->Target(), "start");
    Host().EmitAndWait("CDeeplinkActivated", "Game://Tournament?id=7");
    // The new link replaces the launch link. The string keeps the case it arrived in, while the
    // parsed target below is in lower case.
    EXPECT_EQ(provider.GetDeeplinkString(), "Game://Tournament?id=7");
    EXPECT_EQ(provider.GetDeeplink()->Target(), "tournament");
    Host().EmitAndWait("CLApplicationStateChanged", R"({"state":"background"})");
    EXPECT_EQ(provider.GetDeeplinkString(), std::nullopt);
    EXPECT_EQ(provider.GetDeeplink(), std::nullopt);
    // Going to the background also tells the native side to drop its link, once.
    EXPECT_EQ(Host().CallsOf("ResetDeeplink").size(), 1u);
    EXPECT_EQ(VaneStaticUtils::GetDeeplink(), "");
}

} // namespace
} // namespace Corvane::Platform::Testing
