/*
 * Drives the postcard state controller against a recording host, with a clock that the tests set
 * and move by hand. A case fills the host's meta with a state, a start and flags, calls
 * Initialize, and then may launch, let time pass or report what happened to the banner and popups.
 * Outcomes are read from the host's ordered log, from the meta the controller changed and from the
 * analytics it sent. Many cases compare the whole log, so the order of the host calls is part of
 * what they check.
 */
#include "PostcardPartsFixtures.h"
#include "core/runtime/CTime.h"
#include "core/runtime/LocalTimeZone.h"
#include "engine/Gamehost.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/postcard/event/PostcardEventStateController.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Events::Postcard::Tests {
namespace {

using Flag = PostcardEventFlags;
using State = PostcardGeneralState;

// The event around the state machine: every step beyond it is noted.
class RecordingStateHost final : public IPostcardEventStateHost {
public:
    PostcardEventMetaData& Meta() override { return Event.meta; }
    const IPostcardEventParts& Parts() const override { return Event; }
    // Saves are counted rather than logged, so exact comparisons of Log do not depend on how often
    // the controller saves.
    void SaveCommonData() override { ++CommonSaves; }
    void SaveFinishData() override { Log.push_back("save finish"); }
    void LightFinish() override { Log.push_back("light finish"); }
    bool IsAmongFinishedEvents() const override { return false; }
    bool HasImpossibleStartCondition() const override { return Impossible; }
    bool AllPackagesRegistered() const override { return Registered; }
    bool AllPackagesDownloaded() const override { return Downloaded; }
    void AllowValidations() override { Log.push_back("validate"); }
    // Stays false even after a test fires Completed, so a completion reaches the controller
    // through the event alone.
    bool IsProgressComplete() const override { return false; }
    Base::Event<>& ProgressCompleted() override { return Completed; }
    bool IsCanShowBanner() const override { return Banner; }
    // Sets the flag that IsCanShowBanner reads back and leaves no log entry; AllowFullUi works the
    // same way.
    void AllowBanner() override { Banner = true; }
    bool IsCanShowFullUi() const override { return FullUi; }
    void AllowFullUi() override { FullUi = true; }
    void InvokeLaunched() override { Log.push_back("launched"); }
    void RequestShowBanner() override { Log.push_back("show banner"); }
    void RequestShowPopups() override { Log.push_back("popups"); }
    void ClosePromoPopup() override { Log.push_back("close promo"); }
    void CloseFinishPopup() override { Log.push_back("close finish"); }
    void HideBanner() override { Log.push_back("hide banner"); }
    void Terminate() override { Log.push_back("terminate"); }
    void CloseEventScreen() override { Log.push_back("close screen"); }

    FakePostcardEvent Event;
    Base::Event<> Completed;
    bool Impossible = false;
    // Packages count as ready by default, so a launch is held back only where a case clears one of
    // these.
    bool Registered = true;
    bool Downloaded = true;
    bool Banner = false;
    bool FullUi = false;
    int CommonSaves = 0;
    Lines Log;
};

constexpr std::uint32_t Hour = 3600;
constexpr std::uint32_t Week = 7 * 24 * Hour;

class PostcardStates : public testing::Test {
public:
    // The members below are already built when this body runs, and the case's own Given comes
    // after it. The fixed offset keeps the results independent of the time zone of the machine.
    PostcardStates() {
        Corvane::Core::LocalTimeZone::SetFixedOffset(Corvane::Core::TimeSpan::FromHours(1));
        Corvane::Core::CTime::SetUtcNow(
            Corvane::Core::DateTime(2024, 3, 1, 8, 0, 0, Corvane::Core::DateTimeKind::Utc));
        host.Event.meta.Duration = Week;
    }
    // The offset is process-wide, so it is taken back here to keep it out of later tests.
    ~PostcardStates() override { Corvane::Core::LocalTimeZone::SetFixedOffset(std::nullopt); }

