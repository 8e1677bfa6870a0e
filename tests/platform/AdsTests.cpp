/*
 * Drives the adverts module through the scripted host and compares the plugin calls it makes with
 * the states it raises. Enables and banners asked for before the SDK reports ready are kept and
 * sent afterwards, while shows of full-screen adverts are refused at once. Interstitial and
 * rewarded adverts share one callback slot, which is taken by a successful show and freed by a
 * closed message. Host messages take effect once the queue is drained, which the helpers do. The
 * banner tests add an engine with a fixed screen to check offsets, heights and areas.
 */
#include "PlatformTestSupport.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "platform/ads/AdsManager.h"
#include "platform/ads/AdsProviderAndroid.h"

#include <functional>

namespace Corvane::Platform::Testing {
namespace {

// The adverts module on the scripted host, whose adverts plugin answers
// every ready and show call with true and whose calls the tests read by
// method name ("AdsPlugin." and "CrossPromoPlugin." dropped).
class Ads : public PlatformTest {
protected:
    // The answers are scripted before the module is created. The calls made by Initialize are
    // cleared at the end, so a test's call list starts empty.
    void SetUp() override {
        PlatformTest::SetUp();
        Host().Answer("AdsPlugin", "IsInterstitialReady", NativeValue(true));
        Host().Answer("AdsPlugin", "ShowInterstitial", NativeValue(true));
        Host().Answer("AdsPlugin", "IsRewardedCached", NativeValue(true));
        Host().Answer("AdsPlugin", "ShowRewarded", NativeValue(true));
        Host().Answer("CrossPromoPlugin", "CrossPromoShow", NativeValue(true));
        // Answers one pixel more than was asked, so that a test can tell the plugin's height from
        // the module's own: asked for 250, it gives 251.
        Host().Answer("AdsPlugin", "GetBannerHeight", [](std::span<const NativeArg> args) {
            return NativeValue(args.empty() ? std::int32_t{0} : std::get<std::int32_t>(args[0]) + 1);
        });
        ads = AdsManager::Create();
        ads->Initialize();
        interstitial = ads->InterstitialStateChanged().Subscribe([this](AdState s) { Seen("i:", s); });
        rewarded = ads->RewardedStateChanged().Subscribe([this](AdState s) { Seen("r:", s); });
        Host().ClearCalls();
    }
    // The module is released first, while the base fixture is still set up.
    void TearDown() override {
        ads.reset();
        PlatformTest::TearDown();
    }

    void Seen(const char* kind, AdState state) { events.push_back(kind + std::string(Base::NameOf(state))); }
    void SdkReady() {
        Host().EmitAndWait("CASdkInitialized", "");
        DrainAll();
    }
    // The state is pasted into the JSON without escaping, so pass plain names only.
    void Message(const std::string& name, const std::string& state) {
        Host().EmitAndWait(name, R"({"state":")" + state + R"("})");
        DrainAll();
    }
    // The adverts calls since the last clear.
    std::vector<std::string> AdsCalls() { return AdvertCalls(Host()); }
    // The handler keeps a reference to the vector, which must outlive the module or whatever
    // callback the module still holds.
    AdStateEventHandler Recorder(std::vector<std::string>& into) {
        return [&into](AdState s) { into.emplace_back(Base::NameOf(s)); };
    }

