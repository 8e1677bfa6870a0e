/*
 * Drives a task queue and its manager by hand and checks the order of work, cancellation and error
 * reporting. Tasks write their names into a shared log, so the log's order is the order in which
 * factories ran, and gates built on TaskCompletionSource hold the queue at a known point. The
 * usual course is to add work, check the held state, open the gate, call DrainAll so that
 * continuations run, then check the log, Count and Task again. The base fixture's errorLines tells
 * a reported failure from a quiet cancellation.
 */
#include "RuntimeTestSupport.h"
#include "core/api/QueueConstants.h"
#include "core/async/VaneQueue.h"
#include "core/async/VaneQueueManager.h"
#include "core/tasks/TaskCompletionSource.h"
#include "core/tasks/TaskExceptions.h"
#include "core/tasks/Yield.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Testing {
namespace {

using Core::Tasks::CancellationToken;
using Core::Tasks::CancellationTokenSource;
using Core::Tasks::CompletedTask;
using Core::Tasks::Task;
using Core::Tasks::TaskCompletionSource;
using Queue::VaneQueue;
using Log = std::vector<std::string>;

class VaneQueueTest : public RuntimeTest {
protected:
    // A factory that logs its name and token state, then waits for `gate`.
    static Queue::AsyncTask::Factory Waiting(Log& log, std::string name, TaskCompletionSource<> gate,
                                             CancellationToken* seen = nullptr) {
        // The log is held by reference and must outlive the factory. The gate is held by copy, yet
        // a test completes its own copy, so this relies on copies sharing one underlying task.
        return [&log, name, gate, seen](CancellationToken token) {
            log.push_back(name);
            // Written when the queue calls the factory, not when the task is added, so a test may
            // read the token only once the task has started.
            if (seen) {
                *seen = token;
            }
            return gate.GetTask();
        };
    }
    static Queue::AsyncTask::Factory Instant(Log& log, std::string name) {
        return [&log, name](CancellationToken) {
            log.push_back(name);
            return CompletedTask();
        };
    }

