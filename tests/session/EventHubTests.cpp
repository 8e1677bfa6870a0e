/*
 * Raises events on a GameEvents hub and checks which handlers run, in what order, and what the
 * returned Task reports. Handlers of the awaited events return tasks that a test completes itself
 * through TaskCompletionSource, so no thread or waiting is involved and results are read straight
 * after the completing call. Each subscription returns a token that has to be held in a local,
 * because dropping it removes the handler.
 */
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/tasks/TaskClock.h"
#include "core/tasks/TaskCompletionSource.h"
#include "core/tasks/TaskExceptions.h"
#include "session/events/GameEvents.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Corvane::Tallyrun::Gameplay;
namespace GamehostMainThreadDispatcher = Corvane::Core::GamehostMainThreadDispatcher;
using Corvane::Core::Tasks::CancellationToken;
using Corvane::Core::Tasks::CancellationTokenSource;
using Corvane::Core::Tasks::CompletedTask;
using Corvane::Core::Tasks::Task;
using Corvane::Core::Tasks::TaskCompletionSource;

// The flag is set only if the await ends normally; a failure leaves it false. It is taken by
// reference, so the caller's variable has to outlive the coroutine.
Task<> Awaiting(Task<> raise, bool& resumed) {
    co_await raise;
    resumed = true;
}

TEST(GameEventHub, ARaiseWithoutSubscribersCompletesInTheSameCall) {
    GameEvents hub;
    bool resumed = false;
    const Task<> outer = Awaiting(hub.InvokeMatch({}, MatchEventData{}), resumed);
    // Already true when Awaiting returns, so the await never left a continuation for later.
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(outer.IsCompletedSuccessfully());
}

TEST(GameEventHub, StartsEveryHandlerBeforeAwaitingAndCompletesAfterTheLast) {
    GameEvents hub;
    std::vector<std::string> log;
    TaskCompletionSource<> delayed;
    auto first = hub.SubscribeMatch([&](CancellationToken, MatchEventData) {
        // Logged before the task is handed back, so the log records starts, not completions.
        log.push_back("first");
        return CompletedTask();
    });
    auto second = hub.SubscribeMatch([&](CancellationToken, MatchEventData) {
        log.push_back("second");
        return delayed.GetTask();
    });
    const Task<> raise = hub.InvokeMatch({}, MatchEventData{});
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    // The first handler's task is done, but the raise still waits for the second.
    EXPECT_FALSE(raise.IsCompleted());
    // Completing the last pending handler finishes the raise inside this call, so the next line
    // can check it without pumping a queue.
    delayed.SetResult();
    EXPECT_TRUE(raise.IsCompletedSuccessfully());
}

struct OutcomeCase {
    const char* Name;
    // Per handler: 'o' succeeds, 'f' fails with its index, 'c' is cancelled.
    std::string Outcomes;
    Corvane::Core::Tasks::TaskStatus Expected;
    // Left empty when no exception is expected, which skips the message check.
    std::string ExpectedError;
};

class GameEventHubOutcome : public testing::TestWithParam<OutcomeCase> {};

TEST_P(GameEventHubOutcome, FollowsTheGroup) {
    GameEvents hub;
    // Sized once and never grown: the handlers capture references to the elements, and a
    // reallocation would leave those dangling.
    std::vector<TaskCompletionSource<>> sources(GetParam().Outcomes.size());
    std::vector<Corvane::Base::Subscription> tokens;
    for (auto& source : sources) {
        tokens.push_back(hub.SubscribeCellsAdded(
            [&source](CancellationToken, CellsAddedEventData) { return source.GetTask(); }));
    }
    const Task<> raise = hub.InvokeCellsAdded({}, CellsAddedEventData{});
    // Completed in reverse, so the first failure in list order is not the
    // first to happen.
    for (std::size_t i = sources.size(); i-- > 0;) {
        // For "ofcf" the order of events is failure 3, cancellation 2, failure 1, success 0. The
        // raise must still report "failure 1", the lowest failing index.
        switch (GetParam().Outcomes[i]) {
        case 'o':
            sources[i].SetResult();
            break;
        case 'f':
            sources[i].SetException(
                std::make_exception_ptr(std::runtime_error("failure " + std::to_string(i))));
            break;
        case 'c':
            sources[i].SetCanceled();
            break;
        }
    }
    // Ends the test on failure, so status and exception are read only from a finished task.
    ASSERT_TRUE(raise.IsCompleted());
    EXPECT_EQ(raise.Status(), GetParam().Expected);
    if (!GetParam().ExpectedError.empty()) {
        try {
            std::rethrow_exception(raise.Exception());
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), GetParam().ExpectedError);
        }
    }
}

// The groups rank the outcomes: one failure outweighs a cancellation, and one cancellation
// outweighs any number of successes.
INSTANTIATE_TEST_SUITE_P(Groups, GameEventHubOutcome,
                         testing::Values(OutcomeCase{"AllOk", "oo",
                                                     Corvane::Core::Tasks::TaskStatus::RanToCompletion, ""},
                                         OutcomeCase{"FirstFailureInListOrderWins", "ofcf",
                                                     Corvane::Core::Tasks::TaskStatus::Faulted, "failure 1"},
                                         OutcomeCase{"CancelledPlusOkIsCancelled", "oco",
                                                     Corvane::Core::Tasks::TaskStatus::Canceled, ""}),
                         [](const auto& param) { return std::string(param.param.Name); });

