/*
 * Runs the application controller against the scripted host and checks on which thread each event
 * arrives. Stopped and background states are raised before the delivery returns, on the host's
 * thread, while consent, started, foreground, support and data removal wait for the main thread's
 * drain. So many tests assert once before DrainAll and once after it. Other tests restart the host
 * on the same data folder to show what was saved, or drive engine focus directly.
 */
#include "PlatformTestSupport.h"
#include "core/runtime/CTime.h"
#include "engine/Gamehost.h"
#include "platform/app/VaneAppController.h"

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>

namespace Corvane::Platform::Testing {
namespace {

class AppModule : public PlatformTest {
protected:
    // Called by each test rather than from SetUp, so that a test can script answers, such as the
    // install date, before the controller asks for them.
    std::shared_ptr<VaneAppController> Start() {
        auto app = VaneAppController::Create();
        app->Initialize();
        return app;
    }
};

TEST_F(AppModule, FirstConsentInitialisesOnTheMainThreadEvenWhenRefused) {
    auto app = Start();
    // The whole start-up sequence in order. The message handler is set before the consent and
    // lifecycle plugins are started, so their first messages have a receiver.
    EXPECT_EQ(
        Host().CallNames(),
        (std::vector<std::string>{"VaneUtils.GetInstallDate", "GamehostPlugin.GetModuleVersion",
                                  "WrapperAndroid.SetGamehostMessageHandler", "ConsentPlugin.ConsentInit",
                                  "LifecyclePlugin.LifecycleInit", "ConsentPlugin.SubscribeOnConsentChanges",
                                  "ConsentPlugin.SubscribeOnDeleteUserData"}));
    std::vector<bool> consents;
    auto subscription =
        app->ConsentAccepted().Subscribe([&consents](bool accepted) { consents.push_back(accepted); });

    Host().EmitAndWait("CConsent", R"({"consent":false})");
    // The delivery alone changes nothing: initialisation waits for the drain, and a refused
    // consent is enough for it.
    EXPECT_FALSE(app->IsInitialized());
    EXPECT_TRUE(consents.empty());
    DrainAll();
    EXPECT_TRUE(app->IsInitialized());
    EXPECT_EQ(consents, std::vector<bool>{false});

    // A second consent does not initialise again; a broken one is dropped.
    Host().EmitAndWait("CConsent", R"({"consent":true})");
    Host().EmitAndWait("CConsent", "not json");
    DrainAll();
    EXPECT_EQ(consents, (std::vector<bool>{false, true}));
}

TEST_F(AppModule, SaveStatesArriveBeforeTheDeliveryReturnsAndStartedAfterADrain) {
    auto app = Start();
    std::vector<VaneSessionState> states;
    // Written by the handler on either thread and read here, hence atomic.
    std::atomic<bool> onHostThread{false};
    const auto mainThread = std::this_thread::get_id();
    auto subscription = app->SessionStateChanged().Subscribe([&](VaneSessionState state) {
        states.push_back(state);
        onHostThread = std::this_thread::get_id() != mainThread;
    });

    Host().EmitAndWait("CLSessionStateChanged", R"({"state":"stopped","id":1})");
    // Already recorded without a drain, because saving cannot wait for the main thread when the
    // session stops.
    EXPECT_EQ(states, std::vector<VaneSessionState>{VaneSessionState::stopped});
    EXPECT_TRUE(onHostThread);

    Host().EmitAndWait("CLSessionStateChanged", R"({"state":"started","id":2})");
    // Neither the capitalised name nor paused is a known state, so both are dropped. After the
    // drain only started has been added.
    Host().EmitAndWait("CLSessionStateChanged", R"({"state":"Stopped","id":2})");
    Host().EmitAndWait("CLSessionStateChanged", R"({"state":"paused","id":2})");
    EXPECT_EQ(states.size(), 1u);
    DrainAll();
    EXPECT_EQ(states, (std::vector<VaneSessionState>{VaneSessionState::stopped, VaneSessionState::started}));
    EXPECT_FALSE(onHostThread);
}

TEST_F(AppModule, AppStatesForegroundOnTheMainThread) {
    auto app = Start();
    std::vector<VaneAppState> states;
    auto subscription =
        app->AppStateChanged().Subscribe([&](VaneAppState state) { states.push_back(state); });
    Host().EmitAndWait("CLApplicationStateChanged", R"({"state":"foreground"})");
    Host().EmitAndWait("CLApplicationStateChanged", R"({"state":"background"})");
    // Background was sent second but arrives first, as foreground is still waiting for the drain.
    EXPECT_EQ(states, std::vector<VaneAppState>{VaneAppState::background});
    DrainAll();
    EXPECT_EQ(states, (std::vector<VaneAppState>{VaneAppState::background, VaneAppState::foreground}));
}

TEST_F(AppModule, UserDataRemovalFinishesOnceAfterEveryListener) {
    auto app = Start();
    std::vector<RemoveUserDataCallback> callbacks;
    auto first = app->RemoveUserData().Subscribe(
        [&](RemoveUserDataCallback cb) { callbacks.push_back(std::move(cb)); });
    auto second = app->RemoveUserData().Subscribe(
        [&](RemoveUserDataCallback cb) { callbacks.push_back(std::move(cb)); });

    Host().EmitAndWait("CDeleteUserData", "");
    EXPECT_TRUE(callbacks.empty());
    DrainAll();
    ASSERT_EQ(callbacks.size(), 2u);
    // Each listener gets a callback of its own, and the plugin is told only when both have been
    // called. Calling the second one twice must not tell it again.
    callbacks[0]();
    EXPECT_TRUE(Host().CallsOf("DeleteUserDataFinished").empty());
    callbacks[1]();
    callbacks[1]();
    EXPECT_EQ(Host().CallsOf("DeleteUserDataFinished").size(), 1u);

    // Without listeners on the module the plugin hears back at once.
    first.Reset();
    second.Reset();
    Host().EmitAndWait("CDeleteUserData", "");
    DrainAll();
    EXPECT_EQ(Host().CallsOf("DeleteUserDataFinished").size(), 2u);
}

TEST_F(AppModule, ContactSupportOnTheMainThreadAndRegion) {
    auto app = Start();
    int contacts = 0;
    auto subscription = app->ContactSupport().Subscribe([&] { ++contacts; });
    Host().EmitAndWait("CContactSupport", "");
    EXPECT_EQ(contacts, 0);
    DrainAll();
    EXPECT_EQ(contacts, 1);
    // Only 1 and 2 stand for a region of their own; every other value tried, below or above them,
    // gives Other. The answer changes on each pass, so the region must be asked for anew and not
    // remembered.
    const struct {
        std::int32_t Applies;
        VaneRegion Region;
    } regions[] = {{0, VaneRegion::Other},
                   {1, VaneRegion::EU},
                   {2, VaneRegion::US_CA},
                   {3, VaneRegion::Other},
                   {-1, VaneRegion::Other}};
    for (const auto& c : regions) {
        Host().Answer("ConsentPlugin", "GetApplies", NativeValue(c.Applies));
        EXPECT_EQ(app->GetRegion(), c.Region) << c.Applies;
    }
}

TEST_F(AppModule, InstallDateComesFromTheDeviceOnceAndIsSaved) {
    // Zero is a real date, the start of 1970, and must not be taken for an unknown one.
    Host().Answer("VaneUtils", "GetInstallDate", NativeValue(std::int64_t{0}));
    // Held across the restart so that the second host finds what the first one saved.
    auto folder = Host().DataFolder();
    {
        auto app = Start();
        EXPECT_EQ(app->InstallDate(), (Core::DateTime(1970, 1, 1, 0, 0, 0, Core::DateTimeKind::Utc)));
        EXPECT_EQ(app->InstallDate().Kind(), Core::DateTimeKind::Utc);
    }
    StartHost({}, folder);
    auto app = Start();
    // No call on the second start shows that the date was read from the saved data.
    EXPECT_TRUE(Host().CallsOf("GetInstallDate").empty());
    EXPECT_EQ(app->InstallDate(), (Core::DateTime(1970, 1, 1, 0, 0, 0, Core::DateTimeKind::Utc)));
}

TEST_F(AppModule, UnknownInstallDateIsTheDataFolderCreationTime) {
    Host().Answer("VaneUtils", "GetInstallDate", NativeValue(std::int64_t{-1}));
    struct statx info {};
    // Read before the controller starts, so that files it writes cannot move the folder's
    // modification time first.
    ASSERT_EQ(statx(AT_FDCWD, Host().PersistentFolder().c_str(), 0, STATX_BTIME | STATX_MTIME, &info), 0);
    // Not every file system records a creation time. The mask tells whether it was filled in, and
    // the modification time stands in when it was not.
    const statx_timestamp& stamp = (info.stx_mask & STATX_BTIME) ? info.stx_btime : info.stx_mtime;
    auto app = Start();
    const Core::DateTime date = app->InstallDate();
    EXPECT_EQ(date.Kind(), Core::DateTimeKind::Local);
    // A tick is 100 nanoseconds, so a second is 10,000,000 ticks and the nanoseconds are divided
    // by 100. The date itself is local, so both sides are compared in UTC.
    EXPECT_EQ(date.ToUniversalTime().Ticks(),
              Core::DateTime::UnixEpochTicks + stamp.tv_sec * 10'000'000 + stamp.tv_nsec / 100);
    auto folder = Host().DataFolder();
    app.reset();
    StartHost({}, folder);
    auto again = Start();
    EXPECT_TRUE(Host().CallsOf("GetInstallDate").empty());
    EXPECT_EQ(again->InstallDate().ToUniversalTime(), date.ToUniversalTime());
}

TEST_F(AppModule, EngineFocusIsForwardedUntilQuitting) {
    Engine::Gamehost engine;
    auto app = Start();
    std::vector<bool> focus;
    auto subscription = app->GamehostFocusChanged().Subscribe([&](bool f) { focus.push_back(f); });
    engine.SetFocus(false);
    engine.SetFocus(true);
    engine.Quit();
    engine.Step(1.0F / 60);
    // Sent after the quit and a step, so it must not be forwarded and the list stays at two.
    engine.SetFocus(false);
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
}

TEST(VaneTextWithLinksTest, WrapsTheFirstOccurrenceOfEachLink) {
    // Blanks around a link's text are trimmed before the search, and only the first Privacy Policy
    // is wrapped. Brackets and dots are matched as plain characters, not as a pattern.
    VaneTextWithLinks text{"See Privacy Policy. Privacy Policy (v2.0) [x].",
                           {{"pp", " Privacy Policy "}, {"v", "(v2.0) [x]"}}};
    EXPECT_EQ(text.Message(), "See <a>Privacy Policy</a>. Privacy Policy <a>(v2.0) [x]</a>.");
    EXPECT_EQ(text.Urls(), (std::vector<std::string>{"pp", "v"}));
    EXPECT_EQ((VaneTextWithLinks{"plain", {}}.Message()), "plain");
}

} // namespace
} // namespace Corvane::Platform::Testing
