/*
 * Follows adverts from native messages to their effect on the game. The SDK message makes the
 * manager enable its advert kinds, a shown interstitial stamps the profile with the current time,
 * and two controllers build on that manager: one holds the win screen back until the advert
 * closes, the other shows cross-promotion after a session start. The fixtures nest, so the base
 * scripts the answers and makes the manager, and the derived ones report the SDK ready before
 * building their controller. Helpers emit a message and then drain the queued work. The last tests
 * construct their subjects directly, without these fixtures.
 */
#include "PlatformTestSupport.h"
#include "RecordsTestSupport.h"
#include "core/json/JsonForm.h"
#include "core/runtime/CTime.h"
#include "engine/Gamehost.h"
#include "engine/Time.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeExtendedParams.h"
#include "fakes/FakeVaneAppController.h"
#include "fakes/FakeVaneUtils.h"
#include "platform/ui/game_ads/AdsManagerTallyrun.h"
#include "platform/ui/game_ads/CrossPromoController.h"
#include "platform/ui/game_ads/TallyrunBannerTypeProvider.h"
#include "platform/ui/game_ads/WinScreenInterstitialController.h"
#include "records/api/IGameModelManager.h"
#include "records/user/UserProfileManager.h"

namespace Corvane::Platform::Testing {
namespace {

using Core::DateTime;
using Core::DateTimeKind;
using Tallyrun::Data::UserProfileManager;
using Tallyrun::Gameplay::GameType;

// The profile manager asks for a receiver of mute reasons; nothing here depends on sound, so the
// calls do nothing.
struct NoMute final : Localization::IPlaybackMuteReasons {
    void AddSoundMuteReason(std::string_view) override {}
    void RemoveSoundMuteReason(std::string_view) override {}
    void AddMusicMuteReason(std::string_view) override {}
    void RemoveMusicMuteReason(std::string_view) override {}
};

// A game manager without a board. Tests set the type through the public field, and cross-promotion
// reads it to stay out of the tutorial.
struct TypedGame final : Tallyrun::Data::IGameModelManager {
    Tallyrun::Gameplay::GameType Type = Tallyrun::Gameplay::GameType::Default;
    std::string Id;
    Tallyrun::Gameplay::GameType GameType() const override { return Type; }
    const std::string& GameId() const override { return Id; }
    std::shared_ptr<Tallyrun::Gameplay::BoardModel> Model() const override { return nullptr; }
    void PrepareData(Tallyrun::Gameplay::GameType type, const std::string&) override { Type = type; }
    bool Exists(Tallyrun::Gameplay::GameType, const std::string&) const override { return false; }
    void Save() override {}
    void SetModel(std::shared_ptr<Tallyrun::Gameplay::BoardModel>) override {}
    void DeleteData(bool) override {}
};

// The game's adverts manager on the scripted host (every ready and show
// answered true), with a player profile on disk and a local clock.
class GameAds : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The clock is pinned because the stored show time is compared with Now() for equality,
        // which a running clock would break.
        Core::CTime::SetUtcNow(DateTime(2025, 6, 1, 12, 0, 0, DateTimeKind::Utc));
        Host().Answer("AdsPlugin", "ShowInterstitial", NativeValue(true));
        Host().Answer("CrossPromoPlugin", "CrossPromoShow", NativeValue(true));
        profile = std::make_shared<UserProfileManager>(
            stacks.BinaryBackup, stacks.Binary, std::make_shared<Fakes::FakeExtendedParams>(),
            std::make_shared<Fakes::FakeConfigController>(), std::make_shared<NoMute>());
        ads = AdsManagerTallyrun::Create();
        ads->AttachUserProfile(profile);
        ads->Initialize();
        // Placement and outcome go into one text, such as "game_win:shown", so a single vector
        // checks both and their order. The subscription is kept in a field to last the whole test.
        results = ads->ShowInterstitialAdResult().Subscribe([this](const std::string& p, bool shown) {
            shows.push_back(p + (shown ? ":shown" : ":refused"));
        });
        Host().ClearCalls();
    }
    void TearDown() override {
        // Fields are destroyed only after TearDown has run, so without this reset the fixture
        // would still hold the manager while the base takes its set-up apart.
        ads.reset();
        PlatformTest::TearDown();
    }
    void SdkReady() {
        Host().EmitAndWait("CASdkInitialized", "");
        DrainAll();
    }
    // The state name is wrapped as JSON: closed becomes {"state":"closed"}.
    void Interstitial(const char* state) {
        Host().EmitAndWait("CAInterstitialStateChanged", std::string(R"({"state":")") + state + R"("})");
        DrainAll();
    }
    // The adverts calls since the last clear.
    std::vector<std::string> AdsCalls() { return AdvertCalls(Host()); }

    // Declared before the profile and therefore destroyed after it, since the profile is built
    // over these stacks.
    Tallyrun::Testing::SaveStacks stacks;
    std::shared_ptr<UserProfileManager> profile;
    std::shared_ptr<AdsManagerTallyrun> ads;
    std::vector<std::string> shows;
    // Declared after the vector its callback writes to, so it is destroyed first.
    Base::Subscription results;
};

TEST_F(GameAds, TheSdkSwitchesEveryKindOnAndAShownInterstitialIsKeptInTheProfile) {
    const DateTime before = profile->LastShowInter();
    // Before the SDK message a show is refused. The refusal is still reported with its placement,
    // but the profile's time stays as it was and no native call is made.
    EXPECT_FALSE(ads->ShowInterstitialAd("game_start"));
    EXPECT_EQ(shows, std::vector<std::string>{"game_start:refused"});
    EXPECT_EQ(profile->LastShowInter(), before);
    EXPECT_EQ(AdsCalls(), std::vector<std::string>{});

    std::vector<bool> states;
    auto stateChanged = ads->IsAdsStateChanged().Subscribe([&states](bool on) { states.push_back(on); });
    SdkReady();
    EXPECT_EQ(AdsCalls(), (std::vector<std::string>{"EnableBanner", "EnableInterstitial", "EnableRewarded",
                                                    "CrossPromoInit"}));
    // The state event fires once for the whole switch, not once for each kind enabled.
    EXPECT_EQ(states, std::vector<bool>{true});
    EXPECT_TRUE(ads->SafeAreaBannerEnabled());

    EXPECT_TRUE(ads->ShowInterstitialAd("game_win"));
    EXPECT_EQ(shows.back(), "game_win:shown");
    EXPECT_EQ(ads->LastShownInterstitial(), std::optional<std::string>("game_win"));
    EXPECT_EQ(profile->LastShowInter(), Core::CTime::Now());
    // The state is showing as soon as the host accepts the show; no state message has been emitted
    // yet.
    EXPECT_EQ(ads->CurrentInterstitialState(), AdState::showing);
    Interstitial("closed");
    EXPECT_EQ(ads->CurrentInterstitialState(), AdState::closed);
}

TEST_F(GameAds, TheLevelAttemptReachesThePlugin) {
    SdkReady();
    Host().ClearCalls();
    profile->Set(&Tallyrun::UserData::UserProfileData::LevelAttempt, 12);
    // A change to another field must not send the attempt again, hence the single call expected
    // below.
    profile->Set(&Tallyrun::UserData::UserProfileData::Hints, 4);
    const auto sent = Host().CallsOf("SetLevelAttempt");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::get<std::int32_t>(sent[0].Args[0]), 12);
}

