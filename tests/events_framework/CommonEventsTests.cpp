/*
 * Exercises the small building blocks that event modules share: the termination timer, the gate
 * for the full UI, the onboarding steps, the gradual launch conditions and the sound registration.
 * Time never passes by itself here; the terminator tests move a fixed wall clock and step engine
 * frames together through Run. The other groups replace the game's side with small recorders,
 * Counters and RecordingSounds, whose contents are compared after each call. In several tests the
 * order of calls is the subject, such as Start before SetConfig or a second AddSettings for the
 * same event.
 */
#include "core/extensions/CoreDateTimeUnixExt.h"
#include "core/runtime/CTime.h"
#include "engine/DeviceProfile.h"
#include "engine/Gamehost.h"
#include "events/framework/common/CommonEventGradualLaunch.h"
#include "events/framework/common/CommonEventOnboardingController.h"
#include "events/framework/common/CommonEventPackageSounds.h"
#include "events/framework/common/CommonEventSoundsController.h"
#include "events/framework/common/CommonEventTerminator.h"
#include "events/framework/common/EventKitInstance.h"
#include "fakes/RecordingAnalytics.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {
namespace {

namespace CTime = Corvane::Core::CTime;
using Corvane::Core::DateTime;
using Corvane::Core::TimeSpan;

// In seconds, added to an event's finish date before it terminates: 172800 / 86400 = 2 days.
constexpr std::uint32_t Grace = 172800;

// A fixed wall clock at 2024-05-01 12:00 and an engine whose frames the
// test steps along with it.
class EventsTerminator : public ::testing::Test {
protected:
    // The clock is fixed before any test calls FinishIn, which measures from CTime::Now, so the
    // timestamps do not depend on the day the test runs.
    EventsTerminator() {
        CTime::SetUtcNow(DateTime(2024, 5, 1, 12, 0, 0, Corvane::Core::DateTimeKind::Utc));
        terminator.Initialize([this] { ++terminated; });
    }
    // The modules' unix seconds of the wall-clock reading `seconds` from now.
    static std::uint32_t FinishIn(double seconds) {
        return Extensions::DateTimeUnix::CoreDateTimeUnixExt::ToUnixTimestamp(
            CTime::Now().AddSeconds(seconds));
    }
    void Run(double seconds) {
        // The clock jumps the whole distance first, then one frame is stepped per second. Adding
        // 0.5 before the cast rounds to the nearest frame count, so Run(29) gives 29 frames of one
        // second.
        CTime::Advance(TimeSpan::FromSeconds(seconds));
        host.StepFrames(static_cast<int>(seconds + 0.5), 1.0f);
    }

