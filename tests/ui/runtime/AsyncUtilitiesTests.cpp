/*
 * Steps a simulated host frame by frame to pin down when awaitable delays, callback waits and
 * keyed single operations finish, and with which outcome. The wait tests hand a task to a helper
 * that steps frames until the task completes, so their expectations are frame numbers rather than
 * clock times. The keyed-operation tests hold each operation open on a gate and keep the token it
 * was given, then read cancellation from the tokens and errors from the recorder or the
 * unhandled-task list. Those tests open their gates and drain the dispatcher before they look at
 * the reports, because an operation left suspended has nothing to report yet.
 */
#include "RuntimeTestSupport.h"
#include "core/async/AsyncOperationManager.h"
#include "core/async/GamehostTask.h"
#include "core/runtime/CTime.h"
#include "core/tasks/TaskCompletionSource.h"
#include "core/tasks/TaskExceptions.h"
#include "core/tasks/Yield.h"
#include "fakes/RecordingGameErrors.h"
#include "ui/runtime/AsyncExtensions.h"
#include "ui/runtime/FrameTasks.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Testing {
namespace {

using Core::TimeSpan;
using Core::Tasks::CancellationToken;
using Core::Tasks::CancellationTokenSource;
using Core::Tasks::Task;
using Core::Tasks::TaskCompletionSource;
namespace Operations = Utils::AsyncOperationManager;
namespace GamehostTask = Utils::GamehostTask;

// Frames of 0.3 s: the waits below are checked against that step.
constexpr float Frame = 0.3f;

// Adds frame counting to the stepped host; the keyed-operation fixture below builds on it too.
class Waits : public RuntimeTest {
protected:
    // The frame (1 for the first one stepped) in which `task` completed, or 0
    // when it has not within `frames`.
    int CompletedInFrame(const Task<>& task, int frames, float seconds = Frame) {
        // Each pass steps first and looks second, so a task that is already complete on entry
        // still answers 1, never 0. Stepping stops at the completing frame. A result of 0 means
        // that all `frames` steps were spent, and later checks in the same test start from that
        // point.
        for (int frame = 1; frame <= frames; ++frame) {
            Frames(1, seconds);
            if (task.IsCompleted()) {
                return frame;
            }
        }
        return 0;
    }
};

// The step does not divide the delay evenly, which shows that a wait overshoots to the next frame
// instead of ending early.
TEST_F(Waits, DelaysEndInTheFirstFrameAtOrPastTheirEnd) {
    const Task<> second = GamehostTask::Delay(1.0);
    EXPECT_EQ(CompletedInFrame(second, 10), 4) << "0.9 s after three frames, 1.2 s after four";
    EXPECT_TRUE(second.IsCompletedSuccessfully());

    const Task<> frames = GamehostTask::DelayFrames(2);
    EXPECT_EQ(CompletedInFrame(frames, 10), 2);

    // Ten frames at scale 0 must add nothing to the wait. Once the scale is back at 1 the full 0.5
    // s is still owed: 0.3 s after one frame, 0.6 s after two, hence frame 2.
    host.SetTimeScale(0);
    const Task<> stalled = GamehostTask::Delay(0.5);
    EXPECT_EQ(CompletedInFrame(stalled, 10), 0) << "game time stands still at time scale 0";
    host.SetTimeScale(1);
    EXPECT_EQ(CompletedInFrame(stalled, 10), 2);
}

// A negative amount does not throw at the call: the error is carried by the returned task, where
// FaultOf reads it. A zero amount is settled before the token is looked at, so even a token
// cancelled beforehand yields success and not cancellation.
TEST_F(Waits, NegativeAmountsFaultAndZeroCompletesAtOnceWhateverTheToken) {
    EXPECT_EQ(FaultOf(GamehostTask::Delay(-1)), "seconds: Value should be non-negative");
    EXPECT_EQ(FaultOf(GamehostTask::DelayFrames(-1)), "frames: Value should be non-negative");

    CancellationTokenSource cancelled;
    cancelled.Cancel();
    EXPECT_TRUE(GamehostTask::Delay(0, cancelled.Token()).IsCompletedSuccessfully());
    EXPECT_TRUE(GamehostTask::DelayFrames(0, cancelled.Token()).IsCompletedSuccessfully());
}

// Five seconds need 17 frames of 0.3 s and the other wait needs five, so neither can run out
// within the two frames stepped here. The first frame puts both in mid-wait and the cancel falls
// between frames. The second frame is the one that lets them notice it.
TEST_F(Waits, ACancelledTokenEndsAWaitAsCancelled) {
    CancellationTokenSource source;
    const Task<> seconds = GamehostTask::Delay(5, source.Token());
    const Task<> frames = GamehostTask::DelayFrames(5, source.Token());
    Frames(1, Frame);
    source.Cancel();
    Frames(1, Frame);
    EXPECT_TRUE(seconds.IsCanceled());
    EXPECT_TRUE(frames.IsCanceled()) << "noticed after the next frame's yield";
}

TEST_F(Waits, AContinuationCompletesWhenCalledBackOrAtItsTimeout) {
    const Task<> atOnce = Operations::AwaitContinuation([](std::function<void()> complete) { complete(); });
    EXPECT_TRUE(atOnce.IsCompletedSuccessfully()) << "no frame needed";

    // The callback is kept outside the wait so that the test decides when it fires. Twenty frames
    // of 1 s pass first, to show that no hidden limit applies when no timeout is given.
    std::function<void()> later;
    const Task<> calledLater = Operations::AwaitContinuation(
        [&later](std::function<void()> complete) { later = std::move(complete); });
    Frames(20, 1.0f);
    EXPECT_FALSE(calledLater.IsCompleted()) << "no timeout: it waits as long as it takes";
    later();
    // An answer of 1 allows the completion to arrive either during the callback or in the frame
    // after it, since the helper steps before it looks.
    EXPECT_EQ(CompletedInFrame(calledLater, 2), 1);

    Fakes::ScopedRecordingGameErrors errors;
    host.SetTimeScale(0); // the timeout is real time
    // The callback is dropped unused, so the timeout alone can end this wait. It ends as a success
    // with nothing reported or logged, which means a caller cannot tell from the task's status
    // whether the callback came or the time ran out.
    const Task<> timedOut =
        Operations::AwaitContinuation([](std::function<void()>) {}, TimeSpan::FromSeconds(1));
    EXPECT_EQ(CompletedInFrame(timedOut, 10, 0.25f), 4) << "one second of 0.25 s real-time frames";
    EXPECT_TRUE(timedOut.IsCompletedSuccessfully());
    EXPECT_TRUE(errors->Reports().empty());
    EXPECT_TRUE(errorLines.empty());
}

// Runs keyed operations whose end the test controls. Starting one records its token at once, so
// the size of `tokens` counts the operations that really began and a refused one leaves no trace
// there.
class SingleOperations : public Waits {
protected:
    // An operation that waits for `gate` and records its token.
    Operations::AsyncOperation Gated(TaskCompletionSource<> gate) {
        // The lambda is a coroutine, and its captures live in the closure, not in the coroutine's
        // frame. After the await the body touches just `token`, a parameter copied into that
        // frame, so it does not depend on the closure still existing when the gate opens. Keep
        // captured values out of the code below the await.
        return [this, gate](CancellationToken token) -> Task<> {
            tokens.push_back(token);
            co_await gate.GetTask();
            // Cancelling a token does not wake the body. The cancellation takes effect here, after
            // the gate has opened, so a test must set the gate of a cancelled operation as well if
            // it is to end.
            token.ThrowIfCancellationRequested();
        };
    }