TEST_F(GameAds, AnAwaitedShowCompletesWhenClosedOrAtOnceWhenRefused) {
    // The SDK has not reported yet, so the show is refused and there is no close to wait for.
    auto refused = ads->ShowInterstitialAdAsync("p");
    EXPECT_TRUE(refused.IsCompleted());
    SdkReady();
    auto shown = ads->ShowInterstitialAdAsync("p");
    Interstitial("shown");
    // The shown message alone does not complete the wait; the close does.
    EXPECT_FALSE(shown.IsCompleted());
    Interstitial("closed");
    EXPECT_TRUE(shown.IsCompleted());
}

// The "game_win" gate, with a rate-us answer the test sets and a game
// scene that is active until the test leaves it.
class WinGate : public GameAds {
protected:
    void SetUp() override {
        GameAds::SetUp();
        SdkReady();
        // Both conditions are passed as functions, so the gate sees the current value of the
        // fields and a test can change them while an advert is up.
        gate = std::make_unique<WinScreenInterstitialController>(
            ads, [this] { return rateUsDue; }, [this] { return inGameScene; });
    }
    void TearDown() override {
        // The gate is built on the manager and calls back into this fixture, so it goes before the
        // base releases the manager.
        gate.reset();
        GameAds::TearDown();
    }
    bool rateUsDue = false;
    bool inGameScene = true;
    int finished = 0;
    std::unique_ptr<WinScreenInterstitialController> gate;
};