TEST(GameEventHub, AHandlerThatThrowsAtOnceStopsTheRaiseThere) {
    GameEvents hub;
    int laterCalls = 0;
    // This lambda is no coroutine, so the exception leaves the call itself instead of being stored
    // in a task. Its return type is spelled out because there is no return statement to deduce it
    // from.
    auto a =
        hub.SubscribeAddClicked([](CancellationToken) -> Task<> { throw std::runtime_error("at once"); });
    auto b = hub.SubscribeAddClicked([&](CancellationToken) {
        ++laterCalls;
        return CompletedTask();
    });
    const Task<> raise = hub.InvokeAddClicked({});
    EXPECT_TRUE(raise.IsFaulted());
    // A handler that returns a failed task does not stop the later ones from starting; one that
    // throws from the call does.
    EXPECT_EQ(laterCalls, 0);
}

TEST(GameEventHub, RemovingOneOfTwoIdenticalSubscriptionsLeavesOne) {
    GameEvents hub;
    int calls = 0;
    // The same closure is subscribed twice, so only the tokens tell the two registrations apart.
    const auto handler = [&calls](std::uint32_t) { ++calls; };
    auto first = hub.SubscribeStepBegin(handler);
    auto second = hub.SubscribeStepBegin(handler);
    hub.InvokeStepBegin(1);
    EXPECT_EQ(calls, 2);
    second.Reset();
    hub.InvokeStepBegin(2);
    // Two calls from the first raise plus one from the second: resetting one token removed one
    // entry, not both.
    EXPECT_EQ(calls, 3);
}

TEST(GameEventHub, ADestroyedSubscriberIsNeverCalled) {
    GameEvents hub;
    struct Listener {
        int Calls = 0;
        Corvane::Base::Subscription Token;
    };
    auto listener = std::make_unique<Listener>();
    // The handler holds a raw pointer and does not keep the listener alive. Destroying the
    // listener also destroys its Token, which must unsubscribe before a later raise could use the
    // dangling pointer.
    listener->Token = hub.SubscribeGameFinished([raw = listener.get()](CancellationToken, GameFinishedData) {
        ++raw->Calls;
        return CompletedTask();
    });
    listener.reset();
    EXPECT_TRUE(hub.InvokeGameFinished({}, GameFinishedData{true}).IsCompletedSuccessfully());
}

TEST(GameEventHub, EveryHandlerGetsTheRaisersTokenEvenWhenAlreadyCancelled) {
    GameEvents hub;
    CancellationTokenSource source;
    // Cancelled before the raise, yet the handlers must still be called.
    source.Cancel();
    int calls = 0;
    auto a = hub.SubscribeGameFinishing([&](CancellationToken ct) {
        // Counts a call only if the token matches, so the final 2 proves both delivery and
        // identity.
        calls += ct == source.Token() ? 1 : 0;
        return CompletedTask();
    });
    auto b = hub.SubscribeGameFinishing([&](CancellationToken ct) {
        calls += ct == source.Token() ? 1 : 0;
        return CompletedTask();
    });
    (void)hub.InvokeGameFinishing(source.Token());
    EXPECT_EQ(calls, 2);
}

TEST(GameEventHub, ExternalOnboardingMakesOnePayloadForAllHandlers) {
    GameEvents hub;
    hub.InvokeExternalOnboarding(); // no subscriber: nothing to make, nothing to fail
    // Holding shared pointers keeps each payload alive, so equal addresses can't come from memory
    // that was reused.
    std::vector<std::shared_ptr<ExternalOnboardingData>> seen;
    auto a = hub.SubscribeExternalOnboarding(
        [&](std::shared_ptr<ExternalOnboardingData> d) { seen.push_back(d); });
    auto b = hub.SubscribeExternalOnboarding(
        [&](std::shared_ptr<ExternalOnboardingData> d) { seen.push_back(d); });
    hub.InvokeExternalOnboarding();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_FALSE(seen[0]->IsActivated);
}

TEST(GameEventHub, ABoosterClickHandlerErrorGoesIntoTheTask) {
    GameEvents hub;
    int later = 0;
    auto a = hub.SubscribeBoosterClicked(
        [](Corvane::Tallyrun::Boosters::BoosterType) { throw std::runtime_error("x"); });
    auto b = hub.SubscribeBoosterClicked([&](Corvane::Tallyrun::Boosters::BoosterType) { ++later; });
    // Declared outside the macro so the task can be inspected after the no-throw check.
    Task<> result;
    EXPECT_NO_THROW(result = hub.InvokeBoosterClicked(Corvane::Tallyrun::Boosters::BoosterType::Hint));
    EXPECT_TRUE(result.IsFaulted());
    // The handlers return nothing and run in turn, so the first one's exception ends the raise
    // before the second.
    EXPECT_EQ(later, 0);
}

TEST(GameEventHub, GameFinishedDataIsAValue) {
    EXPECT_EQ(GameFinishedData{true}, GameFinishedData{true});
    // Equal values must hash alike, or hashed containers would treat them as different keys.
    EXPECT_EQ(GameFinishedData{true}.Hash(), GameFinishedData{true}.Hash());
    EXPECT_NE(GameFinishedData{true}, GameFinishedData{false});
    EXPECT_EQ(GameFinishedData{false}.ToString(), "GameFinishedData { IsWin = False }");
}

} // namespace
