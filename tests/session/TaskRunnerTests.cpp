/*
 * Runs steps through GameTasks and checks the count of running steps, where failures are reported
 * and what disposal does. A TaskCompletionSource keeps a step open until the test ends it, and the
 * main thread dispatcher is then drained before the result is read. Steps that are already
 * complete, or that throw at once, are settled when ExecuteAsync returns and need no drain.
 */
#include "core/api/IncorrectSceneException.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/tasks/TaskCompletionSource.h"
#include "core/tasks/TaskExceptions.h"
#include "fakes/RecordingCrashlytics.h"
#include "fakes/RecordingGameErrors.h"
#include "session/tasks/GameTasks.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

using namespace Corvane::Tallyrun::Gameplay;
namespace GamehostMainThreadDispatcher = Corvane::Core::GamehostMainThreadDispatcher;
using Corvane::Core::Tasks::CancellationToken;
using Corvane::Core::Tasks::CompletedTask;
using Corvane::Core::Tasks::Task;
using Corvane::Core::Tasks::TaskCompletionSource;

class GameTaskRunner : public testing::Test {
protected:
    void SetUp() override {
        _counts = _tasks.CountChanged().Subscribe([this](std::int32_t count) { Counts.push_back(count); });
    }
    // Runs what is still queued while the fixture's members exist, so that no continuation is left
    // for a later test.
    void TearDown() override { GamehostMainThreadDispatcher::Drain(); }

    std::vector<std::int32_t> Counts;
    Corvane::Fakes::ScopedRecordingGameErrors Errors;
    Corvane::Fakes::ScopedRecordingCrashlytics Crashlytics;
    // Has to stay below the two recorders, since its initializer takes their shared pointers and
    // members are made in order of declaration.
    GameTasks _tasks{nullptr, {Errors.Shared(), Crashlytics.Shared()}};

private:
    // Declared last so that it goes first: the receiver writes to Counts and must be gone before
    // that vector is.
    Corvane::Base::Subscription _counts;
};

// The step that started last ends first, so the count has to follow the number still running: 1,
// 2, then 1 with the first step left, then 0.
TEST_F(GameTaskRunner, OverlappingStepsCountOneTwoOneZero) {
    TaskCompletionSource<> first;
    TaskCompletionSource<> second;
    _tasks.ExecuteAsync([&](CancellationToken) { return first.GetTask(); }, "ProcessMatch");
    _tasks.ExecuteAsync([&](CancellationToken) { return second.GetTask(); }, "OnAddButtonClicked");
    EXPECT_EQ(_tasks.Count(), 2);
    second.SetResult();
    GamehostMainThreadDispatcher::Drain();
    first.SetResult();
    GamehostMainThreadDispatcher::Drain();
    EXPECT_EQ(Counts, (std::vector<std::int32_t>{1, 2, 1, 0}));
    EXPECT_TRUE(Errors->Reports().empty());
}

TEST_F(GameTaskRunner, ASynchronousStepCountsOneThenZeroBeforeReturning) {
    _tasks.ExecuteAsync([](CancellationToken) { return CompletedTask(); }, "ProcessMatch");
    EXPECT_EQ(Counts, (std::vector<std::int32_t>{1, 0}));
    // A default-made Task counts as a finished step, just like CompletedTask.
    _tasks.ExecuteAsync([](CancellationToken) { return Task<>(); }, "ProcessMatch");
    EXPECT_EQ(Counts, (std::vector<std::int32_t>{1, 0, 1, 0}));
}

// One kind of exception and the places that must hear of it: the recorded game errors, the
// recorded crash messages, both or neither.
struct FailureCase {
    const char* Name;
    std::exception_ptr Error;
    bool ToAnalytics;
    bool ToCrashlytics;
};

class GameTaskRunnerFailure : public GameTaskRunner, public testing::WithParamInterface<FailureCase> {};