TEST_F(WinGate, TheAdvertRunsTheWinScreenOnceWhenClosed) {
    gate->ShowAdIfNeeded([this] { ++finished; }, false);
    EXPECT_EQ(Host().CallsOf("ShowInterstitial").size(), 1u);
    Interstitial("shown");
    EXPECT_EQ(finished, 0);
    Interstitial("closed");
    // The second close finds no callback waiting. If the gate kept it after use, the count would
    // be 2.
    Interstitial("closed");
    EXPECT_EQ(finished, 1);
}

TEST_F(WinGate, RateUsDueOrNoAdvertRunsItAtOnce) {
    rateUsDue = true;
    gate->ShowAdIfNeeded([this] { ++finished; }, false);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Host().CallsOf("ShowInterstitial").size(), 0u);

    rateUsDue = false;
    // Replaces the true scripted in the set-up. A refused show brings no close, so the callback
    // has to run straight away.
    Host().Answer("AdsPlugin", "ShowInterstitial", NativeValue(false));
    gate->ShowAdIfNeeded([this] { ++finished; }, true);
    EXPECT_EQ(finished, 2);
}

TEST_F(WinGate, LeavingTheGameSceneDuringTheAdvertRunsItNever) {
    gate->ShowAdIfNeeded([this] { ++finished; }, false);
    // The scene was active when the advert was asked for and is gone when it closes. The check at
    // the close decides, and the win screen is dropped.
    inGameScene = false;
    Interstitial("closed");
    EXPECT_EQ(finished, 0);

    // Disposed at unload: a later close reaches nothing.
    inGameScene = true;
    gate->ShowAdIfNeeded([this] { ++finished; }, false);
    // The scene is active again here, so only the disposal can keep the callback from running.
    gate->Dispose();
    Interstitial("closed");
    EXPECT_EQ(finished, 0);
}

// Cross-promotion on a running engine whose game is paused (time scale 0):
// the second counts on real time.
class CrossPromo : public GameAds {
protected:
    void SetUp() override {
        GameAds::SetUp();
        SdkReady();
        Engine::Time::SetTimeScale(0);
        game = std::make_shared<TypedGame>();
        app = std::make_shared<Fakes::FakeVaneAppController>();
        controller = std::make_unique<CrossPromoController>(
            std::make_shared<Fakes::FakeVaneUtils>(), profile, ads, app, game,
            CrossPromoController::Hooks{[this] { return quitting; }, [this] { return menuOnTop; }});
        Host().ClearCalls();
    }
    void TearDown() override {
        controller.reset();
        GameAds::TearDown();
    }
    // Steps in frames of 0.1 s, so 0.5 gives 5 frames. The product is cut to a whole number: 0.05
    // would give no frame at all.
    void Seconds(float seconds) { engine.StepFrames(static_cast<int>(seconds * 10), 0.1f); }
    std::size_t Promotions() { return Host().CallsOf("CrossPromoShow").size(); }

    Engine::Gamehost engine;
    std::shared_ptr<TypedGame> game;
    std::shared_ptr<Fakes::FakeVaneAppController> app;
    std::unique_ptr<CrossPromoController> controller;
    bool quitting = false;
    bool menuOnTop = true;
};