    Fakes::ScopedRecordingGameErrors errors;
    // In order of starting, so index 0 is the operation that began first.
    std::vector<CancellationToken> tokens;
};

// Both operations share one id, and starting the second cancels the token of the first while the
// first is still suspended. Being replaced counts as a normal end: it reaches neither the error
// reports nor the unhandled handler.
TEST_F(SingleOperations, ANewOperationCancelsThePreviousOneSilently) {
    TaskCompletionSource<> first, second;
    Operations::ExecuteSingle(Gated(first), "start_conditions", Operations::Mode::CancelPrevious);
    Operations::ExecuteSingle(Gated(second), "start_conditions", Operations::Mode::CancelPrevious);
    // Stops the test here if an operation did not start, because the next lines index both
    // entries.
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_TRUE(tokens[0].IsCancellationRequested());
    EXPECT_FALSE(tokens[1].IsCancellationRequested());

    first.SetResult(); // the first sees its token cancelled and ends cancelled
    second.SetResult();
    DrainAll();
    EXPECT_TRUE(errors->Reports().empty());
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(SingleOperations, AnOrdinaryErrorIsReportedOnceAsAHandledException) {
    Operations::ExecuteSingle(
        [](CancellationToken) -> Task<> {
            // Yielding first moves the throw past the return of ExecuteSingle, so the error has to
            // be caught in the resumed part of the operation and not in the caller's stack.
            co_await Core::Tasks::Yield();
            throw std::runtime_error("stage pattern missing");
        },
        "start_conditions");
    DrainAll();
    const auto reports = errors->Reports();
    ASSERT_EQ(reports.size(), 1u);
    // The id appears twice in a report: appended to the manager's name in the source, and alone as
    // the object.
    EXPECT_EQ(reports[0].Source, "AsyncOperationManager.start_conditions");
    EXPECT_EQ(reports[0].Reason, Platform::ExceptionReason::invalid_value);
    EXPECT_EQ(reports[0].Object, "start_conditions");
    EXPECT_EQ(reports[0].Message, "stage pattern missing");
    EXPECT_TRUE(unhandled.empty());
}

// In this mode the newcomer loses: its body never starts, so no second token is recorded, and the
// running operation keeps an uncancelled token.
TEST_F(SingleOperations, CancelNewIsRefusedOnlyWhileTheIdRuns) {
    TaskCompletionSource<> running;
    Operations::ExecuteSingle(Gated(running), "cancel_new", Operations::Mode::CancelNew);
    Operations::ExecuteSingle(Gated(running), "cancel_new", Operations::Mode::CancelNew);
    EXPECT_EQ(tokens.size(), 1u) << "refused while the first runs";
    EXPECT_FALSE(tokens[0].IsCancellationRequested());

    // The id is released by the operation's end, so the gate is set and the queue drained before
    // the id is tried again.
    running.SetResult();
    DrainAll();
    // A new gate is needed because the first one is already set, and an operation waiting on it
    // would not be held open.
    TaskCompletionSource<> next;
    Operations::ExecuteSingle(Gated(next), "cancel_new", Operations::Mode::CancelNew);
    EXPECT_EQ(tokens.size(), 2u) << "accepted once the first has ended";
    next.SetResult();
    DrainAll();
}

// The result tells whether an operation was registered under the id. The second cancel answers
// false although the body is still suspended on its gate, so the id is given up at the cancel and
// not when the operation ends.
TEST_F(SingleOperations, CancelOperationCancelsTheRunningOneAndFreesItsId) {
    EXPECT_FALSE(Operations::CancelOperation("nothing_runs"));
    TaskCompletionSource<> gate;
    Operations::ExecuteSingle(Gated(gate), "to_cancel");
    EXPECT_TRUE(Operations::CancelOperation("to_cancel"));
    EXPECT_TRUE(tokens[0].IsCancellationRequested());
    EXPECT_FALSE(Operations::CancelOperation("to_cancel"));

    TaskCompletionSource<> after;
    // CancelNew is the mode that would refuse if the id were still taken, which makes it the one
    // that can prove the id is free. The cancelled operation is still waiting on `gate` at this
    // point.
    Operations::ExecuteSingle(Gated(after), "to_cancel", Operations::Mode::CancelNew);
    EXPECT_EQ(tokens.size(), 2u) << "no entry is left behind to refuse it";
    gate.SetResult();
    after.SetResult();
    DrainAll();
    EXPECT_TRUE(errors->Reports().empty());
}

// ExecuteSingle never throws bad arguments at its caller; they surface through the handler, in
// call order. CancelOperation differs and throws directly, as the end of the test shows.
TEST_F(SingleOperations, MissingArgumentsGoToTheUnhandledHandlerNotToTheCaller) {
    bool ran = false;
    const Operations::AsyncOperation operation = [&ran](CancellationToken) {
        ran = true;
        return Core::Tasks::CompletedTask();
    };
    EXPECT_NO_THROW(Operations::ExecuteSingle(operation, ""));
    EXPECT_NO_THROW(Operations::ExecuteSingle(nullptr, "no_operation"));
    DrainAll();
    ASSERT_EQ(unhandled.size(), 2u);
    EXPECT_EQ(ArgumentError(unhandled[0]), "operationId: Value cannot be null.");
    EXPECT_EQ(ArgumentError(unhandled[1]), "asyncOperation: Value cannot be null.");
    EXPECT_FALSE(ran);
    EXPECT_TRUE(errors->Reports().empty());

    // Caught by hand because the parameter name is checked too, not just the exception type.
    try {
        Operations::CancelOperation("");
        ADD_FAILURE() << "an empty id was accepted";
    } catch (const Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "operationId");
    }
}

// The clock is pinned first so that the date lies exactly two seconds ahead. Ten frames of 0.5 s
// add five seconds of game time, more than the wait, and still trigger nothing. Advancing by two
// seconds lands exactly on the date, which is enough for one call, and the further frames do not
// repeat it.
TEST_F(SingleOperations, WaitUntilSingleActsOnceTheSharedClockIsPastTheDate) {
    Core::CTime::SetUtcNow(Core::DateTime(2026, 3, 7, 12, 0, 0, Core::DateTimeKind::Utc));
    int calls = 0;
    Operations::WaitUntilSingle("wait_until", Core::CTime::Now().AddSeconds(2), [&calls] { ++calls; });
    Frames(10, 0.5f);
    EXPECT_EQ(calls, 0) << "game time alone does not move the shared clock";
    Core::CTime::Advance(TimeSpan::FromSeconds(2));
    Frames(3, 0.5f);
    EXPECT_EQ(calls, 1);
    // The clock is shared by the whole process and the fixture's TearDown does not restore it, so
    // a pinned time would carry over into later tests.
    Core::CTime::UseSystemClock();
}

// The tasks here are settled or deliberately left pending, so no host or frames are needed. A
// pending task passes like a completed one: the check looks at the present state and does not
// wait.
TEST(AsyncExtensions, ThrowIfErrorRethrowsOnlyAFailure) {
    using Utils::AsyncExtensions::ThrowIfError;
    EXPECT_NO_THROW(ThrowIfError(Core::Tasks::CompletedTask()));
    EXPECT_NO_THROW(ThrowIfError(Task<>::FromCanceled()));
    EXPECT_NO_THROW(ThrowIfError(TaskCompletionSource<>().GetTask()));
    EXPECT_THROW(
        ThrowIfError(Task<>::FromException(std::make_exception_ptr(std::runtime_error("match failed")))),
        std::runtime_error);
    // The handling continuation absorbs the failure, and whoever awaits its result sees a success.
    const Task<> handled = Utils::AsyncExtensions::ContinueWithExceptionHandling(
        Task<>::FromException(std::make_exception_ptr(std::runtime_error("match failed"))));
    EXPECT_TRUE(handled.IsCompletedSuccessfully());
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