    // Static because the controller receives it as a plain function pointer. Given uses it too, so
    // both measure from the same clock.
    static std::uint32_t Now() {
        return Core::Records::DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now());
    }
    // A meta of `state` whose week began `agoSeconds` before now.
    void Given(State state, std::int64_t agoSeconds,
               std::uint64_t flags = static_cast<std::uint64_t>(Flag::ConditionsPassed)) {
        host.Event.meta.SetGeneralState(state);
        // The finish is this start plus Duration. With the fixture's week, Week + Hour means the
        // event ended an hour ago, and Week - 10 leaves it ten seconds to run.
        host.Event.meta.StartDate = static_cast<std::uint32_t>(Now() - agoSeconds);
        host.Event.meta.Flags = flags;
    }
    void Initialize() {
        // The callback writes into the host's log, so a comparison also shows where the change
        // notice falls among the host calls.
        states.Initialize([this] { host.Log.push_back("changed"); });
    }
    // The timers wait in engine time: one frame a second.
    void RunFor(int seconds) {
        // The clock jumps by the whole span before the first frame. RunFor(20) moves it 20 seconds
        // and then steps 20 frames of one second, so a timer firing on any of those frames already
        // reads the final time.
        Corvane::Core::CTime::Advance(Corvane::Core::TimeSpan::FromSeconds(seconds));
        gamehost.StepFrames(seconds, 1.0F);
    }
    Lines Sent(std::string_view name, std::string_view key) const {
        Lines values;
        for (const auto& event : analytics->EventsNamed(name)) {
            // A missing parameter becomes a dash, so the list keeps one entry for each event sent.
            values.push_back(event.Param(key).value_or("-"));
        }
        return values;
    }
    bool Did(std::string_view entry) const { return std::ranges::count(host.Log, entry) > 0; }
    long Count(std::string_view entry) const { return std::ranges::count(host.Log, entry); }