    VaneQueue queue;
    Log log;
};

TEST_F(VaneQueueTest, TasksRunOneAtATimeInTheOrderAddedWhateverTheirPriority) {
    TaskCompletionSource<> first;
    queue.AddTask(Waiting(log, "first", first), 0, Queue::Constants::GameScreenWidgetId);
    EXPECT_EQ(log, Log{"first"}) << "an idle queue runs the task inside AddTask";
    EXPECT_EQ(queue.Count(), 1u);
    EXPECT_TRUE(queue.HasTakId("GameScreenWidget")) << "the running task is still listed";
    EXPECT_FALSE(queue.HasTakId("other"));

    // The priorities are added as 5, -1, 0. Sorting them upwards would give -1, 0, 5 and downwards
    // 5, 0, -1, so neither order can pass for the order of adding.
    queue.AddTask(Instant(log, "priority 5"), 5);
    queue.AddTask(Instant(log, "priority -1"), -1);
    queue.AddTask(Instant(log, "priority 0"), 0);
    // One running task plus three waiting ones.
    EXPECT_EQ(queue.Count(), 4u);
    EXPECT_FALSE(queue.Task().IsCompleted());

    first.SetResult();
    DrainAll();
    EXPECT_EQ(log, (Log{"first", "priority 5", "priority -1", "priority 0"}));
    EXPECT_EQ(queue.Count(), 0u);
    EXPECT_FALSE(queue.HasTakId("GameScreenWidget"));
    EXPECT_TRUE(queue.Task().IsCompletedSuccessfully());
    EXPECT_TRUE(errorLines.empty());
}

TEST_F(VaneQueueTest, AFailingTaskGivesOneErrorLineAndTheNextRuns) {
    struct Case {
        const char* name;
        Queue::AsyncTask::Factory failing;
    };
    // Three routes to failure. The first lambda has no co_await, so it is no coroutine and its
    // exception leaves the factory call before a task exists. The second suspends first, so its
    // exception is stored in the task. The third returns a task that has already failed.
    const Case cases[] = {
        {"throws from the factory",
         [](CancellationToken) -> Task<> { throw std::runtime_error("factory broke"); }},
        {"faults later",
         [](CancellationToken) -> Task<> {
             co_await Core::Tasks::Yield();
             throw std::runtime_error("task broke");
         }},
        {"ends cancelled without being asked",
         [](CancellationToken) {
             return Task<>::FromException(
                 std::make_exception_ptr(Core::Tasks::OperationCanceledException("nobody asked")));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The queue is new for each case, while log and errorLines belong to the fixture and have
        // to be emptied by hand.
        VaneQueue fresh;
        log.clear();
        errorLines.clear();
        fresh.AddTask(c.failing);
        fresh.AddTask(Instant(log, "next"));
        DrainAll();
        EXPECT_EQ(log, Log{"next"});
        // This holds for the third case too: a cancellation exception counts as an error when no
        // token asked for it.
        EXPECT_EQ(errorLines.size(), 1u);
        EXPECT_EQ(fresh.Count(), 0u);
        EXPECT_TRUE(fresh.Task().IsCompletedSuccessfully()) << "the loop's own task never faults";
    }
}

TEST_F(VaneQueueTest, ACallbackTaskCompletedInsideItsCallStartsTheNextOnlyAfterTheCallReturned) {
    // "next" is queued before complete() is called. If completing resumed the queue's loop on the
    // spot, "next" would be logged ahead of "callback returned".
    queue.AddMethodWithCallback([this](std::function<void()> complete) {
        log.push_back("callback");
        queue.AddTask(Instant(log, "next"));
        complete();
        complete(); // a second call changes nothing
        log.push_back("callback returned");
    });
    EXPECT_EQ(log, (Log{"callback", "callback returned"}));
    // The callback's task stays listed until the loop resumes in DrainAll, so it is counted along
    // with "next".
    EXPECT_EQ(queue.Count(), 2u);
    DrainAll();
    EXPECT_EQ(log, (Log{"callback", "callback returned", "next"}));
    EXPECT_EQ(queue.Count(), 0u);
    EXPECT_TRUE(errorLines.empty());
}

TEST_F(VaneQueueTest, ACallbackTaskEndsWhenItsActionIsCalledLater) {
    std::function<void()> complete;
    // The action is moved out to a local, so it outlives the call that received it and can be
    // invoked later.
    queue.AddMethodWithCallback([&complete](std::function<void()> action) { complete = std::move(action); },
                                0, "GameScreenWidget");
    queue.AddTask(Instant(log, "next"));
    DrainAll();
    EXPECT_TRUE(log.empty()) << "the queue is held until the action is called";
    EXPECT_TRUE(queue.HasTakId("GameScreenWidget"));
    complete();
    DrainAll();
    EXPECT_EQ(log, Log{"next"});
    EXPECT_TRUE(errorLines.empty());
}

TEST_F(VaneQueueTest, CancelAllAbandonsTheRunningTaskWithoutLettingItTouchNewWork) {
    struct Case {
        const char* name;
        bool onQueueToken; // else on a token of the caller's that nobody cancels
    };
    for (const Case c : {Case{"caller's token: runs on undisturbed", false},
                         Case{"queue's token: ends cancelled when it resumes", true}}) {
        SCOPED_TRACE(c.name);
        VaneQueue fresh;
        log.clear();
        TaskCompletionSource<> abandonedGate;
        CancellationToken abandonedToken;
        // The body reads its captures again after the wait. Those live in the closure and not in
        // the coroutine's frame, so the queue's copy of this factory has to stay alive until the
        // abandoned task ends, even after CancelAll has emptied the list.
        const auto abandoned = [&, gate = abandonedGate](CancellationToken token) -> Task<> {
            log.push_back("abandoned");
            abandonedToken = token;
            co_await gate.GetTask();
            // The two cases part here. On the queue's token this throws after CancelAll, so the
            // last log line is never written; CancellationToken::None() is never cancelled and the
            // body goes on.
            token.ThrowIfCancellationRequested();
            log.push_back("abandoned ran to its end");
        };
        if (c.onQueueToken) {
            fresh.AddTask(abandoned);
        } else {
            fresh.AddTask(abandoned, CancellationToken::None());
        }
        fresh.AddTask(Instant(log, "dropped"));
        // Taken before CancelAll, because afterwards Task() no longer stands for the loop that is
        // still waiting on the abandoned gate.
        const Task<> oldLoop = fresh.Task();

        fresh.CancelAll();
        EXPECT_EQ(fresh.Count(), 0u);
        EXPECT_TRUE(fresh.Task().IsCompletedSuccessfully());
        EXPECT_EQ(abandonedToken.IsCancellationRequested(), c.onQueueToken);

        TaskCompletionSource<> newGate;
        CancellationToken newToken;
        fresh.AddTask(Waiting(log, "new", newGate, &newToken), 0, "new");
        EXPECT_EQ(log, (Log{"abandoned", "new"})) << "the next task starts at once";
        EXPECT_FALSE(newToken.IsCancellationRequested());

        // The old loop resumes while "new" is running. It must neither remove that entry nor start
        // the next one, which is why the count has to stay at 1.
        abandonedGate.SetResult();
        DrainAll();
        EXPECT_TRUE(oldLoop.IsCompletedSuccessfully());
        EXPECT_EQ(fresh.Count(), 1u) << "the abandoned loop left the new task listed";
        EXPECT_TRUE(fresh.HasTakId("new"));
        EXPECT_FALSE(fresh.Task().IsCompleted());

        fresh.AddTask(Instant(log, "after new"));
        newGate.SetResult();
        DrainAll();
        // When the abandoned body does finish, its line falls between "new" and "after new", since
        // its gate is opened before "after new" is added.
        const Log expected = c.onQueueToken
                                 ? Log{"abandoned", "new", "after new"}
                                 : Log{"abandoned", "new", "abandoned ran to its end", "after new"};
        EXPECT_EQ(log, expected) << "each task ran once, in turn";
        EXPECT_EQ(fresh.Count(), 0u);
        EXPECT_TRUE(fresh.Task().IsCompletedSuccessfully());
    }
    // Checked after the loop without clearing in between, so it covers both cases.
    EXPECT_TRUE(errorLines.empty());
}

TEST_F(VaneQueueTest, CancelAllReleasesACallbackTaskOnTheQueuesToken) {
    std::function<void()> complete;
    queue.AddMethodWithCallback([&complete](std::function<void()> action) { complete = std::move(action); });
    queue.CancelAll();
    queue.AddTask(Instant(log, "next"));
    // Read without a drain: the queue is idle again right after CancelAll, so AddTask runs the
    // task at once.
    EXPECT_EQ(log, Log{"next"});
    complete(); // too late: nothing changes
    DrainAll();
    EXPECT_EQ(queue.Count(), 0u);
    EXPECT_TRUE(errorLines.empty()) << "a cancellation the queue asked for is no error";
}

TEST_F(VaneQueueTest, ATaskCancelledByItsOwnTokenLetsTheRestRun) {
    CancellationTokenSource caller;
    TaskCompletionSource<> gate;
    queue.AddTask(
        [gate](CancellationToken token) -> Task<> {
            co_await gate.GetTask();
            token.ThrowIfCancellationRequested();
        },
        caller.Token());
    queue.AddTask(Instant(log, "behind"));
    // The token is cancelled before the gate opens, so the body throws as soon as it resumes. This
    // cancellation was asked for through the task's own token and gives no error line, unlike the
    // unrequested one tested above.
    caller.Cancel();
    gate.SetResult();
    DrainAll();
    EXPECT_EQ(log, Log{"behind"});
    EXPECT_TRUE(errorLines.empty());
    EXPECT_TRUE(queue.Task().IsCompletedSuccessfully());
}

TEST_F(VaneQueueTest, MissingWorkIsRefusedAndNothingIsQueued) {
    EXPECT_EQ(NullArgumentOf([&] { queue.AddTask(Queue::AsyncTask::Factory{}); }), "factory");
    EXPECT_EQ(NullArgumentOf([&] { queue.AddTask(Queue::AsyncTask::Factory{}, CancellationToken::None()); }),
              "factory");
    EXPECT_EQ(NullArgumentOf([&] { queue.AddMethodWithCallback({}); }), "methodWithCallback");
    // The empty values are typed so that each call picks the overload under test; the name
    // returned shows which argument was refused.
    EXPECT_EQ(NullArgumentOf([&] { queue.AddTask(std::shared_ptr<Queue::IVaneQueueTask>()); }), "task");
    EXPECT_EQ(queue.Count(), 0u);
    EXPECT_TRUE(queue.Task().IsCompletedSuccessfully());
}

TEST_F(VaneQueueTest, TheManagerKeepsOneQueuePerIdAndItsDisposeOnlyCancels) {
    Queue::VaneQueueManager manager;
    VaneQueue& widgets = manager.GetQueue(Queue::Constants::GameScreenWidgetsQueue);
    // The reference is used to the end of the test, so it has to stay valid while GetQueue creates
    // the queue for another id.
    EXPECT_EQ(&widgets, &manager.GetQueue(1));
    EXPECT_NE(&widgets, &manager.GetQueue(2));

    TaskCompletionSource<> gate;
    CancellationToken running;
    widgets.AddTask(Waiting(log, "running", gate, &running));
    widgets.AddTask(Instant(log, "waiting"));
    // Unlike CancelAll, this cancels the token but drops nothing. "waiting" is still listed and
    // runs once the gate opens, because its factory ignores the token.
    manager.Dispose();
    EXPECT_TRUE(running.IsCancellationRequested());
    EXPECT_EQ(widgets.Count(), 2u) << "the lists are kept";
    EXPECT_EQ(&widgets, &manager.GetQueue(1));

    gate.SetResult();
    DrainAll();
    EXPECT_EQ(log, (Log{"running", "waiting"}));
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
