/*
 * Checks how coroutine tasks, delays, WhenAll, detached tasks and cancellation tokens end, and
 * when those waiting on them hear of it. A waiting case completes its task by hand, through a
 * TaskCompletionSource or a TaskClock, checks that no awaiting body has gone on yet, then calls
 * Dispatcher::Drain and compares what the bodies recorded. Describe turns an ending into text so
 * that values, errors and cancellations can be compared alike. The token cases run their callbacks
 * directly and use no dispatcher fixture.
 */
#include "base/Exceptions.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/DetachedTasks.h"
#include "core/tasks/Task.h"
#include "core/tasks/TaskClock.h"
#include "core/tasks/TaskCompletionSource.h"
#include "core/tasks/TaskExceptions.h"
#include "core/tasks/TaskTestSupport.h"
#include "core/tasks/WhenAll.h"
#include "core/tasks/WorkerTasks.h"
#include "core/tasks/Yield.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Corvane::Core::Tasks::Testing {
namespace {

namespace Dispatcher = GamehostMainThreadDispatcher;

// The text an awaiting coroutine saw: the value, or the error's kind and message.
Task<std::string> Describe(Task<int> task) {
    // Awaiting rethrows the task's error inside this body. The handlers go from the narrowest type
    // to the widest, since the first one that matches wins and decides the prefix.
    try {
        const int value = co_await task;
        co_return "value " + std::to_string(value);
    } catch (const TaskCanceledException& e) {
        co_return std::string("canceled: ") + e.what();
    } catch (const OperationCanceledException& e) {
        co_return std::string("operation canceled: ") + e.what();
    } catch (const std::exception& e) {
        co_return std::string("error: ") + e.what();
    }
}

class Tasks : public DispatcherTest {};

TEST_F(Tasks, AwaitingACompletedTaskGoesOnAtOnce) {
    std::vector<std::string> log;
    auto body = [&log]() -> Task<int> {
        log.push_back("start");
        const int a = co_await Task<int>::FromResult(20);
        co_await CompletedTask();
        log.push_back("after awaits");
        co_return a + 1;
    };
    // The body runs inside this call up to its first real wait. Both awaited tasks are complete,
    // so it reaches 20 + 1 = 21 here, without a drain and without leaving a resume in the queue.
    Task<int> task = body();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "after awaits"}));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), 21);
    EXPECT_EQ(Dispatcher::PendingCount(), 0u);
}

TEST_F(Tasks, WaitersResumeOnTheDispatcherInTheOrderTheyBeganToWait) {
    TaskCompletionSource<int> source;
    std::vector<std::string> log;
    // A lambda coroutine finds its captures through the closure object, not in its own frame, so
    // waiter must outlive the waits. The task and the name are parameters taken by value, which
    // are copied into the frame and last as long as it does.
    auto waiter = [&log](Task<int> t, std::string name) -> Task<> {
        const int v = co_await t;
        log.push_back(name + " " + std::to_string(v));
    };
    Task<> a = waiter(source.GetTask(), "a");
    Task<> b = waiter(source.GetTask(), "b");
    Task<> c = waiter(source.GetTask(), "c");
    source.SetResult(7);
    EXPECT_TRUE(log.empty()) << "continuations must not run on the completing call";
    EXPECT_FALSE(a.IsCompleted());
    Dispatcher::Drain();
    EXPECT_EQ(log, (std::vector<std::string>{"a 7", "b 7", "c 7"}));
    EXPECT_TRUE(a.IsCompleted() && b.IsCompleted() && c.IsCompleted());
}

TEST_F(Tasks, AChainOfWaitsSettlesWithinOneDrain) {
    TaskCompletionSource<int> source;
    auto inner = [](Task<int> t) -> Task<int> { co_return (co_await t) * 2; };
    auto outer = [&inner](Task<int> t) -> Task<int> { co_return (co_await inner(t)) + 1; };
    Task<int> result = outer(source.GetTask());
    source.SetResult(5);
    // One call is enough because finishing inner queues the resume of outer while the drain is
    // running, and the drain takes that too: 5 * 2 + 1 = 11.
    Dispatcher::Drain();
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_EQ(result.Result(), 11);
}