    // Declared before the terminator, so the engine exists when the terminator is built and is
    // still there when it is destroyed.
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    CommonEventTerminator terminator{Grace, EventsTimerBehaviour::Instance()};
    int terminated = 0;
};

TEST_F(EventsTerminator, APassedGraceTerminatesAtOnceWithoutTheCallback) {
    // Finish plus grace lies one second in the past: -172800 - 1 + 172800 = -1. The return value
    // alone tells the caller, so the callback stays silent.
    EXPECT_TRUE(terminator.Launch(FinishIn(-double(Grace) - 1)));
    EXPECT_TRUE(terminator.IsTerminated());
    EXPECT_EQ(EventsTimerBehaviour::Instance().TimerCount(), 0u) << "nothing armed";
    EXPECT_EQ(terminated, 0);
}

TEST_F(EventsTerminator, TheTimerFiresOnceAtFinishPlusTheGrace) {
    // The finish date is chosen so that finish plus grace falls 30 seconds from now: 30 - 172800 +
    // 172800 = 30.
    EXPECT_FALSE(terminator.Launch(FinishIn(30 - double(Grace))));
    EXPECT_FALSE(terminator.Launch(FinishIn(30 - double(Grace)))) << "again: the first timer goes";
    EXPECT_EQ(EventsTimerBehaviour::Instance().TimerCount(), 1u);
    Run(29);
    EXPECT_EQ(terminated, 0);
    // 29 seconds have passed, one short of the due time. The next Run goes to 31 and crosses it.
    EXPECT_FALSE(terminator.ForceCheck());
    Run(2);
    EXPECT_EQ(terminated, 1);
    EXPECT_TRUE(terminator.IsTerminated());
    // A minute beyond the due time checks that the timer does not repeat.
    Run(60);
    EXPECT_EQ(terminated, 1);
}

TEST_F(EventsTerminator, ZeroOnlyStopsAndACheckBeforeAnyLaunchAnswersTrue) {
    CommonEventTerminator fresh(Grace, EventsTimerBehaviour::Instance());
    EXPECT_TRUE(fresh.ForceCheck()) << "the earliest date is long past";
    EXPECT_FALSE(terminator.Launch(FinishIn(100)));
    // A zero finish date removes the timer armed by the line before and puts none in its place,
    // and it does not count as terminated.
    EXPECT_FALSE(terminator.Launch(0));
    EXPECT_FALSE(terminator.IsTerminated());
    EXPECT_EQ(EventsTimerBehaviour::Instance().TimerCount(), 0u);
    // The cancelled launch would have been due at 100 + 172800 = 172900 seconds. This runs to
    // 173000, so a timer left behind would have fired.
    Run(Grace + 200.0);
    EXPECT_EQ(terminated, 0);
}

TEST_F(EventsTerminator, TheLastFinishDateStillNamesADate) {
    // The largest 32-bit value. Adding the grace in 32 bits would wrap round to 172799, a moment
    // long past, and Launch would answer true; false shows that the sum is taken without wrapping.
    EXPECT_FALSE(terminator.Launch(4294967295u));
    EXPECT_FALSE(terminator.ForceCheck());
}

// A state host that asks the gate as the modules' state machines do.
class GateHost {
public:
    virtual ~GateHost() = default;
    virtual bool IsCanShowFullUi() const = 0;
};

// Both bases ask for IsCanShowFullUi and this class defines neither, so the single gate in
// EventKitInstance has to answer for both. Host gives the test the second way in.
class GatedEvent final : public EventKitInstance<ICommonEventInstance, GateHost> {
public:
    std::uint32_t EventId() const override { return 7; }
    bool IsLevelsValid() const override { return true; }
    void Initialize() override {}
    void UpdateConfig(const Records::MasterConfigEvent&) override {}
    // Makes OpenFullUi callable from the test; it opens the gate and tells the CanShowFullUi
    // listeners.
    void Launch() { OpenFullUi(); }
    const GateHost& Host() const { return *this; }
};

TEST(EventsInstance, TheGateOpensAtLaunchForTheFrameworkAndTheStateHostAlike) {
    GatedEvent event;
    int told = 0;
    auto subscription = event.CanShowFullUi().Subscribe([&] { ++told; });
    const ICommonEventInstance& framework = event;
    EXPECT_FALSE(framework.IsCanShowBanner());
    EXPECT_FALSE(framework.IsCanShowFullUi());
    EXPECT_FALSE(event.Host().IsCanShowFullUi());

    event.Launch();
    EXPECT_TRUE(framework.IsCanShowBanner());
    EXPECT_TRUE(framework.IsCanShowFullUi());
    EXPECT_TRUE(event.Host().IsCanShowFullUi());
    EXPECT_EQ(told, 1);
    // A second launch (a restored event) tells the listeners again.
    event.Launch();
    EXPECT_EQ(told, 2);
}

TEST(EventsOnboarding, StepsOnlyGrowAndEachNewOneIsSavedThenSent) {
    Fakes::ScopedRecordingAnalytics analytics;
    std::vector<std::uint32_t> saved;
    CommonEventOnboardingController onboarding(Analytics::AnalyticsEventMeta("spring", 12, "book", "1.7.4"),
                                               0, [&](std::uint32_t value) { saved.push_back(value); });
    // Starting a level jumps straight from 0 to step 4. The two calls after it belong to lower
    // steps and are neither saved nor sent.
    onboarding.LevelStarted();
    EXPECT_EQ(onboarding.GeneralStep(), 4);
    onboarding.BannerClick();
    onboarding.OpenTutorial();
    EXPECT_EQ(saved, std::vector<std::uint32_t>{4}) << "earlier steps do nothing";

    // The second argument is the step reached so far. Starting at 2 leaves step 3, the tutorial,
    // still to be taken.
    CommonEventOnboardingController tutorial(Analytics::AnalyticsEventMeta("spring", 12, "book", "1.7.4"), 2,
                                             [&](std::uint32_t value) { saved.push_back(value); });
    saved.clear();
    tutorial.OpenTutorial();
    tutorial.ChangeTutorialSlide(1);
    tutorial.ChangeTutorialSlide(0); // back: nothing
    // The slide is kept in the upper 16 bits and counted from one: slide index 1 becomes 2, and 2
    // * 65536 + 3 = 131075. The same pair is sent as "3.2".
    EXPECT_EQ(saved, (std::vector<std::uint32_t>{3, 131075}));
    const auto sent = analytics->EventsNamed("lo_onboarding");
    // The recorder is shared by both controllers: one step from the first and two from the second.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent.back().Param("step"), "3.2");
    EXPECT_EQ(sent.back().Param("total_steps"), "6");
    EXPECT_EQ(sent.back().Param("id"), "spring");
}

// The game's counters as the test sets them; a change is raised by Set.
class Counters final : public IEventsAdapterGradual {
public:
    Base::Event<std::uint32_t, std::uint32_t>& ConditionCountChanged() override { return _changed; }
    bool IsConditionAvailable(std::uint32_t id) override { return Counts.contains(id); }
    std::uint32_t GetConditionCount(std::uint32_t id) override {
        return Counts.contains(id) ? Counts[id] : 0;
    }
    void Set(std::uint32_t id, std::uint32_t count) {
        // Stored before the event is raised, so a listener that reads the count back gets the new
        // value. Tests that write Counts directly raise nothing, which stands for counts already
        // reached before the gate starts.
        Counts[id] = count;
        _changed.Invoke(id, count);
    }
    std::map<std::uint32_t, std::uint32_t> Counts;

private:
    Base::Event<std::uint32_t, std::uint32_t> _changed;
};

// A gate with the sub-controller and counters behind it. The counters are declared first, so they
// outlive both the sub-controller and the gate that use them.
class EventsGradualLaunch : public ::testing::Test {
protected:
    EventsGradualLaunch() {
        sub.Initialize(counters);
        reachedToken = gate.OnReached().Subscribe([this] { ++reached; });
    }
    // Each pair is a condition id and the count it requires; the last argument is how many of the
    // conditions must be met.
    static Records::GradualLaunchConfig
    Config(std::vector<std::pair<std::uint32_t, std::uint32_t>> conditions, std::uint32_t count) {
        Records::GradualLaunchConfig config;
        for (const auto& [id, required] : conditions) {
            config.Conditions.Add(id, required);
        }
        config.Count = count;
        return config;
    }
    Counters counters;
    SubControllerGradualLaunch sub;
    CommonEventGradualLaunch gate{sub, 107, 5};
    int reached = 0;
    Base::Subscription reachedToken;
};

TEST_F(EventsGradualLaunch, AStartBeforeTheConfigWaitsAndNoConfigAdmitsAtOnce) {
    gate.Start();
    EXPECT_FALSE(gate.IsStarted());
    gate.SetConfig(Config({{1, 5}}, 1));
    EXPECT_TRUE(gate.IsStarted()) << "the config starts the waiting gate";
    EXPECT_TRUE(gate.IsConditionsExist());
    // Started but not admitted: the condition needs 5 and its counter was never set.
    EXPECT_EQ(reached, 0);

    CommonEventGradualLaunch open(sub, 107, 6);
    open.SetConfig(std::nullopt);
    open.Start();
    EXPECT_TRUE(open.IsReached());
    // Without a configuration there is no condition to show, so the answer is all zeros.
    EXPECT_EQ(open.GetConditionCount(0), std::make_tuple(0u, 0u, 0u));
}

TEST_F(EventsGradualLaunch, CountZeroAdmitsWithAnyOneCondition) {
    gate.SetConfig(Config({{1, 5}, {2, 3}, {3, 9}}, 0));
    gate.Start();
    counters.Set(7, 100); // not configured
    counters.Set(2, 2);   // below its count
    EXPECT_EQ(reached, 0);
    // The index picks a condition and the tuple is its id, the required count and the current
    // count: condition 2 needs 3 and has 2.
    EXPECT_EQ(gate.GetConditionCount(1), std::make_tuple(2u, 3u, 2u));
    EXPECT_EQ(gate.GetConditionCount(9), std::make_tuple(1u, 5u, 0u)) << "past the end: the first";
    counters.Set(2, 3);
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(gate.IsReached());
}

TEST_F(EventsGradualLaunch, CountTwoNeedsASecondConditionAndThenHearsNothing) {
    // Written without raising a change, so the gate can learn of it only by reading the counters
    // when it starts.
    counters.Counts[1] = 5;
    gate.SetConfig(Config({{1, 5}, {2, 3}, {3, 9}}, 2));
    gate.Start();
    EXPECT_FALSE(gate.IsReached()) << "one met at start";
    counters.Set(3, 9);
    EXPECT_EQ(reached, 1);
    counters.Set(2, 3);
    EXPECT_EQ(reached, 1) << "later changes are ignored";
    // Counter 4 stands at 0, so a restart that took effect would leave the gate unreached.
    gate.Restart(Config({{4, 1}}, 1));
    EXPECT_TRUE(gate.IsReached()) << "a restart after admission is ignored";
    EXPECT_EQ(reached, 1);
}

TEST_F(EventsGradualLaunch, AllMetShowsTheFirstConditionAsMet) {
    counters.Counts = {{1, 5}, {2, 3}};
    gate.SetConfig(Config({{1, 5}, {2, 3}}, 2));
    gate.Start();
    EXPECT_TRUE(gate.IsReached());
    // With no unmet condition left to show, index 0 gives condition 1 with 5 of 5.
    EXPECT_EQ(gate.GetConditionCount(0), std::make_tuple(1u, 5u, 5u));
}

// The sound engine's registrations and plays, as lines.
class RecordingSounds final : public IEventSounds {
public:
    void AddSettings(std::shared_ptr<const Sound::ISoundEngineSettings> settings) override {
        std::string line = "add";
        for (const auto& model : settings->SoundsModels()) {
            line += " " + model.Id;
        }
        // The line is built while the pointer is still ours; the move below hands it to the list
        // and leaves the parameter empty.
        Log.push_back(line);
        Registered.push_back(std::move(settings));
    }
    void RemoveSettings(const std::shared_ptr<const Sound::ISoundEngineSettings>& settings) override {
        // Compares pointers, not contents, to tell whether the latest registration is the one
        // taken back. It needs at least one earlier AddSettings, since back() on an empty vector
        // is undefined.
        Log.push_back(settings == Registered.back() ? "remove last" : "remove other");
    }
    void PlaySound(const std::string& id) override { Log.push_back("play " + id); }
    std::vector<std::string> Log;
    std::vector<std::shared_ptr<const Sound::ISoundEngineSettings>> Registered;
};

TEST(EventsSounds, AnEventsSoundsCarryItsMarkerOnceAndTheModulesSetStaysAsItIs) {
    auto sounds = std::make_shared<RecordingSounds>();
    const auto module = std::make_shared<const Sound::SoundEngineSettingsDynamic>(
        std::vector<Sound::SoundModel>{{"events_snl_step", 0, {}}, {"events_snl_win", 0, {}}},
        std::vector<Sound::MusicPlaylist>{}, 3);
    CommonEventSoundsControllerSimple simple(sounds);
    simple.Initialize("events_click");
    simple.RemoveSettings(12); // nothing stored: nothing happens
    simple.AddSettings(12, module);
    // A second add for the same event first takes the earlier registration back, so the event
    // never has two at once.
    simple.AddSettings(12, module);
    simple.SoundClick();
    EXPECT_EQ(sounds->Log,
              (std::vector<std::string>{"add events_snl_step_12 events_snl_win_12", "remove last",
                                        "add events_snl_step_12 events_snl_win_12", "play events_click"}));
    // The marker goes on a copy, so the same module set can serve another event without collecting
    // suffixes.
    EXPECT_EQ(module->SoundsModels()[0].Id, "events_snl_step");
    EXPECT_EQ(sounds->Registered.back()->Priority(), 3);
    simple.RemoveSettings(12);
    EXPECT_EQ(sounds->Log.back(), "remove last");

    CommonEventSoundsControllerParted parted(sounds);
    // The two-part key adds both numbers in order: 12 and 3 give the suffix _12_3.
    parted.AddSettings({12, 3}, module);
    EXPECT_EQ(sounds->Log.back(), "add events_snl_step_12_3 events_snl_win_12_3");
}

// A package's sound set: registered under the event's marker when it reads,
// left out (nothing registered, nothing kept to remove) when it does not.
TEST(EventsSounds, APackagesSoundSetIsMarkedForItsEventAndOneThatDoesNotReadIsLeftOut) {
    struct Case {
        const char* Text;
        std::vector<std::string> Log;
    };
    // The first text reads. The others fail in different ways: broken JSON, an object where the
    // list of sounds belongs, and a priority of 300, which is refused.
    const std::vector<Case> cases = {
        {R"({"Priority": 2, "Sounds": [{"Id": "WaterSortPour", "Clips": []}]})", {"add WaterSortPour_7"}},
        {"{not json", {}},
        {R"({"Sounds": {"Id": "WaterSortPour"}})", {}},
        {R"({"Priority": 300, "Sounds": []})", {}},
    };
    for (const Case& c : cases) {
        auto sounds = std::make_shared<RecordingSounds>();
        CommonEventSoundsControllerSimple simple(sounds);
        AddPackageSoundSet(simple, 7, c.Text, {}, "event 7's sounds");
        EXPECT_EQ(sounds->Log, c.Log) << c.Text;
        simple.RemoveSettings(7);
        // A registered set adds exactly one line when removed, so 1 becomes 2. A set that was left
        // out leaves nothing to remove, and the log stays empty.
        EXPECT_EQ(sounds->Log.size(), c.Log.empty() ? 0u : c.Log.size() + 1) << c.Text;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core