// The step throws from its body before it has a task to return. The runner still has to bring the
// count back to 0 and keep the exception from the caller.
TEST_P(GameTaskRunnerFailure, IsReportedByKindAndNeverEscapes) {
    const auto error = GetParam().Error;
    EXPECT_NO_THROW(_tasks.ExecuteAsync(
        [error](CancellationToken) -> Task<> { std::rethrow_exception(error); }, "OnEndGame"));
    EXPECT_EQ(_tasks.Count(), 0);
    const auto reports = Errors->Reports();
    // An ASSERT, because the first report is read below and an empty list would be read out of
    // range.
    ASSERT_EQ(reports.size(), GetParam().ToAnalytics ? 1u : 0u);
    if (GetParam().ToAnalytics) {
        EXPECT_EQ(reports[0].Source, "OnEndGame");
        EXPECT_EQ(reports[0].Object, "GameTasks.OnEndGame");
        EXPECT_EQ(reports[0].Reason, Corvane::Platform::ExceptionReason::invalid_value);
    }
    EXPECT_EQ(Crashlytics.Messages().size(), GetParam().ToCrashlytics ? 1u : 0u);
}

// Cancellation is reported nowhere, a wrong scene only to analytics, and other exceptions to both.
// The last lambda makes Name part of the test's name, so names must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Kinds, GameTaskRunnerFailure,
    testing::Values(FailureCase{"Cancelled",
                                std::make_exception_ptr(Corvane::Core::Tasks::OperationCanceledException()),
                                false, false},
                    FailureCase{"WrongScene",
                                std::make_exception_ptr(Corvane::Tallyrun::IncorrectSceneException(
                                    "Idx is 1, must be 3 (Step())")),
                                true, false},
                    FailureCase{"Other", std::make_exception_ptr(std::runtime_error("broken")), true, true}),
    [](const auto& param) { return std::string(param.param.Name); });

TEST_F(GameTaskRunner, AfterDisposeStepsAreRefusedAndWaitingOnesEndCancelled) {
    TaskCompletionSource<> never;
    CancellationToken seen;
    _tasks.ExecuteAsync(
        [&](CancellationToken ct) -> Task<> {
            seen = ct;
            return never.GetTask();
        },
        "ProcessMatch");
    _tasks.Dispose();
    // A second Dispose has to do no harm.
    _tasks.Dispose();
    EXPECT_TRUE(seen.IsCancellationRequested());
    bool called = false;
    _tasks.ExecuteAsync(
        [&](CancellationToken) {
            called = true;
            return CompletedTask();
        },
        "ProcessMatch");
    EXPECT_FALSE(called);
    // Disposal only requests cancellation. The waiting step is counted until its own task ends,
    // and the refused one was never added.
    EXPECT_EQ(_tasks.Count(), 1);
    never.SetCanceled();
    GamehostMainThreadDispatcher::Drain();
    EXPECT_EQ(_tasks.Count(), 0);
    EXPECT_TRUE(Errors->Reports().empty());
}

TEST(GameTaskRunnerLifetime, AStepThatEndsAfterTheRunnerWentKeepsItsOwnerAlive) {
    TaskCompletionSource<> late;
    auto owner = std::make_shared<int>(7);
    std::weak_ptr<int> watch = owner;
    {
        // The runner goes at the end of this block while its step still waits on late.
        GameTasks tasks;
        tasks.ExecuteAsync([&](CancellationToken) { return late.GetTask(); }, "ProcessMatch", owner);
    }
    owner.reset();
    // The local pointer is gone, so the waiting step holds the last reference. It lets go when the
    // step has ended and the dispatcher was drained.
    EXPECT_FALSE(watch.expired());
    late.SetResult();
    GamehostMainThreadDispatcher::Drain();
    EXPECT_TRUE(watch.expired());
}

TEST(GameTaskRunnerLifetime, QuittingDisposesTheRunner) {
    Corvane::Base::Event<> quitting;
    // The runner listens to the event it is given, so raising it has the same effect as calling
    // Dispose.
    GameTasks tasks(&quitting);
    quitting.Invoke();
    bool called = false;
    tasks.ExecuteAsync(
        [&](CancellationToken) {
            called = true;
            return CompletedTask();
        },
        "ProcessMatch");
    EXPECT_FALSE(called);
}

} // namespace