// One way for a body to end. Status is what its own task reports; Seen is the text Describe gives
// after awaiting that task.
struct OutcomeCase {
    const char* Name;
    std::function<Task<int>()> Body;
    TaskStatus Status;
    std::string Seen;
};

TEST_F(Tasks, TheWayABodyEndsDecidesTheOutcome) {
    const std::vector<OutcomeCase> cases = {
        {"value", []() -> Task<int> { co_return 3; }, TaskStatus::RanToCompletion, "value 3"},
        {"error",
         []() -> Task<int> {
             throw std::runtime_error("broken");
             // Never reached, but needed: without a co_return the lambda would be a plain
             // function, and the throw would leave the call instead of being stored in the task.
             co_return 0;
         },
         TaskStatus::Faulted, "error: broken"},
        {"cancellation",
         []() -> Task<int> {
             CancellationTokenSource cts;
             cts.Cancel();
             // A cancellation exception that leaves the body makes the task Canceled, not Faulted.
             // The awaiter gets the same kind that was thrown, so this text differs from that of a
             // task made by FromCanceled.
             cts.Token().ThrowIfCancellationRequested();
             co_return 0;
         },
         TaskStatus::Canceled, "operation canceled: The operation was canceled."},
        {"canceled task", []() -> Task<int> { co_return co_await Task<int>::FromCanceled(); },
         TaskStatus::Canceled, "canceled: A task was canceled."},
        {"faulted task",
         []() -> Task<int> {
             co_return co_await Task<int>::FromException(std::make_exception_ptr(std::logic_error("inner")));
         },
         TaskStatus::Faulted, "error: inner"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Task<int> task = c.Body();
        EXPECT_EQ(task.Status(), c.Status);
        // The task has already ended, so Describe never suspends and its result can be read
        // without a drain.
        Task<std::string> seen = Describe(task);
        ASSERT_TRUE(seen.IsCompleted());
        EXPECT_EQ(seen.Result(), c.Seen);
    }
}

TEST_F(Tasks, ResultOfAPendingOrEmptyTaskThrowsInsteadOfBlocking) {
    TaskCompletionSource<int> source;
    EXPECT_THROW(source.GetTask().Result(), Base::InvalidOperationException);
    Task<int> empty;
    EXPECT_FALSE(empty.Valid());
    EXPECT_THROW(empty.Status(), Base::InvalidOperationException);
    // The empty handle throws at the co_await, inside Describe's try block, so the error comes
    // back as text and not out of this call.
    Task<std::string> seen = Describe(empty);
    EXPECT_EQ(seen.Result(), "error: The task handle is empty.");
}

TEST_F(Tasks, ACompletionSourceCompletesOnce) {
    TaskCompletionSource<> source;
    EXPECT_TRUE(source.TrySetResult());
    // The Try forms report a completed task by returning false, where SetResult throws. None of
    // the three late attempts changes the first outcome, as the last check shows.
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));
    try {
        source.SetResult();
        FAIL() << "a second SetResult must throw";
    } catch (const Base::InvalidOperationException& e) {
        EXPECT_STREQ(
            e.what(),
            "An attempt was made to transition a task to a final state when it had already completed.");
    }
    EXPECT_TRUE(source.GetTask().IsCompletedSuccessfully());
}

TEST_F(Tasks, DroppingTheLastCompletionSourceCancelsItsTaskSoNoWaiterHangs) {
    Task<std::string> seen;
    {
        TaskCompletionSource<int> source;
        // Copies share one task. The inner block moves this copy away and destroys it, which
        // leaves source as the last owner, so the task stays pending until the outer block ends.
        TaskCompletionSource<int> copy = source;
        seen = Describe(source.GetTask());
        { TaskCompletionSource<int> dropped = std::move(copy); }
        EXPECT_FALSE(source.GetTask().IsCompleted()) << "a copy still lives";
    }
    // The cancellation only queued the resume of Describe; its handle was declared outside the
    // block so that it can be read after the source is gone.
    Dispatcher::Drain();
    ASSERT_TRUE(seen.IsCompleted());
    EXPECT_EQ(seen.Result(), "canceled: A task was canceled.");
}

