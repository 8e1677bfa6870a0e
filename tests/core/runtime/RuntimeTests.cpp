#include "core/log/Logging.h"
#include "core/runtime/CTime.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/runtime/Runtime.h"
#include "core/tasks/Task.h"
#include "core/tasks/TaskClock.h"
#include "core/tasks/TaskExceptions.h"
#include "core/tasks/WorkerPool.h"
#include "core/tasks/WorkerTasks.h"

#include <array>
#include <atomic>
#include <gtest/gtest.h>
#include <latch>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Corvane::Core {
namespace {

namespace Dispatcher = GamehostMainThreadDispatcher;

// Records its own end, so a test sees in which order slots go.
struct Recorder {
    Recorder(std::vector<std::string>& ended, std::string name) : Ended(ended), Name(std::move(name)) {}
    ~Recorder() { Ended.push_back(Name); }
    std::vector<std::string>& Ended;
    std::string Name;
};
struct First : Recorder {
    using Recorder::Recorder;
};
struct Second : Recorder {
    using Recorder::Recorder;
};

TEST(RuntimeSlots, AServiceIsMadeOnceReplacedOnRequestAndEndsNewestFirst) {
    std::vector<std::string> ended;
    {
        Runtime runtime;
        EXPECT_EQ(runtime.Find<First>(), nullptr);
        int made = 0;
        auto make = [&] {
            ++made;
            return std::make_unique<First>(ended, "first");
        };
        First& first = runtime.GetOrCreate<First>(make);
        EXPECT_EQ(&runtime.GetOrCreate<First>(make), &first);
        EXPECT_EQ(runtime.Find<First>(), &first);
        EXPECT_EQ(made, 1);

        runtime.Set(std::make_shared<Second>(ended, "second"));
        runtime.Set(std::make_shared<Second>(ended, "second again"));
        EXPECT_EQ(ended, std::vector<std::string>{"second"});
        EXPECT_EQ(runtime.Find<Second>()->Name, "second again");
    }
    EXPECT_EQ(ended, (std::vector<std::string>{"second", "second again", "first"}));
}

template <int N> struct Numbered { int Value = N; };

// More service types than the lock-free table holds, in groups of a hundred
// (a fold over more is too deep for some compilers).
template <int Base, int... N> void MakeEach(Runtime& runtime, std::integer_sequence<int, N...>) {
    (runtime.GetOrCreate<Numbered<Base + N>>(), ...);
}
template <int Base, int... N> int CountFound(const Runtime& runtime, std::integer_sequence<int, N...>) {
    const auto found = [](const auto* service, int value) {
        return service != nullptr && service->Value == value;
    };
    return (int{found(runtime.Find<Numbered<Base + N>>(), Base + N)} + ...);
}

TEST(RuntimeSlots, EveryServiceTypeIsFoundHoweverManyThereAre) {
    constexpr auto Hundred = std::make_integer_sequence<int, 100>();
    Runtime runtime;
    MakeEach<0>(runtime, Hundred);
    MakeEach<100>(runtime, Hundred);
    MakeEach<200>(runtime, Hundred);
    EXPECT_EQ(CountFound<0>(runtime, Hundred) + CountFound<100>(runtime, Hundred) +
                  CountFound<200>(runtime, Hundred),
              300);
    const Runtime other;
    EXPECT_EQ(
        CountFound<0>(other, Hundred) + CountFound<100>(other, Hundred) + CountFound<200>(other, Hundred), 0)
        << "each runtime has its own";
}

// Types no other test numbers, so each is numbered here for the first time.
template <int N> struct Unnumbered { int Value = N; };

// The types' numbers in type order, asked in type order or backwards.
template <int... N> std::vector<std::size_t> NumbersOf(std::integer_sequence<int, N...>, bool backwards) {
    const std::array<std::size_t (*)(), sizeof...(N)> ask{
        [] { return Detail::SlotIndex<Unnumbered<N>>(); }...};
    std::vector<std::size_t> numbers(ask.size());
    for (std::size_t i = 0; i < ask.size(); ++i) {
        const std::size_t type = backwards ? ask.size() - 1 - i : i;
        numbers[type] = ask[type]();
    }
    return numbers;
}

// A slot is found by its type's number alone, so a number must belong to one
// type for the whole process: the same whichever thread or runtime asks
// first, and never another type's.
TEST(RuntimeSlots, EachServiceTypeHasOneNumberWhicheverThreadOrRuntimeAsks) {
    constexpr auto Types = std::make_integer_sequence<int, 16>();
    std::vector<std::vector<std::size_t>> seen(6);
    {
        std::vector<std::thread> threads;
        std::latch start(static_cast<std::ptrdiff_t>(seen.size()));
        for (std::size_t t = 0; t < seen.size(); ++t) {
            threads.emplace_back([&, t] {
                start.arrive_and_wait();
                seen[t] = NumbersOf(Types, t % 2 == 1);
            });
        }
        for (auto& thread : threads) {
            thread.join();
        }
    }
    for (const auto& numbers : seen) {
        EXPECT_EQ(numbers, seen[0]);
    }
    EXPECT_EQ(std::set<std::size_t>(seen[0].begin(), seen[0].end()).size(), seen[0].size())
        << "two types share a number";

    {
        Runtime first;
        first.Set(std::make_shared<Unnumbered<0>>());
        EXPECT_EQ(first.Find<Unnumbered<1>>(), nullptr);
    }
    Runtime second;
    EXPECT_EQ(second.Find<Unnumbered<0>>(), nullptr) << "a new runtime starts empty";
    second.GetOrCreate<Unnumbered<1>>();
    second.GetOrCreate<Unnumbered<0>>();
    ASSERT_NE(second.Find<Unnumbered<0>>(), nullptr);
    EXPECT_EQ(second.Find<Unnumbered<0>>()->Value, 0);
    EXPECT_EQ(second.Find<Unnumbered<1>>()->Value, 1);
}

TEST(RuntimeScopes, NestedScopesInstallAndPutBackInStackOrder) {
    Runtime* const outer = &Runtime::Current();
    Runtime a;
    Runtime b;
    {
        Runtime::Scope scopeA(a);
        EXPECT_EQ(&Runtime::Current(), &a);
        {
            Runtime::Scope scopeB(b);
            EXPECT_EQ(&Runtime::Current(), &b);
        }
        EXPECT_EQ(&Runtime::Current(), &a);
    }
    EXPECT_EQ(&Runtime::Current(), outer);
}

// Two runtimes one after the other, as two test cases or two start-ups in one
// process would have them: nothing the first set is seen by the second.
TEST(RuntimeIsolation, TwoRuntimesInTurnEachSeeTheirOwnClocksQueueAndSink) {
    const DateTime fixed = DateTime(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc);
    std::vector<std::string> firstLines;
    {
        Runtime first;
        Runtime::Scope scope(first);
        Tasks::TaskClock::Game().Advance(5.0);
        CTime::SetUtcNow(fixed);
        Log::SetSink([&](Log::LogType, const std::string& text) { firstLines.push_back(text); });
        Log::Write(Log::LogType::Log, "in the first");
        // Left queued: the runtime runs it as it ends, never the next one.
        Dispatcher::EnqueueStatic([&] { firstLines.push_back("drained by the first"); });
    }
    EXPECT_EQ(firstLines, (std::vector<std::string>{"in the first", "drained by the first"}));
    Runtime second;
    Runtime::Scope scope(second);
    EXPECT_EQ(Tasks::TaskClock::Game().Now(), 0.0);
    Tasks::TaskClock::Game().Advance(2.0);
    EXPECT_EQ(Tasks::TaskClock::Game().Now(), 2.0);
    EXPECT_FALSE(CTime::IsFixed());
    EXPECT_EQ(Dispatcher::PendingCount(), 0u);
    Log::SetSink([](Log::LogType, const std::string&) {});
    Log::Write(Log::LogType::Log, "in the second");
    EXPECT_EQ(firstLines.size(), 2u);
}

Tasks::Task<> WaitForGameClock(double seconds, std::string& outcome) {
    try {
        co_await Tasks::Delay(seconds);
        outcome = "ran on";
    } catch (const Tasks::OperationCanceledException&) {
        outcome = "cancelled";
    }
}

TEST(RuntimeTeardown, ACoroutineWaitingOnTheGameClockEndsCancelledWithItsRuntime) {
    std::string outcome = "still waiting";
    {
        Runtime runtime;
        Runtime::Scope scope(runtime);
        WaitForGameClock(10.0, outcome);
        Tasks::TaskClock::Game().Advance(1.0);
        Dispatcher::Drain();
        EXPECT_EQ(outcome, "still waiting");
    }
    EXPECT_EQ(outcome, "cancelled");
}

TEST(RuntimeTeardown, WorkQueuedOnWorkersFinishesAndResumesInItsOwnRuntime) {
    std::string outcome;
    {
        Runtime runtime;
        Runtime::Scope scope(runtime);
        Runtime* seenByWorker = nullptr;
        auto onWorker = Tasks::RunOnWorker([&] {
            seenByWorker = &Runtime::Current();
            return 7;
        });
        onWorker.ContinueWith([&](const Tasks::Task<int>& done) { outcome = std::to_string(done.Result()); });
        // Another runtime installed meanwhile does not take the worker's result.
        Runtime other;
        Runtime::Scope otherScope(other);
        onWorker.Wait();
        EXPECT_EQ(seenByWorker, &runtime);
        EXPECT_EQ(Dispatcher::PendingCount(), 0u);
    }
    EXPECT_EQ(outcome, "7");
}

// Each hop posts the next from its worker thread, as a task that continues
// on a worker does; the runtime ends while the chain is still going.
void Hop(std::shared_ptr<std::atomic<int>> hops, int left) {
    hops->fetch_add(1);
    if (left > 0) {
        Tasks::Detail::PostToWorker([hops, left] { Hop(hops, left - 1); });
    }
}

TEST(RuntimeTeardown, WorkPostedFromAWorkerWhileTheRuntimeEndsStillRunsAndLaterPostsAreDropped) {
    auto hops = std::make_shared<std::atomic<int>>(0);
    {
        Runtime runtime;
        Runtime::Scope scope(runtime);
        Tasks::Detail::PostToWorker([hops] { Hop(hops, 1999); });
    }
    EXPECT_EQ(hops->load(), 2000);

    bool ran = false;
    auto dropped = std::make_shared<int>(0);
    {
        Runtime runtime;
        Runtime::Scope scope(runtime);
        runtime.Workers().Stop();
        Tasks::Detail::PostToWorker([&ran, dropped] { ran = true; });
    }
    EXPECT_FALSE(ran);
    EXPECT_EQ(dropped.use_count(), 1) << "the dropped work is destroyed, not kept";
}

// Holds a place in the queue as a pending resume does; dropping the last
// copy queues another action, as a cancelled task's continuation does.
struct QueuesWhenDropped {
    ~QueuesWhenDropped() {
        Dispatcher::EnqueueStatic([] {});
    }
};

// Keeps itself queued through every teardown drain: each drain runs it once.
void KeepQueued(std::shared_ptr<QueuesWhenDropped> held) {
    Dispatcher::EnqueueNextDrain([held] { KeepQueued(held); });
}

TEST(RuntimeTeardown, AnActionThatQueuesAnotherWhenDroppedDoesNotHangTheTeardown) {
    {
        Runtime runtime;
        Runtime::Scope scope(runtime);
        KeepQueued(std::make_shared<QueuesWhenDropped>());
        EXPECT_EQ(Dispatcher::PendingCount(), 1u);
    }
    SUCCEED() << "the runtime ended with an action still queued";
}

} // namespace
} // namespace Corvane::Core
