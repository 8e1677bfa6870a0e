/*
 * Tests the mini game's two layers apart from each other. The wrapper runs over a scripted host: a
 * message sent from the host's thread must wait for the main thread's drain and arrives as a state
 * with points, or not at all. The controller runs over a fake wrapper whose event the tests raise
 * directly, so no drain is needed there; it passes the states on and reports the start and the
 * length of a session.
 */
#include "core/runtime/CTime.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/runtime/Runtime.h"
#include "fakes/FakeLocalizationController.h"
#include "fakes/RecordingGameAnalyticsSender.h"
#include "fakes/native/ScriptedNativeHost.h"
#include "menus/me/MiniGameController.h"
#include "menus/me/MiniGameWrapperNative.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// The web mini game: the plugin's messages in, the analytics of a session
// out, on a clock the tests move.
namespace Corvane::Tallyrun::MiniGame {
namespace {

// The defaulted comparison lets whole vectors of these be compared in one check.
struct Received {
    MiniGameState State;
    std::int32_t Points;
    bool operator==(const Received&) const = default;
};

// The wrapper over the desktop host, which records the plugin's calls and
// sends its messages from the host's own thread.
struct WrapperFixture {
    WrapperFixture() {
        subscription =
            wrapper.MiniGameStateChanged().Subscribe([this](MiniGameState state, std::int32_t points) {
                received.push_back({state, points});
            });
    }
    Core::InstalledRuntime runtime;
    // Installed before the wrapper below is constructed, because the wrapper calls the plugin's
    // initialization while it is being made.
    std::shared_ptr<Fakes::ScriptedNativeHost> host =
        Fakes::InstallScriptedHost(std::make_shared<Fakes::ScriptedNativeHost>());
    MiniGameWrapperNative wrapper;
    std::vector<Received> received;
    // Declared last and so destroyed first, before the vector its handler writes to.
    Base::Subscription subscription;
};

TEST(MiniGameWrapper, InitialisesThePluginAndShowsThePageWithTheAlertTexts) {
    WrapperFixture f;
    // Nothing was started yet: constructing the wrapper is enough for this one call.
    EXPECT_EQ(f.host->CallsOf("MiniGamesInit").size(), 1u);
    f.wrapper.StartMiniGame("https://example.test/puzzle", "No internet", "Try again later", "OK");
    const auto shows = f.host->CallsOf("MiniGameShow");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].ClassName, MiniGameWrapperNative::MiniGamesClassName);
    std::vector<std::string> args;
    // A missing argument becomes "-", so it shows up as a difference in the comparison below.
    for (std::size_t i = 0; i < 4; ++i)
        args.push_back(shows[0].TextArg(i).value_or("-"));
    EXPECT_EQ(args, (std::vector<std::string>{"https://example.test/puzzle", "No internet", "Try again later",
                                              "OK"}));
}

TEST(MiniGameWrapper, MessagesBecomeStateChangesOnTheMainThreadOnlyWhenTheyAreReadable) {
    struct Case {
        const char* name;
        std::string message;
        std::string data;
        std::vector<Received> expected;
    };
    // Names must match exactly, in case and length, but the enum's number written as text is taken
    // too: "0" stands for the callback, and "3" for closed. Missing points count as 0, while
    // unreadable ones drop the whole message: 99999999999 is above 2147483647 and is not cut down
    // to fit. An empty list means that no state may be raised.
    const Case cases[] = {
        {"closed with points",
         "CMiniGameCallback",
         R"({"state":"closed","points":12})",
         {{MiniGameState::closed, 12}}},
        {"a state in another case", "CMiniGameCallback", R"({"state":"Closed","points":12})", {}},
        {"completed without points",
         "CMiniGameCallback",
         R"({"state":"completed"})",
         {{MiniGameState::completed, 0}}},
        {"a name one character longer", "CMiniGameCallbacks", R"({"state":"closed"})", {}},
        {"a name one character shorter", "CMiniGameCallbac", R"({"state":"closed"})", {}},
        {"the member's number as the name", "0", R"({"state":"started"})", {{MiniGameState::started, 0}}},
        {"a state number in range", "CMiniGameCallback", R"({"state":"3"})", {{MiniGameState::closed, 0}}},
        {"a state number out of range", "CMiniGameCallback", R"({"state":"7"})", {}},
        {"no state", "CMiniGameCallback", R"({"points":4})", {}},
        {"data that is no JSON", "CMiniGameCallback", "state=closed", {}},
        {"a JSON array", "CMiniGameCallback", R"([{"state":"closed"}])", {}},
        {"points too large for 32 bits",
         "CMiniGameCallback",
         R"({"state":"closed","points":99999999999})",
         {}},
        {"points that are text", "CMiniGameCallback", R"({"state":"closed","points":"12"})", {}},
    };
    for (const Case& c : cases) {
        // A new fixture for each case, so no state received earlier is counted again.
        WrapperFixture f;
        // Returns once the host's thread has delivered the message; without that wait, the check
        // for emptiness could pass merely because nothing had been sent yet.
        f.host->EmitAndWait(c.message, c.data);
        EXPECT_TRUE(f.received.empty()) << c.name << ": nothing before the main thread's drain";
        Core::GamehostMainThreadDispatcher::Drain();
        EXPECT_EQ(f.received, c.expected) << c.name;
    }
}