TEST_F(Tasks, ContinueWithRunsOnTheDispatcherHoweverTheTaskEnds) {
    TaskCompletionSource<int> ok;
    TaskCompletionSource<int> failed;
    std::vector<std::string> log;
    ok.GetTask().ContinueWith(
        [&log](const Task<int>& t) { log.push_back("ok " + std::to_string(t.Result())); });
    failed.GetTask().ContinueWith(
        [&log](const Task<int>& t) { log.push_back(t.IsFaulted() ? "faulted" : "?"); });
    // Completed in the opposite order to the registrations, so the log shows that continuations
    // are queued as their tasks end.
    failed.SetException(std::make_exception_ptr(std::runtime_error("x")));
    ok.SetResult(4);
    EXPECT_TRUE(log.empty());
    Dispatcher::Drain();
    EXPECT_EQ(log, (std::vector<std::string>{"faulted", "ok 4"}));
}

TEST_F(Tasks, YieldResumesInTheNextDrainOnly) {
    int steps = 0;
    auto poll = [&steps]() -> Task<> {
        while (steps < 3) {
            ++steps;
            co_await Yield();
        }
    };
    // The first step runs within this call. Each drain then allows one more, because a yield made
    // during a drain waits for the next one. After two drains steps is 3 but the body is suspended
    // in its last yield, so a third is needed for the loop to see its condition fail.
    Task<> task = poll();
    EXPECT_EQ(steps, 1);
    Dispatcher::Drain();
    EXPECT_EQ(steps, 2);
    Dispatcher::Drain();
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(task.IsCompleted());
    Dispatcher::Drain();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(Tasks, WorkResultsComeBackFromAWorkerThread) {
    const auto mainThread = std::this_thread::get_id();
    Task<std::thread::id> ran = RunOnWorker([] { return std::this_thread::get_id(); });
    Task<int> failed = RunOnWorker([]() -> int { throw std::runtime_error("worker failed"); });
    ran.Wait();
    // Wait returns normally for a failed task too. The error stays in the task and comes out when
    // Describe awaits it.
    failed.Wait();
    EXPECT_NE(ran.Result(), mainThread);
    Task<std::string> seen = Describe(failed);
    Dispatcher::Drain();
    EXPECT_EQ(seen.Result(), "error: worker failed");
}

// Delays

class Delays : public DispatcherTest {};

TEST_F(Delays, ADelayEndsWhenTheClockReachesItsEndEarliestFirst) {
    TaskClock clock;
    std::vector<std::string> log;
    auto wait = [&log, &clock](double amount, std::string name) -> Task<> {
        co_await clock.Delay(amount);
        log.push_back(name);
    };
    EXPECT_EQ(clock.UntilNextEnd(), std::nullopt);
    // Made first but ending last, so the log order below can only come from the end times. The two
    // delays that end together keep the order in which they were made.
    Task<> late = wait(2.0, "late");
    Task<> early = wait(1.0, "early");
    Task<> sameEnd = wait(1.0, "same end, made later");
    clock.Advance(0.5);
    // The earliest end is 1.0 and the clock stands at 0.5. The fallback of -1 turns a missing end
    // into a failed comparison instead of an exception.
    EXPECT_DOUBLE_EQ(clock.UntilNextEnd().value_or(-1), 0.5) << "a frame loop may sleep this long";
    Dispatcher::Drain();
    EXPECT_TRUE(log.empty());
    // This single step to 2.0 passes the ends at 1.0 and at 2.0, and the awaiters are still queued
    // earliest first.
    clock.Advance(1.5);
    EXPECT_TRUE(log.empty()) << "awaiters resume through the dispatcher";
    Dispatcher::Drain();
    EXPECT_EQ(log, (std::vector<std::string>{"early", "same end, made later", "late"}));
    EXPECT_DOUBLE_EQ(clock.Now(), 2.0);
    EXPECT_EQ(clock.PendingDelays(), 0u);
    EXPECT_EQ(clock.UntilNextEnd(), std::nullopt);
}

// CancelFirst cancels the token before the delay is made, and Status is read straight after, with
// no clock step or drain between.
struct DelayStartCase {
    const char* Name;
    double Amount;
    bool CancelFirst;
    TaskStatus Status;
};

TEST_F(Delays, WhatADelayIsAtTheMomentItIsMade) {
    const std::vector<DelayStartCase> cases = {
        {"positive", 1.0, false, TaskStatus::Pending},
        {"zero", 0.0, false, TaskStatus::RanToCompletion},
        {"negative", -1.0, false, TaskStatus::Faulted},
        {"cancelled token", 1.0, true, TaskStatus::Canceled},
        {"cancelled token, zero", 0.0, true, TaskStatus::Canceled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TaskClock clock;
        CancellationTokenSource cts;
        if (c.CancelFirst) {
            cts.Cancel();
        }
        // The token counts before the amount: 0.0 completes at once with a live token but gives
        // Canceled with a cancelled one.
        Task<> delay = clock.Delay(c.Amount, cts.Token());
        EXPECT_EQ(delay.Status(), c.Status);
    }
}

TEST_F(Delays, ANegativeGameDelayNamesItsParameter) {
    Task<> delay = Delay(-0.5);
    // A bad amount does not throw from Delay. It gives a task that has already failed, whose error
    // comes out of Result.
    ASSERT_TRUE(delay.IsFaulted());
    try {
        delay.Result();
        FAIL();
    } catch (const Base::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "seconds");
        EXPECT_EQ(e.Message(), "Value should be non-negative");
    }
    TaskClock clock;
    // Advance, unlike Delay, throws from the call itself.
    EXPECT_THROW(clock.Advance(-1), Base::ArgumentOutOfRangeException);
}

TEST_F(Delays, CancellingADelayCompletesItAsCancelledAtOnce) {
    TaskClock clock;
    CancellationTokenSource cts;
    bool resumed = false;
    std::string seen;
    auto wait = [&]() -> Task<> {
        try {
            co_await clock.Delay(10.0, cts.Token());
        } catch (const TaskCanceledException& e) {
            seen = e.what();
        }
        resumed = true;
    };
    Task<> task = wait();
    Task<> held = clock.Delay(10.0, cts.Token());
    Task<> untouched = clock.Delay(10.0);
    // Two of the three delays carry this token and leave the clock here; untouched has none and
    // stays. The awaiting coroutine still needs a drain to resume, though its delay has already
    // ended.
    cts.Cancel();
    EXPECT_TRUE(held.IsCanceled()) << "cancelled on the Cancel call, before any drain or clock step";
    EXPECT_EQ(clock.PendingDelays(), 1u) << "the cancelled delays left the clock";
    EXPECT_FALSE(resumed);
    Dispatcher::Drain();
    EXPECT_TRUE(resumed);
    EXPECT_EQ(seen, "A task was canceled.");
    clock.Advance(10.0);
    EXPECT_TRUE(untouched.IsCompletedSuccessfully());
}

TEST_F(Delays, DestroyingAClockCancelsWhatStillWaitsOnIt) {
    Task<> delay;
    {
        TaskClock clock;
        // The handle outlives the clock, whose destructor settles the delay itself, so neither a
        // step nor a drain is needed to see the cancellation.
        delay = clock.Delay(3.0);
    }
    EXPECT_TRUE(delay.IsCanceled());
}

TEST_F(Delays, TheGameClockServesTheFreeDelay) {
    // The fixture does not reset the game clock, so the test relies on steps from wherever it
    // stands and never reads Now. The 0.2 falls short of 0.25, and the further 0.05 reaches it.
    Task<> delay = Delay(0.25);
    TaskClock::Game().Advance(0.2);
    EXPECT_FALSE(delay.IsCompleted());
    TaskClock::Game().Advance(0.05);
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
}

// WhenAll

enum class End { Value, Fault, Cancel };

// One run of WhenAll. Ends[i] says how source i ends. CompletionOrder gives the order in which
// sources are completed; it must name each index once and must not be empty, since its last entry
// is handled apart. Error is compared only when Status is Faulted.
struct WhenAllCase {
    const char* Name;
    std::vector<End> Ends;
    std::vector<int> CompletionOrder;
    TaskStatus Status;
    std::string Error;
};

TEST_F(Tasks, WhenAllReportsTheFirstFailureInListOrderElseCancellation) {
    const std::vector<WhenAllCase> cases = {
        {"all values", {End::Value, End::Value, End::Value}, {2, 0, 1}, TaskStatus::RanToCompletion, ""},
        {"two faults, later one first",
         {End::Value, End::Fault, End::Fault},
         {2, 1, 0},
         TaskStatus::Faulted,
         "fault 1"},
        {"fault beats cancel",
         {End::Cancel, End::Fault, End::Value},
         {0, 1, 2},
         TaskStatus::Faulted,
         "fault 1"},
        {"cancel", {End::Value, End::Cancel, End::Value}, {1, 2, 0}, TaskStatus::Canceled, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<TaskCompletionSource<int>> sources(c.Ends.size());
        std::vector<Task<int>> tasks;
        for (auto& s : sources) {
            tasks.push_back(s.GetTask());
        }
        Task<std::vector<int>> all = WhenAll(tasks);
        // Completes all sources but the last in the order. Even after a fault the combined task
        // must stay pending: with {2, 1, 0}, sources 2 and 1 have both failed here and it still
        // waits for source 0.
        for (std::size_t i = 0; i + 1 < c.CompletionOrder.size(); ++i) {
            const int index = c.CompletionOrder[i];
            if (c.Ends[index] == End::Value) {
                sources[index].SetResult(index * 10);
            } else if (c.Ends[index] == End::Fault) {
                sources[index].SetException(
                    std::make_exception_ptr(std::runtime_error("fault " + std::to_string(index))));
            } else {
                sources[index].SetCanceled();
            }
            EXPECT_FALSE(all.IsCompleted());
        }
        const int last = c.CompletionOrder.back();
        if (c.Ends[last] == End::Value) {
            sources[last].SetResult(last * 10);
        } else if (c.Ends[last] == End::Fault) {
            sources[last].SetException(
                std::make_exception_ptr(std::runtime_error("fault " + std::to_string(last))));
        } else {
            sources[last].SetCanceled();
        }
        // Read without a drain, because the combined task settles within the call that completes
        // the last source.
        ASSERT_EQ(all.Status(), c.Status);
        if (c.Status == TaskStatus::RanToCompletion) {
            // Each value is its index times 10, so this shows list order even though the sources
            // completed as 2, 0, 1.
            EXPECT_EQ(all.Result(), (std::vector<int>{0, 10, 20}));
        } else if (c.Status == TaskStatus::Faulted) {
            // In the case of two faults, source 2 fails first, yet the error is "fault 1" because
            // the lower index wins. A cancellation at index 0 still gives way to a fault at index
            // 1.
            try {
                all.Result();
                // Unlike FAIL, this does not return from the test, so the remaining cases still
                // run.
                ADD_FAILURE() << "a faulted WhenAll gave a result";
            } catch (const std::runtime_error& e) {
                EXPECT_EQ(std::string(e.what()), c.Error);
            }
        }
    }
}

TEST_F(Tasks, WhenAllOfNothingIsDoneAndAnEmptyHandleIsRefused) {
    EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsCompletedSuccessfully());
    try {
        // The empty handle is refused by the call itself, not through a failed task.
        WhenAll(std::vector<Task<>>{CompletedTask(), Task<>()});
        FAIL();
    } catch (const Base::ArgumentException& e) {
        EXPECT_EQ(e.ParamName(), "tasks");
    }
    TaskCompletionSource<std::string> text;
    // Tasks of different result types can be combined into a Task<> that carries no values. Only
    // the pending text holds this one back.
    Task<> mixed = WhenAll(Task<int>::FromResult(1), text.GetTask(), CompletedTask());
    EXPECT_FALSE(mixed.IsCompleted());
    text.SetResult("done");
    EXPECT_TRUE(mixed.IsCompletedSuccessfully());
}

// Detached tasks

class DetachedTasksTest : public DispatcherTest {
protected:
    void SetUp() override {
        DispatcherTest::SetUp();
        // Installed after the base SetUp has drained, so failures left from earlier cannot reach
        // Reported. The handler captures this fixture, so the previous one is kept and must be put
        // back before the fixture is destroyed.
        _previous = SetUnhandledTaskExceptionHandler([this](std::exception_ptr e) {
            try {
                // An exception_ptr can be read only by rethrowing it. Only errors derived from
                // std::exception are caught here, so the tests must throw such types.
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                Reported.push_back(ex.what());
            }
        });
    }
    void TearDown() override {
        // Put back before the base class drains, so a failure that surfaces in that last drain
        // does not go to this fixture's handler.
        SetUnhandledTaskExceptionHandler(std::move(_previous));
        DispatcherTest::TearDown();
    }
    std::vector<std::string> Reported;

private:
    UnhandledTaskExceptionHandler _previous;
};

TEST_F(DetachedTasksTest, AFailureIsReportedOnTheDispatcherAndACancellationIsNot) {
    TaskCompletionSource<> failing;
    TaskCompletionSource<> cancelled;
    auto body = [](Task<> t) -> Task<> {
        co_await t;
        throw std::runtime_error("late failure");
    };
    Forget(body(failing.GetTask()));
    Forget(body(cancelled.GetTask()));
    // This body fails before Forget even receives the task, yet the report still waits for the
    // drain. The empty handle below is accepted and reports nothing.
    Forget([]() -> Task<int> {
        throw std::runtime_error("at once");
        co_return 1;
    }());
    Forget(Task<>());
    EXPECT_TRUE(Reported.empty());
    Dispatcher::Drain();
    EXPECT_EQ(Reported, (std::vector<std::string>{"at once"}));
    // The cancellation leaves the first co_await and ends that body before its throw, so it is not
    // reported. The successful source lets the other body go on to its throw, which adds one
    // report.
    cancelled.SetCanceled();
    failing.SetResult();
    Dispatcher::Drain();
    EXPECT_EQ(Reported, (std::vector<std::string>{"at once", "late failure"}));
}

TEST_F(DetachedTasksTest, AHandlerThatThrowsDoesNotEscape) {
    // Replaces the fixture's handler for this test only. It goes back at the end, so that TearDown
    // then swaps out the handler SetUp installed.
    auto previous =
        SetUnhandledTaskExceptionHandler([](std::exception_ptr) { throw std::logic_error("handler"); });
    EXPECT_NO_THROW(ReportUnhandledTaskException(std::make_exception_ptr(std::runtime_error("x"))));
    SetUnhandledTaskExceptionHandler(std::move(previous));
}

// Cancellation tokens

TEST(CancellationTokens, CallbacksRunOnceInRegistrationOrderAndDisposedOnesNever) {
    CancellationTokenSource cts;
    std::vector<int> ran;
    auto first = cts.Token().Register([&ran] { ran.push_back(1); });
    auto second = cts.Token().Register([&ran] { ran.push_back(2); });
    auto third = cts.Token().Register([&ran] { ran.push_back(3); });
    second.Dispose();
    cts.Cancel();
    // The second call finds the source already cancelled and runs nothing, so 1 and 3 appear once
    // each.
    cts.Cancel();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    auto late = cts.Token().Register([&ran] { ran.push_back(4); });
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4})) << "registering on a cancelled token runs at once";
    EXPECT_FALSE(CancellationToken::None().IsCancellationRequested());
    EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
    EXPECT_THROW(cts.Token().ThrowIfCancellationRequested(), OperationCanceledException);
}

