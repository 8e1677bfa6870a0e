/*
 * Fills the main-thread dispatcher's queue from the test thread and from workers, then checks what
 * each Drain call runs and returns. The DispatcherTest fixture empties the queue around each case.
 * Queued actions refer to locals of the test body, so a case has to drain them before it returns;
 * left to the fixture's TearDown, they would run after those locals are gone.
 */
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/tasks/TaskTestSupport.h"

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Corvane::Core::Tasks::Testing {
namespace {

namespace Dispatcher = GamehostMainThreadDispatcher;

class DispatcherQueue : public DispatcherTest {};

TEST_F(DispatcherQueue, ActionsQueuedFromAWorkerAllRunInOneDrainInOrder) {
    std::vector<int> ran;
    std::thread worker([&ran] {
        for (int i = 0; i < 10; ++i) {
            Dispatcher::EnqueueStatic([&ran, i] { ran.push_back(i); });
        }
    });
    // Joining first makes the count exact. The actions run only inside Drain, so the plain vector
    // is touched by the test thread alone.
    worker.join();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(Dispatcher::Drain(), 10u);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(DispatcherQueue, EmptyActionIsIgnoredAndQueuedActionsJoinTheDrain) {
    std::vector<std::string> ran;
    Dispatcher::EnqueueStatic(nullptr);
    Dispatcher::EnqueueNextDrain(nullptr);
    EXPECT_EQ(Dispatcher::PendingCount(), 0u);
    Dispatcher::EnqueueStatic([&ran] {
        ran.push_back("first");
        Dispatcher::EnqueueStatic([&ran] { ran.push_back("queued by first"); });
        Dispatcher::EnqueueNextDrain([&ran] { ran.push_back("next drain"); });
    });
    Dispatcher::EnqueueStatic([&ran] { ran.push_back("second"); });
    // Three, not four: an EnqueueStatic made during the drain joins it at the back, while the
    // EnqueueNextDrain action stays for the following call.
    EXPECT_EQ(Dispatcher::Drain(), 3u);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "queued by first"}));
    EXPECT_EQ(Dispatcher::Drain(), 1u);
    EXPECT_EQ(ran.back(), "next drain");
}

TEST_F(DispatcherQueue, AThrowingActionLeavesTheRestForTheNextDrainInOrder) {
    std::vector<int> ran;
    Dispatcher::EnqueueStatic([&ran] { ran.push_back(1); });
    Dispatcher::EnqueueStatic([] { throw std::runtime_error("boom"); });
    Dispatcher::EnqueueStatic([&ran] { ran.push_back(3); });
    Dispatcher::EnqueueStatic([&ran] { ran.push_back(4); });
    // The throwing action is used up, not retried. 3 and 4 keep their places ahead of the 5 added
    // below, so the next drain returns 3.
    EXPECT_THROW(Dispatcher::Drain(), std::runtime_error);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    Dispatcher::EnqueueStatic([&ran] { ran.push_back(5); });
    EXPECT_EQ(Dispatcher::Drain(), 3u);
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4, 5}));
}

TEST_F(DispatcherQueue, WorkersQueueingDuringADrainAreNeverLost) {
    std::atomic<int> count{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([&count] {
            for (int i = 0; i < 500; ++i) {
                Dispatcher::EnqueueStatic([&count] { ++count; });
            }
        });
    }
    std::size_t ran = 0;
    // The drains overlap with the workers' queueing, and some may find nothing. A lost action
    // would keep the total below 4 * 500 = 2000 and the loop would not end.
    while (ran < 2000) {
        ran += Dispatcher::Drain();
    }
    for (auto& w : workers) {
        w.join();
    }
    // Nothing can be queued after the joins, so an action run twice would show here as a total
    // above 2000.
    ran += Dispatcher::Drain();
    EXPECT_EQ(ran, 2000u);
    EXPECT_EQ(count.load(), 2000);
}

// A frame loop asleep in its event wait is woken for every queued action,
// from any thread, and not after it removed its hook.
TEST_F(DispatcherQueue, TheWakeHookHearsEveryQueuedActionUntilRemoved) {
    std::atomic<int> wakes{0};
    Dispatcher::SetWakeHook([&wakes] { ++wakes; });
    Dispatcher::EnqueueStatic([] {});
    Dispatcher::EnqueueNextDrain([] {});
    Dispatcher::EnqueueStatic(nullptr);
    std::thread worker([] { Dispatcher::EnqueueStatic([] {}); });
    worker.join();
    EXPECT_EQ(wakes.load(), 3) << "an empty action queues nothing and wakes nobody";
    // The hook refers to the local counter, so it must be removed before the test returns.
    Dispatcher::SetWakeHook({});
    Dispatcher::EnqueueStatic([] {});
    EXPECT_EQ(wakes.load(), 3);
    // Removing the hook stops the wake, not the queueing: four actions ran though the hook heard
    // three.
    EXPECT_EQ(Dispatcher::Drain(), 4u);
}

} // namespace
} // namespace Corvane::Core::Tasks::Testing