// Joins the four texts of a start with bars into one entry, so a single comparison covers their
// order as well. Tests raise Changed themselves, and the handlers run within that call.
struct FakeWrapper final : IMiniGameWrapper {
    Base::Event<MiniGameState, std::int32_t> Changed;
    std::vector<std::string> Starts;
    Base::Event<MiniGameState, std::int32_t>& MiniGameStateChanged() override { return Changed; }
    void StartMiniGame(const std::string& url, const std::string& title, const std::string& message,
                       const std::string& button) override {
        Starts.push_back(url + "|" + title + "|" + message + "|" + button);
    }
};

struct ControllerFixture {
    // The controller is already constructed when these texts are set, so the start can only show
    // them if they are looked up at that time.
    ControllerFixture() {
        localization->SetText("um_no_internet_popup_title", "No internet");
        localization->SetText("um_no_internet_popup_text", "Try later");
        localization->SetText("common_ok", "OK");
        // The clock begins at a fixed time, so the length of a session comes from Advance alone.
        Core::CTime::SetUtcNow(Core::DateTime(2026, 12, 1, 10, 0, 0, Core::DateTimeKind::Utc));
        subscription =
            controller.MiniGameStateChanged().Subscribe([this](MiniGameState s) { raised.push_back(s); });
    }
    Core::InstalledRuntime runtime;
    Fakes::ScopedFakeLocalization localization;
    std::shared_ptr<FakeWrapper> wrapper = std::make_shared<FakeWrapper>();
    std::shared_ptr<Fakes::RecordingGameAnalyticsSender> analytics =
        std::make_shared<Fakes::RecordingGameAnalyticsSender>();
    MiniGameController controller{wrapper, localization.Controller(), analytics,
                                  "https://example.test/puzzle"};
    std::vector<MiniGameState> raised;
    Base::Subscription subscription;
};

TEST(MiniGameController, AClosedSessionReportsTheWholeSecondsSinceTheLatestStart) {
    struct Case {
        const char* name;
        double seconds;
        std::string finish;
    };
    // Seconds are cut, not rounded: 59.9 gives 59. A clock moved back by 30 seconds gives 0, not
    // -30.
    for (const Case& c : {Case{"three seconds", 3, "settings_mathpuzzle_finish:3"},
                          Case{"59.9 seconds", 59.9, "settings_mathpuzzle_finish:59"},
                          Case{"the clock set back", -30, "settings_mathpuzzle_finish:0"}}) {
        ControllerFixture f;
        f.controller.StartMiniGame();
        EXPECT_EQ(f.wrapper->Starts,
                  std::vector<std::string>{"https://example.test/puzzle|No internet|Try later|OK"});
        Core::CTime::Advance(Core::TimeSpan::FromSeconds(c.seconds));
        // Completed is passed on to the subscribers but reports nothing; the finish event comes
        // with closed. The points, 12 here, reach neither the analytics nor the controller's own
        // event.
        f.wrapper->Changed.Invoke(MiniGameState::completed, 0);
        f.wrapper->Changed.Invoke(MiniGameState::closed, 12);
        EXPECT_EQ(f.analytics->Sent, (std::vector<std::string>{"settings_mathpuzzle_start", c.finish}))
            << c.name;
        EXPECT_EQ(f.raised, (std::vector<MiniGameState>{MiniGameState::completed, MiniGameState::closed}))
            << c.name;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::MiniGame