TEST_F(CrossPromo, TwoSessionStartsWithinASecondGiveOneShowASecondAfterTheSecond) {
    app->SessionStateChanged().Invoke(VaneSessionState::started);
    Seconds(0.5f);
    app->SessionStateChanged().Invoke(VaneSessionState::merged);
    // The first start is at 0 s and the second at 0.5 s, which begins the second anew and moves
    // its end to 1.5 s. At 1.4 s nothing has been shown; at 1.6 s there is one show. A wait kept
    // from the first start would have shown at 1.0 s.
    Seconds(0.9f);
    EXPECT_EQ(Promotions(), 0u);
    Seconds(0.2f);
    EXPECT_EQ(Promotions(), 1u);
    EXPECT_EQ(profile->LastShowInter(), Core::CTime::Now());
    Seconds(2);
    EXPECT_EQ(Promotions(), 1u);
}

TEST_F(CrossPromo, NoneInTheTutorialWhileQuittingOrAwayFromTheMainMenu) {
    game->Type = GameType::Tutorial;
    app->SessionStateChanged().Invoke(VaneSessionState::started);
    // Runs well past the one-second wait, so zero means no show at all and not one still pending.
    Seconds(2);
    EXPECT_EQ(Promotions(), 0u);

    // Back to a type that allows promotion, so that only the menu hook can hold back the next
    // start.
    game->Type = GameType::Default;
    app->SessionStateChanged().Invoke(VaneSessionState::may_stop);
    menuOnTop = false;
    app->SessionStateChanged().Invoke(VaneSessionState::started);
    Seconds(2);
    EXPECT_EQ(Promotions(), 0u);

    menuOnTop = true;
    quitting = true;
    // The menu is on top again, which leaves quitting as the one obstacle, and the show is asked
    // for directly instead of through a session state.
    controller->ShowCrossPromo();
    Seconds(2);
    EXPECT_EQ(Promotions(), 0u);
}

TEST(CrossPromoConstruction, MissingServicesAreNamed) {
    auto utils = std::make_shared<Fakes::FakeVaneUtils>();
    auto game = std::make_shared<TypedGame>();
    try {
        // Several services are null at once, so the error also shows the order of the checks: the
        // game is named first, then, once it is given, the adverts manager ahead of the profile
        // and the app controller.
        CrossPromoController(utils, nullptr, nullptr, nullptr, nullptr, {});
        FAIL();
    } catch (const Base::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "GameModelManager");
    }
    try {
        CrossPromoController(utils, nullptr, nullptr, nullptr, game, {});
        FAIL();
    } catch (const Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "adsManagerTallyrun");
    }
}

struct BannerRecordCase {
    const char* name;
    // No value means that no record is written, which is a different case from a record holding no
    // bytes.
    std::optional<std::vector<std::uint8_t>> saved;
    bool changedFirst;
};

TEST(SmallBannerRecord, DecidedOnceARunAndRewrittenAsZero) {
    const BannerRecordCase cases[] = {
        {"holding 1: changed once", std::vector<std::uint8_t>{1}, true},
        {"holding 0: unchanged", std::vector<std::uint8_t>{0}, false},
        {"missing: created", std::nullopt, false},
        {"empty: as missing", std::vector<std::uint8_t>{}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tallyrun::Testing::SaveStacks stacks;
        if (c.saved) {
            stacks.Binary->SetValue(TallyrunBannerTypeProvider::RecordKey, *c.saved);
        }
        // Each provider plays one run of the game: it decides from the record it finds and leaves
        // a zero behind.
        const TallyrunBannerTypeProvider first(*stacks.Binary);
        EXPECT_EQ(first.BannerTypeHasChanged(), c.changedFirst);
        EXPECT_FALSE(first.UseCustomBanners());
        using Bytes = std::vector<std::uint8_t>;
        // Bytes{9} is the fallback for a missing record, so reading {0} proves that the zero was
        // really written.
        EXPECT_EQ(stacks.Binary->GetValue<Bytes>(TallyrunBannerTypeProvider::RecordKey, Bytes{9}), Bytes{0});
        // Built over the same stack, this one finds the first provider's zero, so a change is not
        // reported a second time.
        const TallyrunBannerTypeProvider next(*stacks.Binary);
        EXPECT_FALSE(next.BannerTypeHasChanged());
    }
}

} // namespace
} // namespace Corvane::Platform::Testing