    Engine::Gamehost gamehost{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    Fakes::ScopedRecordingAnalytics analytics;
    RecordingStateHost host;
    Core::CommonEventStartConditions conditions{std::nullopt, 107, 8001};
    Core::CommonEventTerminator terminator{PostcardEventStateController::TerminateAfterSeconds,
                                           Core::EventsTimerBehaviour::Instance()};
    PostcardEventFinishConditions finish{Core::EventsTimerBehaviour::Instance()};
    // Declared last because it is handed the host, conditions, terminator and finish above.
    // Members are built in declaration order and destroyed in reverse, so the controller goes
    // first.
    PostcardEventStateController states{{host, conditions, terminator, finish, &PostcardStates::Now}};
};

// Run is a free function object, not a fixture member, so it reaches the fixture through its
// public members alone.
struct StateCase {
    const char* Name;
    std::function<void(PostcardStates&)> Run;
};

class PostcardStateCases : public PostcardStates, public testing::WithParamInterface<StateCase> {};

TEST_P(PostcardStateCases, OnTheClock) {
    GetParam().Run(*this);
}

const StateCase StateCases[] = {
    {"AnEventFirstSeenAfterItsFinishEndsAtOnceUnseen",
     [](PostcardStates& t) {
         // The state is still Idle although the finish passed an hour ago. Initialize reports the
         // time-out and terminates in one go. BannerShown is not among the flags; the time-out
         // case further down sets it and gets popups instead of a termination.
         t.Given(State::Idle, Week + Hour);
         t.Initialize();
         EXPECT_EQ(t.Sent("lo_state", "state"), (Lines{"time_out"}));
         EXPECT_EQ(t.Sent("lo_finish", "reason"), (Lines{"time"}));
         EXPECT_EQ(t.host.Log, (Lines{"hide banner", "terminate", "changed"}));
         EXPECT_FALSE(t.Did("popups"));
     }},
    {"AStartFromSyncWithTheImpossibleConditionStaysUnlaunched",
     [](PostcardStates& t) {
         // Six days remain, yet the sync flag together with an impossible start condition stops
         // Initialize before it validates, notifies or sends a state.
         t.Given(State::Active, Hour,
                 static_cast<std::uint64_t>(Flag::ConditionsPassed) |
                     static_cast<std::uint64_t>(Flag::ConditionsPassedFromSync));
         t.host.Impossible = true;
         t.Initialize();
         EXPECT_TRUE(t.host.Log.empty());
         EXPECT_TRUE(t.Sent("lo_state", "state").empty());
     }},
    {"AFinishOverTwoDaysAgoTerminatesInInitialize",
     [](PostcardStates& t) {
         // The finish lies 49 hours back, past the two-day limit. The analytics hold just the
         // termination, with no second time-out, and validation is never allowed. A Finished event
         // one hour past its finish survives Initialize in a later case.
         t.Given(State::Finished, Week + 49 * Hour);
         t.Initialize();
         EXPECT_EQ(t.Sent("lo_state", "state"), (Lines{"terminated"}));
         EXPECT_TRUE(t.host.Event.meta.HasFlag(Flag::Terminated));
         EXPECT_TRUE(t.Did("terminate"));
         EXPECT_FALSE(t.Did("validate"));
     }},
    {"ACompletionAfterTheTimeOutMakesItAWin",
     [](PostcardStates& t) {
         // Ten seconds are left, so the 20 seconds run below carry the event over its finish.
         t.Given(State::Active, Week - 10,
                 static_cast<std::uint64_t>(Flag::ConditionsPassed) |
                     static_cast<std::uint64_t>(Flag::BannerShown));
         t.Initialize();
         t.states.TryLaunch();
         t.RunFor(20);
         EXPECT_EQ(t.host.Event.meta.FinishReasonEnum(), PostcardFinishReason::Timeout);
         // A completion arriving after the time-out still counts: the state stays Finished while
         // the reason changes from Timeout to Complete. Both finishes are reported, and popups are
         // requested twice in all.
         t.host.Completed.Invoke();
         EXPECT_EQ(t.host.Event.meta.GeneralStateEnum(), State::Finished);
         EXPECT_EQ(t.host.Event.meta.FinishReasonEnum(), PostcardFinishReason::Complete);
         EXPECT_EQ(t.Sent("lo_finish", "reason"), (Lines{"time", "win"}));
         EXPECT_EQ(t.Sent("lo_state", "state"), (Lines{"active", "time_out", "completed"}));
         EXPECT_FALSE(t.Did("terminate"));
         EXPECT_EQ(t.Count("popups"), 2);
     }},
    {"LaunchWaitsForTheFourthRegistration",
     [](PostcardStates& t) {
         t.Given(State::Idle, Hour);
         // With a registration outstanding, TryLaunch leaves the event unlaunched and its state
         // message lists what has been reached so far. Calling it again once the host is ready
         // launches the event, and a third call changes nothing.
         t.host.Registered = false;
         t.host.Event.packages.BannerDownloaded = true;
         t.host.Event.packages.BannerValid = true;
         t.Initialize();
         t.states.TryLaunch();
         EXPECT_EQ(t.Sent("lo_state", "message").back(), "conditions_passed,banner_downloaded,banner_valid");
         EXPECT_FALSE(t.Did("launched"));
         t.host.Registered = true;
         t.states.TryLaunch();
         EXPECT_EQ(t.host.Event.meta.GeneralStateEnum(), State::Active);
         EXPECT_EQ(t.Sent("lo_start", "id").size(), 1U);
         EXPECT_EQ(t.Sent("lo_state", "state").back(), "active");
         EXPECT_EQ(t.Count("launched"), 1);
         t.states.TryLaunch();
         EXPECT_EQ(t.Count("launched"), 1) << "launched once";
     }},
    {"ASecondTerminationDoesNothing",
     [](PostcardStates& t) {
         t.Given(State::Active, Hour);
         t.Initialize();
         // Hiding the banner ends an event that is still running. The second call must not
         // terminate again, since the host would then be told twice.
         t.states.OnBannerHide();
         t.states.OnBannerHide();
         EXPECT_EQ(t.Count("terminate"), 1);
         EXPECT_TRUE(t.host.Event.meta.HasFlag(Flag::BannerDisappearShown));
     }},
    {"TheBannerShownAgainAfterTheFinishPopupTerminates",
     [](PostcardStates& t) {
         // The finish popup was already shown before this run, and one hour past the finish is too
         // early for Initialize to terminate. The banner appearing once more is what ends the
         // event.
         t.Given(State::Finished, Week + Hour,
                 static_cast<std::uint64_t>(Flag::ConditionsPassed) |
                     static_cast<std::uint64_t>(Flag::BannerShown) |
                     static_cast<std::uint64_t>(Flag::FinishPopupShown));
         t.Initialize();
         EXPECT_FALSE(t.Did("terminate"));
         t.states.OnBannerShown();
         EXPECT_TRUE(t.host.Event.meta.HasFlag(Flag::BannerShownAfterFinish));
         EXPECT_EQ(t.Count("terminate"), 1);
     }},
    {"TheFinishPopupFilesTheEventAndItsCloseEndsIt",
     [](PostcardStates& t) {
         t.Given(State::Finished, Week + Hour,
                 static_cast<std::uint64_t>(Flag::ConditionsPassed) |
                     static_cast<std::uint64_t>(Flag::BannerShown));
         t.Initialize();
         // Drops what Initialize logged, so the exact list below starts with the opening of the
         // popup.
         t.host.Log.clear();
         t.states.OnFinishPopupOpen();
         EXPECT_TRUE(t.host.Event.meta.HasFlag(Flag::FinishPopupShown));
         t.states.OnFinishPopupClosed();
         t.states.OnBannerHide();
         // Pins the order: the finish is saved before the event is terminated, and the banner is
         // hidden a second time on the way out.
         EXPECT_EQ(t.host.Log,
                   (Lines{"light finish", "hide banner", "save finish", "hide banner", "terminate"}));
     }},
    {"APromoFlagWaitsForTheNextSave",
     [](PostcardStates& t) {
         t.Given(State::Active, Hour);
         t.Initialize();
         // Taken after Initialize, so saves made there do not count. Opening the promo popup
         // changes the flag in memory and adds no save of its own.
         const int saves = t.host.CommonSaves;
         t.states.OnPromoPopupOpen();
         EXPECT_TRUE(t.host.Event.meta.HasFlag(Flag::PromoPopupShown));
         EXPECT_TRUE(t.states.IsOpenPromoPopup());
         EXPECT_EQ(t.host.CommonSaves, saves);
         t.states.OnBannerHide();
         EXPECT_TRUE(t.Did("close promo")) << "an end closes the open promo popup";
     }},
    {"AFinishNearTheEndOfTimeSaturatesInsteadOfWrapping",
     [](PostcardStates& t) {
         t.Given(State::Active, 0);
         // Start plus duration exceeds 32 bits. 4294967000 is 296 short of 2^32, so a wrapped sum
         // would land 296 seconds before now and the event would look finished; a saturated one
         // stays far ahead.
         t.host.Event.meta.Duration = 4294967000u;
         t.Initialize();
         EXPECT_EQ(t.host.Event.meta.GeneralStateEnum(), State::Active) << "a far end, not one already past";
         EXPECT_EQ(t.host.Log, (Lines{"validate"}));
         EXPECT_TRUE(t.Sent("lo_finish", "reason").empty());
     }},
    {"AnUnknownStateByteReadsIdle",
     [](PostcardStates& t) {
         t.Given(State::Idle, Hour, 0);
         // Written to the raw byte after Given, because SetGeneralState takes the enum. With no
         // flags set, Initialize passes the conditions itself and moves StartDate from an hour ago
         // to now.
         t.host.Event.meta.GeneralState = 5;
         t.Initialize();
         EXPECT_EQ(t.host.Event.meta.GeneralStateEnum(), State::Idle);
         EXPECT_TRUE(t.host.Event.meta.HasFlag(Flag::ConditionsPassed)) << "no conditions: reached at once";
         EXPECT_EQ(t.host.Event.meta.StartDate, PostcardStates::Now());
         EXPECT_TRUE(t.Did("validate"));
     }},
};

// The case name becomes part of the test name, so it must be unique in the table and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Postcard, PostcardStateCases, testing::ValuesIn(StateCases),
                         [](const testing::TestParamInfo<StateCase>& c) { return c.param.Name; });

} // namespace
} // namespace Corvane::Tallyrun::Events::Postcard::Tests