TEST(CancellationTokens, ALinkedSourceFollowsAnyParent) {
    CancellationTokenSource a;
    CancellationTokenSource b;
    CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), b.Token()});
    EXPECT_FALSE(linked.IsCancellationRequested());
    // Cancellation passes from a parent to the linked source within this call, but not on to the
    // other parent.
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(a.IsCancellationRequested());
    CancellationTokenSource again = CancellationTokenSource::CreateLinkedTokenSource({b.Token()});
    EXPECT_TRUE(again.IsCancellationRequested()) << "a parent cancelled already cancels at once";
}

TEST(CancellationTokens, EveryCallbackRunsAndTheFirstErrorIsRethrown) {
    CancellationTokenSource cts;
    bool thirdRan = false;
    auto r1 = cts.Token().Register([] { throw std::runtime_error("first"); });
    auto r2 = cts.Token().Register([] { throw std::logic_error("second"); });
    auto r3 = cts.Token().Register([&thirdRan] { thirdRan = true; });
    // Cancel goes on past both throwing callbacks and rethrows only when all have run. The
    // logic_error from the second is not what comes out, since it would not match the expected
    // type.
    EXPECT_THROW(cts.Cancel(), std::runtime_error);
    EXPECT_TRUE(thirdRan);
}

} // namespace
} // namespace Corvane::Core::Tasks::Testing
