// The timer of the next poll, on a host stepped by hand.

#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/core/RoutineManager.h"
#include "tournaments/backend/TimeStampController.h"
#include "tournaments/backend/TournamentsRequestScheduler.h"
#include "tournaments/data/TournamentsResponseData.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

// The real routine manager and scheduler run here, and time passes when a test steps the host.
// _host is the first member, so it is built before the others and destroyed after them.
class SchedulerTest : public ::testing::Test {
protected:
    // The scheduler goes first, while the routine manager it was given still exists; the kept root
    // objects follow, before _host itself is destroyed.
    ~SchedulerTest() override {
        _scheduler.reset();
        for (Engine::GameObject* go : _host.GetKeptRootGameObjects()) {
            Engine::Object::DestroyImmediate(go);
        }
    }

    void SetUp() override {
        _scheduler = std::make_unique<TournamentsRequestScheduler>(*Utils::RoutineManager::Instance(), _clock,
                                                                   [this] { ++_polls; });
        _running.SetTournament(&_tournament);
        _finished.SetTournament(&_tournament);
        // _finished holds a tournament as well as a result, so its row shows that the result stops
        // the polling even with a tournament present.
        _finished.SetTournamentResult(&_tournament);
    }

    // A zero or negative count takes no step, which the rows with delays of 1, 0 and -5 rely on.
    void Seconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            _host.Step(1.0f);
        }
    }

    Engine::Gamehost _host;
    TimeStampController _clock;
    int _polls = 0;
    std::unique_ptr<TournamentsRequestScheduler> _scheduler;
    TournamentsResponseTournamentData _tournament;
    TournamentsResponseData _running, _finished, _none;
};

TEST_F(SchedulerTest, APollRunsAfterTheDelayOnlyWhileATournamentRuns) {
    const struct {
        const char* Name;
        const TournamentsResponseData* Reply;
        std::int64_t Delay;
        bool Scheduled;
    } cases[] = {{"running, 3 s", &_running, 3, true},  {"running, 1 s", &_running, 1, true},
                 {"running, 0 s", &_running, 0, false}, {"running, -5 s", &_running, -5, false},
                 {"finished", &_finished, 3, false},    {"no tournament", &_none, 3, false}};
    for (const auto& c : cases) {
        _polls = 0;
        _clock.SetNextRequestDelay(c.Delay);
        _scheduler->ScheduleNextSingleRequest(c.Reply);
        EXPECT_EQ(_scheduler->IsScheduled(), c.Scheduled) << c.Name;
        // For a delay of 3 this takes two steps, one short of the poll; the two steps further down
        // bring the total to 4.
        Seconds(static_cast<int>(c.Delay) - 1);
        EXPECT_EQ(_polls, 0) << c.Name;
        Seconds(2);
        EXPECT_EQ(_polls, c.Scheduled ? 1 : 0) << c.Name;
        EXPECT_FALSE(_scheduler->IsScheduled()) << c.Name;
    }
}

TEST_F(SchedulerTest, ANewScheduleReplacesTheOldAndANullReplyKeepsIt) {
    _clock.SetNextRequestDelay(10);
    _scheduler->ScheduleNextSingleRequest(&_running);
    Seconds(5);
    _clock.SetNextRequestDelay(20);
    _scheduler->ScheduleNextSingleRequest(&_running);
    _scheduler->ScheduleNextSingleRequest(nullptr);
    // The total is now 15 s, past the first timer's 10 but short of the second's 20, which began
    // at 5. Eleven more steps make 21 s since the second schedule.
    Seconds(10);
    EXPECT_EQ(_polls, 0);
    Seconds(11);
    EXPECT_EQ(_polls, 1);
    _scheduler->ScheduleNextSingleRequest(&_running);
    _scheduler->TryStopScheduledRequest();
    // Thirty steps outlast the 20 s delay last set, so a timer that survived the stop would raise
    // the count to 2.
    Seconds(30);
    EXPECT_EQ(_polls, 1);
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