    std::shared_ptr<AdsManager> ads;
    // Declared before the subscriptions and so destroyed after them, since their handlers append
    // to it.
    std::vector<std::string> events;
    Base::Subscription interstitial;
    Base::Subscription rewarded;
};

TEST_F(Ads, InitialisationSendsAdsInitWithTheLoggingFlagAndRegistersTheListener) {
    // SetUp has already cleared the first module's AdsInit, so a new host is started to see the
    // call again.
    StopHost();
    StartHost();
    auto fresh = AdsManager::Create();
    fresh->Initialize();
    const auto inits = Host().CallsOf("AdsInit");
    ASSERT_EQ(inits.size(), 1u);
    // The flag is written False or True with a capital, which is not standard JSON, so the
    // argument is compared as text.
    EXPECT_EQ(inits[0].TextArg(0), std::optional<std::string>(R"({"logs":False})"));
    EXPECT_EQ(AdsProviderAndroid::InitArgument(true), R"({"logs":True})");
    // Sending AdsInit is not enough: the module counts as initialised only after the SDK's own
    // report.
    EXPECT_FALSE(fresh->IsInitialized());
}

// Each case scripts the module before and after "CASdkInitialized" and
// names the adverts calls that follow the SDK's report, in order.
struct ModuleCase {
    const char* name;
    std::function<void(AdsManager&, std::vector<std::string>& callbacks)> before;
    std::function<void(AdsManager&, std::vector<std::string>& callbacks)> after;
    // Compared with every adverts call since SetUp, so a call that the first script sends too
    // early also fails the case.
    std::vector<std::string> calls;
    std::vector<std::string> callbacks;
};

TEST_F(Ads, RequestsBeforeAndAfterTheSdkIsReady) {
    using Names = std::vector<std::string>;
    const auto nothing = [](AdsManager&, Names&) {};
    const ModuleCase cases[] = {
        {"before the SDK: not ready, shows refused without a native call, callbacks get noads",
         [this](AdsManager& m, Names& cb) {
             // The plugin is scripted to answer true, so each false here comes from the module
             // itself.
             EXPECT_FALSE(m.IsInterstitialReady("p"));
             EXPECT_FALSE(m.ShowInterstitial("p"));
             EXPECT_FALSE(m.ShowRewardedVideo("p"));
             EXPECT_FALSE(m.ShowCrossPromo());
             m.ShowInterstitial("p", Recorder(cb));
             m.ShowRewardedVideo("p", Recorder(cb));
             EXPECT_EQ(AdsCalls(), Names{});
         },
         nothing,
         {},
         {"noads", "noads"}},
        {"two banners before the SDK: only the second, after it",
         [](AdsManager& m, Names&) {
             m.SetIsBannerEnable(true);
             m.ShowBanner(VaneBannerPosition::bottom, "first");
             // The later banner replaces the one kept before it, so a single ShowBanner follows
             // the SDK's report.
             m.ShowBanner(VaneBannerPosition::top, "second", 7);
         },
         [](AdsManager& m, Names&) { EXPECT_TRUE(m.IsBannerShown()); },
         {"EnableBanner", "ShowBanner"},
         {}},
        {"show then hide before the SDK: no banner",
         [](AdsManager& m, Names&) {
             m.SetIsBannerEnable(true);
             m.ShowBanner(VaneBannerPosition::bottom, "first");
             m.HideBanner();
         },
         [](AdsManager& m, Names&) { EXPECT_FALSE(m.IsBannerShown()); },
         {"EnableBanner"},
         {}},
        {"a banner with banners off: nothing",
         [](AdsManager& m, Names&) { m.ShowBanner(VaneBannerPosition::bottom, "first"); },
         [](AdsManager& m, Names&) { EXPECT_FALSE(m.IsBannerShown()); },
         {},
         {}},
        {"disable then enable interstitials before the SDK: one enable",
         [](AdsManager& m, Names&) {
             // Only the last value set before the SDK counts, so no DisableInterstitial is sent.
             m.SetIsInterstitialEnable(false);
             m.SetIsInterstitialEnable(true);
         },
         nothing,
         {"EnableInterstitial"},
         {}},
        {"kept enables run in the order banner, interstitial, rewarded, cross-promotion",
         [](AdsManager& m, Names&) {
             // Set in the reverse of the expected order, which shows that the order of sending
             // does not follow the order of setting.
             m.SetIsCrossPromoEnable(true);
             m.SetIsRewardedEnable(true);
             m.SetIsInterstitialEnable(true);
             m.SetIsBannerEnable(true);
         },
         nothing,
         {"EnableBanner", "EnableInterstitial", "EnableRewarded", "CrossPromoInit"},
         {}},
        {"a flag set to the value it has: no call; cross-promotion starts once",
         [](AdsManager& m, Names&) { m.SetIsRewardedEnable(true); },
         [](AdsManager& m, Names&) {
             // Of these six settings two reach the plugin. Rewarded is already on and
             // interstitials are already off, so the first two send nothing. Cross-promotion sends
             // CrossPromoInit the first time it is turned on and nothing when turned off and on
             // again. The last one sends DisableRewarded.
             m.SetIsRewardedEnable(true);
             m.SetIsInterstitialEnable(false);
             m.SetIsCrossPromoEnable(true);
             m.SetIsCrossPromoEnable(false);
             m.SetIsCrossPromoEnable(true);
             m.SetIsRewardedEnable(false);
         },
         {"EnableRewarded", "CrossPromoInit", "DisableRewarded"},
         {}},
        {"an interstitial callback while a rewarded one waits: noads, nothing shows",
         [](AdsManager& m, Names&) {
             m.SetIsInterstitialEnable(true);
             m.SetIsRewardedEnable(true);
         },
         [](AdsManager& m, Names& cb) {
             // The rewarded show takes the slot and reports showing before it returns. The
             // interstitial that follows gets noads at once, and no ShowInterstitial reaches the
             // plugin.
             m.ShowRewardedVideo("r",
                                 [&cb](AdState s) { cb.push_back("r:" + std::string(Base::NameOf(s))); });
             m.ShowInterstitial("i", [&cb](AdState s) { cb.push_back("i:" + std::string(Base::NameOf(s))); });
             EXPECT_TRUE(m.IsRewardedShown());
             EXPECT_FALSE(m.IsInterstitialShown());
         },
         {"EnableInterstitial", "EnableRewarded", "ShowRewarded"},
         {"r:showing", "i:noads"}},
        {"the waiting callback takes the other kind's cached; closed frees the slot after reaching it",
         [](AdsManager& m, Names&) {
             m.SetIsInterstitialEnable(true);
             m.SetIsRewardedEnable(true);
         },
         [this](AdsManager& m, Names& cb) {
             // The slot does not look at the advert's kind: the interstitial's callback hears
             // showing, then the rewarded advert's cached, then its own shown and closed. The
             // final showing belongs to the new rewarded callback.
             m.ShowInterstitial("i", Recorder(cb));
             Message("CARewardedStateChanged", "cached");
             Message("CAInterstitialStateChanged", "shown");
             Message("CAInterstitialStateChanged", "closed");
             EXPECT_FALSE(m.IsInterstitialShown());
             // The slot is free: a later rewarded callback is taken.
             m.ShowRewardedVideo("r", Recorder(cb));
         },
         {"EnableInterstitial", "EnableRewarded", "ShowInterstitial", "ShowRewarded"},
         {"showing", "cached", "shown", "closed", "showing"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp is run by hand so that each case gets a new host and a new module, with no flags
        // or waiting callbacks left from the case before.
        StopHost();
        StartHost();
        SetUp();
        std::vector<std::string> callbacks;
        c.before(*ads, callbacks);
        // Nothing in the first script may make the module count as initialised.
        EXPECT_FALSE(ads->IsInitialized());
        SdkReady();
        EXPECT_TRUE(ads->IsInitialized());
        c.after(*ads, callbacks);
        EXPECT_EQ(AdsCalls(), c.calls);
        EXPECT_EQ(callbacks, c.callbacks);
        // Some cases end with a callback still waiting, and it refers to the callbacks vector of
        // this pass. The module goes first, before that vector does.
        ads.reset();
    }
}

TEST_F(Ads, ASuccessfulShowRaisesShowingBeforeAnyMessageAndAReadyAskReachesThePlugin) {
    ads->SetIsInterstitialEnable(true);
    ads->SetIsRewardedEnable(true);
    SdkReady();
    EXPECT_TRUE(ads->IsInterstitialReady("level"));
    EXPECT_TRUE(ads->ShowInterstitial("level"));
    // No state message has been delivered yet, so showing comes from the successful show itself.
    EXPECT_EQ(events, (std::vector<std::string>{"i:showing"}));
    EXPECT_TRUE(ads->IsInterstitialShown());
    Message("CAInterstitialStateChanged", "closed");
    EXPECT_TRUE(ads->ShowRewardedVideo("booster"));
    EXPECT_EQ(events, (std::vector<std::string>{"i:showing", "i:closed", "r:showing"}));
    const auto shows = Host().CallsOf("ShowInterstitial");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].TextArg(0), std::optional<std::string>("level"));

    // A refused show leaves the callback slot free.
    Host().Answer("AdsPlugin", "ShowInterstitial", NativeValue(false));
    std::vector<std::string> refused;
    // The rewarded advert shown above is closed first, or it would still count as shown. The
    // interstitial is then refused by the plugin and gives noads, and the rewarded show right
    // after it can take the slot.
    Message("CARewardedStateChanged", "closed");
    ads->ShowInterstitial("level", Recorder(refused));
    ads->ShowRewardedVideo("booster", Recorder(refused));
    EXPECT_EQ(refused, (std::vector<std::string>{"noads", "showing"}));
}

TEST_F(Ads, UnreadableStateMessagesAndASecondSdkReportAreDropped) {
    ads->SetIsInterstitialEnable(true);
    SdkReady();
    ASSERT_TRUE(ads->ShowInterstitial("p"));
    events.clear();
    // In turn: a state with the wrong case, a state that is a number, text that is not JSON, an
    // object without a state, an array and empty text.
    for (const char* payload : {R"({"state":"Closed"})", R"({"state":5})", "not json", "{}", "[]", ""}) {
        SCOPED_TRACE(payload);
        Host().EmitAndWait("CAInterstitialStateChanged", payload);
    }
    // The payload is readable but the message name is a different one, so it must not close the
    // advert.
    Host().EmitAndWait("CAInterstitialStateClosed", R"({"state":"closed"})");
    // One drain covers all seven deliveries, and the advert must still count as shown after it.
    DrainAll();
    EXPECT_EQ(events, std::vector<std::string>{});
    EXPECT_TRUE(ads->IsInterstitialShown());

    Host().ClearCalls();
    // A second report must not send the kept enables again.
    SdkReady();
    EXPECT_TRUE(ads->IsInitialized());
    EXPECT_EQ(AdsCalls(), std::vector<std::string>{});

    // A proper message still gets through after the dropped ones, and it is the only event
    // recorded since the clear.
    Message("CAInterstitialStateChanged", "closed");
    EXPECT_EQ(events, (std::vector<std::string>{"i:closed"}));
}

TEST_F(Ads, CrossPromotionHasItsOwnSlotAndNames) {
    ads->SetIsCrossPromoEnable(true);
    SdkReady();
    std::vector<std::string> states;
    const auto record = [&states](CrossPromoState s) { states.emplace_back(Base::NameOf(s)); };
    // Two shows and a lower-case "noads" message together leave a single noAds in the list. This
    // enumeration spells the name noAds, unlike the noads of the other adverts.
    ads->ShowCrossPromo(record);
    ads->ShowCrossPromo(record);
    Host().EmitAndWait("CCrossPromoCallbackChanged", R"({"state":"noads"})");
    Message("CCrossPromoCallbackChanged", "closed");
    EXPECT_EQ(states, (std::vector<std::string>{"showing", "noAds", "closed"}));
    EXPECT_FALSE(ads->IsCrossPromoShown());
}

// The banner's placement on a 600 x 1002 screen whose safe area leaves
// 33.4 pixels at the bottom.
class AdsBanner : public Ads {
protected:
    static Engine::DeviceProfile Screen() {
        Engine::DeviceProfile profile = Engine::DeviceProfile::ForWindow(600, 1002, 320);
        profile.safeArea = Engine::Rect(0, 33.4f, 600, 900);
        return profile;
    }
    // A member of the fixture is built before SetUp runs, so the screen is in place when the
    // module starts.
    Engine::Gamehost engine{Screen()};
};

TEST_F(AdsBanner, TheSafeAreaLiftsABottomBannerOnlyAndPositionsAreUpperCase) {
    ads->SetIsBannerEnable(true);
    ads->SetSafeAreaBannerEnabled(true);
    SdkReady();
    // The bottom inset of 33.4 pixels is passed on as 34, rounded up to a whole pixel. A top
    // banner gets 0, and so does a bottom one once the setting is off. The offset is worked out at
    // each show, so a change of the setting acts on the next one.
    ads->ShowBanner(VaneBannerPosition::bottom, "game");
    ads->ShowBanner(VaneBannerPosition::top, "menu");
    ads->SetSafeAreaBannerEnabled(false);
    ads->ShowBanner(VaneBannerPosition::bottom, "game");
    const auto shows = Host().CallsOf("ShowBanner");
    ASSERT_EQ(shows.size(), 3u);
    // Takes a call apart into placement, position and offset. Both text arguments must be present,
    // as they are read without a check.
    const auto args = [](const Fakes::NativeCall& call) {
        return std::make_tuple(*call.TextArg(0), *call.TextArg(1), std::get<std::int32_t>(call.Args[2]));
    };
    EXPECT_EQ(args(shows[0]), std::make_tuple(std::string("game"), std::string("BOTTOM"), 34));
    EXPECT_EQ(args(shows[1]), std::make_tuple(std::string("menu"), std::string("TOP"), 0));
    EXPECT_EQ(args(shows[2]), std::make_tuple(std::string("game"), std::string("BOTTOM"), 0));

    std::vector<bool> calls;
    // Subscribed after the three shows, so only the hide is recorded.
    auto subscription = ads->BannerShowHideCall().Subscribe([&calls](bool show) { calls.push_back(show); });
    ads->HideBanner();
    EXPECT_EQ(calls, std::vector<bool>{false});
    EXPECT_FALSE(ads->IsBannerShown());
}

TEST_F(AdsBanner, TheAreaHeightAsksForPixelsRoundedHalfToEven) {
    // Before the SDK the pixels are kept and the ask repeated once it is ready.
    ads->SetBannerNormalizedRect({0, 0.75f, 1, 0.25f}, false);
    EXPECT_EQ(ads->GetBannerHeight(), 250);
    EXPECT_EQ(Host().CallsOf("GetBannerHeight").size(), 0u);
    SdkReady();
    auto asks = Host().CallsOf("GetBannerHeight");
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(std::get<std::int32_t>(asks[0].Args[0]), 250);
    // The plugin's answer is kept.
    EXPECT_EQ(ads->GetBannerHeight(), 251);
    // With the SDK ready the ask goes out at once: a tenth of 1002 is 100.2, sent as 100.
    ads->SetBannerNormalizedRect({0, 0.9f, 1, 0.1f}, false);
    asks = Host().CallsOf("GetBannerHeight");
    ASSERT_EQ(asks.size(), 2u);
    EXPECT_EQ(std::get<std::int32_t>(asks[1].Args[0]), 100);
}

struct AreaCase {
    const char* name;
    Engine::Vector2 position, size; // bottom-left corner and size in screen pixels
    // Fractions of the screen with y counted down from the top, while position counts up from the
    // bottom. An element 100.2 pixels tall at the bottom of the 1002 has height 0.1 and y 0.9.
    BannerRect expected;
};

TEST_F(AdsBanner, TheNativeAreaOfAnElement) {
    // A width below half the screen becomes 1: 200 of 600 is a third. A left edge beyond the
    // middle becomes 0: 400 of 600 is two thirds. The left edge at 100 keeps its 0.167 and the
    // width of 450 keeps its 0.75.
    const AreaCase cases[] = {
        {"full width at the bottom", {0, 0}, {600, 100.2f}, {0, 1.f - 100.2f / 1002, 1, 100.2f / 1002}},
        {"narrower than half the screen: width 1", {100, 501}, {200, 501}, {100.f / 600, 0, 1, 0.5f}},
        {"left edge right of the middle: x 0", {400, 0}, {200, 501}, {0, 0.5f, 1, 0.5f}},
        {"three quarters wide from the left", {0, 0}, {450, 501}, {0, 0.5f, 0.75f, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject* area = Engine::GameObject::Create("Area");
        Engine::RectTransform* rt = area->rectTransform();
        // With the anchors and the pivot all at the bottom-left corner, the anchored position is
        // that corner in pixels and the size delta is the whole size.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition(c.position);
        rt->SetSizeDelta(c.size);
        const BannerRect got = AdsManager::GetNativeAdPos(*rt);
        // The tolerance absorbs float rounding and stays near a tenth of a pixel on this screen.
        EXPECT_NEAR(got.x, c.expected.x, 1e-4);
        EXPECT_NEAR(got.y, c.expected.y, 1e-4);
        EXPECT_NEAR(got.width, c.expected.width, 1e-4);
        EXPECT_NEAR(got.height, c.expected.height, 1e-4);
        Engine::Object::DestroyImmediate(area);
    }
}

} // namespace
} // namespace Corvane::Platform::Testing
