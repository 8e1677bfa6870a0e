/*
 * Exercises the request queue without a network or real time: a scripted transport supplies the
 * statuses, and the tests move the clock by ticking the queue themselves. A test first calls Make,
 * then submits models whose callbacks write into a table of outcomes keyed by request name. Each
 * Frame answers the running attempts, advances the clock and ticks, so results appear in the table
 * with the time they arrived. An attempt without a scripted answer stays open, which is how the
 * time limits are tested. The download buffer and the Retry-After parser are tested on their own,
 * without the queue.
 */
#include "ScriptedWebRequest.h"
#include "core/log/EngineConsole.h"
#include "core/runtime/DateTime.h"
#include "core/runtime/Runtime.h"
#include "engine/Gamehost.h"
#include "engine/web/WebRequest.h"
#include "net/CNetwork.h"
#include "net/HttpHeaders.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Corvane::Net::Testing {
namespace {

// A body is taken once, so a large download is never held twice; after
// that the handler answers as a disposed one.
TEST(DownloadBody, TakingTheBodyLeavesNoCopyBehind) {
    // The two chunks of 1000 bytes add up to 2000. Reading with data() leaves the body in place,
    // while TakeData hands it over and disposes the handler, so a second take gets an empty body
    // and not an error.
    Engine::DownloadHandlerBuffer handler;
    const std::vector<std::uint8_t> chunk(1000, 7);
    ASSERT_TRUE(handler.ReceiveData(chunk));
    ASSERT_TRUE(handler.ReceiveData(chunk));
    handler.Complete(true);
    EXPECT_EQ(handler.data().size(), 2000u);
    EXPECT_EQ(handler.TakeData().size(), 2000u);
    EXPECT_TRUE(handler.isDisposed());
    EXPECT_TRUE(handler.data().empty());
    EXPECT_TRUE(handler.TakeData().empty());
}

// The queue over a scripted transport, on a clock the test drives.
class QueueTest : public ::testing::Test {
protected:
    // What one request reported. The counter reveals a callback that comes twice, and a time of -1
    // means that none has come.
    struct Outcome {
        std::optional<CNetworkRequestSucceedResult> success;
        std::optional<CNetworkRequestFailedResult> failure;
        int callbacks = 0;
        float at = -1;
    };

    // Builds a new queue and sets the clock back to 0. Scripts, past attempts and outcomes are
    // kept, so a test that calls it twice uses new names or clears the outcomes.
    void Make(std::uint8_t limit = 7, std::vector<float> backoff = {0.5f, 1, 2, 4, 8}) {
        CNetworkOptions options;
        options.TransportFactory = transport.Factory();
        // Asked through the fixture each time, so a test can change reachability after the queue
        // is made.
        options.HasInternet = [this] { return reachable; };
        options.RetryBackoffSeconds = std::move(backoff);
        // The tests call Tick themselves, so no driver is wanted that would add time of its own.
        options.CreateDriver = false;
        // Copied here, so a test has to set the stall limit before it calls Make.
        options.StallSeconds = stallSeconds;
        net = std::make_unique<CNetwork>(limit, options);
        now = 0;
    }

    // Test names double as paths, and spaces are replaced because the queue refuses some URLs that
    // contain them: "500 six times" becomes "500-six-times".
    static std::string U(std::string name) {
        std::replace(name.begin(), name.end(), ' ', '-');
        return "https://services.test/" + name;
    }

    // Builds a model whose two callbacks file the result under the request's name. A budget of 0
    // means none of its own, so the queue's deadline applies. The callbacks keep a pointer to the
    // fixture and a copy of the name.
    std::shared_ptr<CNetworkRequestModel>
    Model(const std::string& name, std::int32_t priority = 0, float budget = 0,
          std::optional<RequestHeaders> headers = std::nullopt, bool internetCheck = true,
          std::optional<std::vector<std::uint8_t>> data = std::nullopt, bool disposeAfterSuccess = true) {
        return std::make_shared<CNetworkRequestModel>(
            U(name), CNetworkDownloadHandlerProviders::BufferHandlerProvider(), priority, std::move(headers),
            std::move(data), budget,
            [this, name](const CNetworkRequestSucceedResult& r) {
                Outcome& o = outcomes[name];
                o.success = r;
                ++o.callbacks;
                // Reads the test's clock, which Frame has already advanced by the time the queue
                // calls back from Tick.
                o.at = now;
                finished.push_back(name);
            },
            [this, name](const CNetworkRequestFailedResult& f) {
                Outcome& o = outcomes[name];
                o.failure = f;
                ++o.callbacks;
                o.at = now;
                finished.push_back(name);
            },
            internetCheck, disposeAfterSuccess);
    }

    // A request goes out at the queue's next Tick: these queue one and pump
    // at once with no time passing, as the frame that asked it would.
    std::uint64_t GetAndPump(std::shared_ptr<const CNetworkRequestModel> model) {
        const std::uint64_t id = net->Get(std::move(model));
        net->Tick(0);
        return id;
    }
    std::uint64_t PostAndPump(std::shared_ptr<const CNetworkRequestModel> model) {
        const std::uint64_t id = net->Post(std::move(model));
        net->Tick(0);
        return id;
    }

    // The order matters. Attempts are answered first and the clock moves before Tick, so a reply
    // to a request sent at 0 is reported at 0.25 and not at 0.
    void Frame(float delta = 0.25f) {
        transport.AnswerRunning();
        now += delta;
        net->Tick(delta);
    }
    void Frames(int count, float delta = 0.25f) {
        for (int i = 0; i < count; ++i) {
            Frame(delta);
        }
    }
    // The limit ends the loop when a request never finishes, so such a failure shows in the checks
    // that follow and the test does not hang.
    void FramesUntilFinished(const std::string& name, int limit = 200, float delta = 0.25f) {
        for (int i = 0; i < limit && outcomes[name].callbacks == 0; ++i) {
            Frame(delta);
        }
    }

    // Declared before the queue, so it is still there while the queue is being destroyed.
    ScriptedTransport transport;
    bool reachable = true;
    std::optional<float> stallSeconds;
    std::unique_ptr<CNetwork> net;
    std::map<std::string, Outcome> outcomes;
    std::vector<std::string> finished;
    float now = 0;
};

// Get and Post draw their ids from one counter. The refused empty URL returns 0 and uses up no
// number, so the next request gets 3.
TEST_F(QueueTest, IdsCountAcceptedRequestsAndARefusalGetsZero) {
    Make();
    EXPECT_EQ(GetAndPump(Model("a")), 1u);
    EXPECT_EQ(PostAndPump(Model("b")), 2u);
    auto refused =
        std::make_shared<CNetworkRequestModel>("", CNetworkDownloadHandlerProviders::BufferHandlerProvider());
    EXPECT_EQ(GetAndPump(refused), 0u);
    EXPECT_EQ(GetAndPump(Model("c")), 3u);
    EXPECT_EQ(transport.attempts()[1]->type, CNetworkRequestType::Post);
}

// Quitting belongs to the runtime: it stops that runtime's queue for good,
// and a runtime made after it starts with a working one.
TEST_F(QueueTest, QuittingStopsTheQueueAndALaterRuntimesQueueRuns) {
    {
        // Quitting is recorded on this runtime, so the block limits it: once the runtime is gone,
        // IsQuit answers false again.
        const Core::InstalledRuntime quitting;
        // With a single place the second request has to wait, which leaves something for the quit
        // to hold back.
        Make(1);
        EXPECT_EQ(GetAndPump(Model("running")), 1u);
        EXPECT_EQ(GetAndPump(Model("waiting")), 2u);
        CNetwork::SetQuit();
        EXPECT_TRUE(CNetwork::IsQuit());
        // A request after quitting is refused with id 0, and its failure callback has already run
        // when the call returns.
        EXPECT_EQ(GetAndPump(Model("after quit")), 0u);
        ASSERT_TRUE(outcomes["after quit"].failure);
        EXPECT_EQ(outcomes["after quit"].failure->Reason, CNetworkRequestFailedReason::Undefined);
        Frames(8);
        // The one waiting for a free place never starts.
        EXPECT_EQ(transport.AttemptsOf(U("waiting")), 0u);
        // The queue is dropped while the runtime it belongs to is still installed.
        net.reset();
    }
    EXPECT_FALSE(CNetwork::IsQuit());
    Make();
    transport.Script(U("next run"), {200});
    // The new queue counts from 1 again.
    EXPECT_EQ(GetAndPump(Model("next run")), 1u);
    FramesUntilFinished("next run");
    EXPECT_TRUE(outcomes["next run"].success);
}

// One place keeps five requests waiting. The one with priority 1 goes first, then those with
// priority 0 from last to first, C, B, A, and then the one with -1.
TEST_F(QueueTest, AtTheLimitHigherPriorityFirstThenTheLatestOfEquals) {
    Make(1);
    transport.Script(U("running"), {200});
    for (const char* name : {"A", "B", "C", "low", "high"}) {
        transport.Script(U(name), {200});
    }
    GetAndPump(Model("running"));
    GetAndPump(Model("A"));
    GetAndPump(Model("B"));
    GetAndPump(Model("C"));
    GetAndPump(Model("low", -1));
    GetAndPump(Model("high", 1));
    EXPECT_EQ(net->RequestsInProcessNow(), 1);
    EXPECT_EQ(net->WaitingCount(), 5u);
    // Each request needs a frame to be answered before the next takes its place, so twelve frames
    // are ample for six.
    Frames(12);
    EXPECT_EQ(transport.SentOrder(),
              (std::vector<std::string>{U("running"), U("high"), U("C"), U("B"), U("A"), U("low")}));
    EXPECT_EQ(finished, (std::vector<std::string>{"running", "high", "C", "B", "A", "low"}));
}

TEST_F(QueueTest, RetriesAndFinalReasonsByStatus) {
    // Marks a row that ends in success. It must differ from the statuses in the table and from -1,
    // which the queue reports when there is no response code.
    const std::int64_t none = -2;
    // A status of 0 is a connection error. It, 408, 429 and the 5xx statuses listed are retried up
    // to five times, so a request makes at most six attempts. The other statuses end it at the
    // first one.
    const struct {
        const char* name;
        std::vector<std::int64_t> statuses;
        std::int32_t retriesDone; // for a success
        CNetworkRequestFailedReason reason;
        std::int64_t code; // none: a success
        std::size_t attempts;
    } cases[] = {
        {"500 five times then 200", {500, 500, 500, 500, 500, 200}, 5, {}, none, 6},
        {"500 six times",
         {500, 500, 500, 500, 500, 500},
         0,
         CNetworkRequestFailedReason::MaxRetryAttemptsAchieved,
         500,
         6},
        {"connection error is retried", {0, 0, 200}, 2, {}, none, 3},
        {"408 is retried", {408, 200}, 1, {}, none, 2},
        {"429 is retried", {429, 429, 200}, 2, {}, none, 3},
        {"503 is retried", {503, 200}, 1, {}, none, 2},
        {"400 is final", {400}, 0, CNetworkRequestFailedReason::ResponseCode, 400, 1},
        {"401 is final", {401}, 0, CNetworkRequestFailedReason::ResponseCode, 401, 1},
        {"404 is final", {404}, 0, CNetworkRequestFailedReason::ResponseCode, 404, 1},
        {"406 is final", {406}, 0, CNetworkRequestFailedReason::ResponseCode, 406, 1},
        {"422 is final", {422}, 0, CNetworkRequestFailedReason::ResponseCode, 422, 1},
        {"499 is final", {499}, 0, CNetworkRequestFailedReason::ResponseCode, 499, 1},
        {"a refused redirect is final", {302}, 0, CNetworkRequestFailedReason::ResponseCode, 302, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new queue for each row, so no back-off is carried over. The transport is shared, but
        // each row has its own URL and its attempts are counted by that.
        Make();
        outcomes.clear();
        transport.Script(U(c.name), c.statuses);
        GetAndPump(Model(c.name));
        // Five failures cost 0.5 + 1 + 2 + 4 + 8 = 15.5 s of back-off. The helper's 200 frames
        // cover 50 s.
        FramesUntilFinished(c.name);
        // Twenty more seconds, longer than the longest back-off of 8 s, so a retry after the end
        // or a second callback would show.
        Frames(80);
        const Outcome& o = outcomes[c.name];
        EXPECT_EQ(o.callbacks, 1);
        EXPECT_EQ(transport.AttemptsOf(U(c.name)), c.attempts);
        if (c.code == none) {
            // The optional is read below, so a missing result has to stop the test here.
            ASSERT_TRUE(o.success);
            EXPECT_EQ(o.success->RetriesDone, c.retriesDone);
            EXPECT_EQ(o.success->ResponseCode, 200);
        } else {
            ASSERT_TRUE(o.failure);
            EXPECT_EQ(o.failure->Reason, c.reason);
            EXPECT_EQ(o.failure->ResponseCode, c.code);
            EXPECT_EQ(o.failure->Url, U(c.name));
        }
    }
}

// The failure arrives at 0.25 s. At 0.5 s only half of the back-off has passed, and at 0.75 s the
// second attempt goes out.
TEST_F(QueueTest, ARetryWaitsItsBackOffAndZerosRetryAtOnce) {
    Make();
    transport.Script(U("r"), {500, 200});
    GetAndPump(Model("r"));
    Frame(); // the first attempt fails: 0.5 s back-off
    Frame();
    EXPECT_EQ(transport.AttemptsOf(U("r")), 1u);
    Frame();
    EXPECT_EQ(transport.AttemptsOf(U("r")), 2u);

    // With back-offs of zero a failed attempt is replaced in the same tick, so six failures take
    // six frames of 0.25 s, which is 1.5 s.
    Make(7, {0, 0, 0, 0, 0});
    transport.Script(U("now"), {500, 500, 500, 500, 500, 500});
    GetAndPump(Model("now"));
    Frames(6);
    ASSERT_TRUE(outcomes["now"].failure);
    EXPECT_EQ(outcomes["now"].failure->Reason, CNetworkRequestFailedReason::MaxRetryAttemptsAchieved);
    EXPECT_FLOAT_EQ(outcomes["now"].at, 1.5f) << "one attempt a frame";
}

// A window loop sleeps while nothing changes, but back-offs and budgets
// count the frames' time: while a request waits, the queue asks for frames.
TEST_F(QueueTest, WhileARequestWaitsTheQueueAsksForFrames) {
    Engine::Gamehost host;
    host.StepFrames(2, 0.25f);
    // An idle host has no next frame planned. Without this starting point the later checks would
    // prove nothing about the queue.
    ASSERT_EQ(host.SecondsUntilNextFrame(), std::nullopt);
    Make();
    transport.Script(U("r"), {500, 200});
    GetAndPump(Model("r"));
    // The clock bound keeps a request that never finishes from looping for ever.
    while (outcomes["r"].callbacks == 0 && now < 5) {
        host.Step(0.25f);
        Frame();
        // Zero seconds asks for a frame at once. The request must last through the back-off too,
        // when no attempt is running, or a sleeping loop would never bring the retry.
        EXPECT_EQ(host.SecondsUntilNextFrame(),
                  outcomes["r"].callbacks == 0 ? std::optional(0.0) : std::nullopt)
            << "at " << now;
    }
    ASSERT_TRUE(outcomes["r"].success) << "through its back-off";
    host.Step(0.25f);
    Frame();
    EXPECT_EQ(host.SecondsUntilNextFrame(), std::nullopt) << "nothing waits any more";
}

// The 10 s count from the first attempt through failures and back-offs and do not start again with
// a retry. At 10.0 s the budget is just used up, and the next half-second frame, at 10.5 s, ends
// the request.
TEST_F(QueueTest, TheBudgetSpansEveryAttempt) {
    Make();
    transport.Script(U("slow"), {500, 500}); // the third attempt never answers
    GetAndPump(Model("slow", 0, 10));
    FramesUntilFinished("slow", 100, 0.5f);
    const Outcome& o = outcomes["slow"];
    ASSERT_TRUE(o.failure);
    EXPECT_EQ(o.failure->Reason, CNetworkRequestFailedReason::TimeOut);
    // A time-out has no status of its own. The 500s of the earlier attempts are not reported.
    EXPECT_EQ(o.failure->ResponseCode, -1);
    EXPECT_FLOAT_EQ(o.at, 10.5f);
    ASSERT_EQ(transport.AttemptsOf(U("slow")), 3u);
    // The running attempt is aborted and disposed, and its place is given back.
    EXPECT_TRUE(transport.attempts()[2]->aborted);
    EXPECT_TRUE(transport.attempts()[2]->disposed);
    EXPECT_EQ(net->RequestsInProcessNow(), 0);
}

// Four frames of 0.25 s use up the budget of 1 s exactly, with no rounding since these values are
// exact in binary. Only the fifth frame, which goes below zero, is a time-out.
TEST_F(QueueTest, ExactlyNothingLeftIsNotYetOut) {
    Make();
    GetAndPump(Model("edge", 0, 1));
    Frames(4);
    EXPECT_EQ(outcomes["edge"].callbacks, 0);
    Frame();
    ASSERT_TRUE(outcomes["edge"].failure);
    EXPECT_EQ(outcomes["edge"].failure->Reason, CNetworkRequestFailedReason::TimeOut);
}

// Time counts against a budget once the first attempt has started, including the wait for a place
// between attempts. Before the first attempt it does not count.
TEST_F(QueueTest, AWaitingRetryTimesOutButANeverStartedRequestSpendsNothing) {
    Make(1);
    transport.Script(U("retry"), {500});
    GetAndPump(Model("retry", 0, 1));
    // Takes the only place as soon as the first request fails at 0.25 s and keeps it, as it has no
    // scripted answer yet. The retry is due at 0.75 s but finds no place and runs out of budget at
    // 1.25 s.
    GetAndPump(Model("holder"));
    // The lower priority keeps this one behind the others, so it is still unstarted when the
    // budget of the first runs out.
    GetAndPump(Model("fresh", -1, 1));
    FramesUntilFinished("retry");
    ASSERT_TRUE(outcomes["retry"].failure);
    EXPECT_EQ(outcomes["retry"].failure->Reason, CNetworkRequestFailedReason::TimeOut);
    EXPECT_FLOAT_EQ(outcomes["retry"].at, 1.25f);
    EXPECT_EQ(transport.AttemptsOf(U("retry")), 1u) << "timed out while waiting for the slot";
    Frames(12);
    EXPECT_EQ(outcomes["fresh"].callbacks, 0);
    // Answering the holder only now frees the place, and the request that waited is then sent with
    // its full second.
    transport.Script(U("holder"), {200});
    transport.Script(U("fresh"), {200});
    Frames(3);
    ASSERT_TRUE(outcomes["fresh"].success) << "three seconds of waiting did not touch its budget";
}

// An abort frees the place and fills it within the same call, and the caller who aborted gets
// neither success nor failure.
TEST_F(QueueTest, AbortStartsTheWaitingHeadAtOnceWithoutACallback) {
    Make(1);
    const std::uint64_t running = GetAndPump(Model("running"));
    GetAndPump(Model("next"));
    ASSERT_EQ(transport.SentOrder().size(), 1u);
    net->Abort(running);
    // There was no Tick since the abort, so the second request was sent by Abort itself.
    EXPECT_EQ(transport.SentOrder(), (std::vector<std::string>{U("running"), U("next")}));
    EXPECT_TRUE(transport.attempts()[0]->aborted);
    EXPECT_EQ(net->RequestsInProcessNow(), 1);
    // An answer is ready for the aborted request too, so a missing callback shows that the queue
    // has let go of it.
    transport.Script(U("running"), {200});
    transport.Script(U("next"), {200});
    Frames(3);
    EXPECT_EQ(outcomes["running"].callbacks, 0);
    EXPECT_TRUE(outcomes["next"].success);

    const std::uint64_t waiting = GetAndPump(Model("waiting"));
    net->Abort(waiting);
    // An id that was never given out is ignored.
    net->Abort(12345);
    Frames(3);
    EXPECT_EQ(outcomes["waiting"].callbacks, 0);
}

// The transport takes whole seconds. Rounding 2.1 up to 3 keeps it from ending an attempt before
// the queue's own budget does, and 10 stays 10.
TEST_F(QueueTest, TheTransportTimeOutIsTheBudgetRoundedUp) {
    Make();
    GetAndPump(Model("a", 0, 2.1f));
    GetAndPump(Model("b", 0, 0));
    GetAndPump(Model("c", 0, 10));
    // The limit of seven lets all three go out at once, so the attempts are in the order of
    // submission.
    EXPECT_EQ(transport.attempts()[0]->timeout, 3);
    EXPECT_EQ(transport.attempts()[1]->timeout, 60) << "the queue's deadline";
    EXPECT_EQ(transport.attempts()[2]->timeout, 10);
}

// A server that never finishes cannot hold a request without a budget past
// the queue's deadline, however many attempts it takes.
TEST_F(QueueTest, WithoutABudgetTheQueuesDeadlineEndsTheRequest) {
    Make();
    transport.Script(U("hangs"), {500, 0}); // the third attempt never answers
    GetAndPump(Model("hangs"));
    FramesUntilFinished("hangs", 400, 0.5f);
    const Outcome& o = outcomes["hangs"];
    ASSERT_TRUE(o.failure);
    EXPECT_EQ(o.failure->Reason, CNetworkRequestFailedReason::TimeOut);
    // The deadline of 60 s follows the same rule as a budget: 60.0 s is still allowed, and the
    // next half-second frame ends the request.
    EXPECT_FLOAT_EQ(o.at, 60.5f);
    EXPECT_EQ(transport.AttemptsOf(U("hangs")), 3u);
    EXPECT_TRUE(transport.attempts()[2]->aborted);
}

// A stall limit on the frames' time, so a held reply costs no wall clock:
// quiet attempts end after it and are retried; a trickle of bytes keeps an
// attempt alive past it.
TEST_F(QueueTest, AnAttemptQuietForTheStallLimitOfFrameTimeIsAbortedAndRetried) {
    // Has to be set before Make, which copies it into the queue's options.
    stallSeconds = 2;
    // The single back-off of 0 serves for every retry, so the time measured below is made up of
    // quiet attempts alone. The number of attempts is still six.
    Make(7, {0});
    // A budget of 100 s is out of reach in this test, so only the stall limit can end an attempt.
    GetAndPump(Model("trickle", 0, 100));
    const std::shared_ptr<ScriptedAttempt> trickle = transport.attempts()[0];
    // Twenty seconds, ten times the stall limit, with one more byte in each frame. Every byte
    // starts the quiet time again.
    for (int i = 0; i < 40; ++i) {
        ++trickle->received;
        Frame(0.5f);
    }
    EXPECT_EQ(transport.AttemptsOf(U("trickle")), 1u);
    EXPECT_EQ(outcomes["trickle"].callbacks, 0);
    EXPECT_FALSE(trickle->aborted);

    GetAndPump(Model("quiet", 0, 100));
    // The clock already stands at 20 s here, so the second request is measured from its own start.
    const float start = now;
    FramesUntilFinished("quiet");
    const Outcome& o = outcomes["quiet"];
    ASSERT_TRUE(o.failure);
    EXPECT_EQ(o.failure->Reason, CNetworkRequestFailedReason::MaxRetryAttemptsAchieved);
    EXPECT_FLOAT_EQ(o.at - start, 12.0f) << "six attempts of two quiet seconds";
    EXPECT_EQ(transport.AttemptsOf(U("quiet")), 6u);
    // Attempt 0 is the first request's, so this is the first attempt of the quiet one.
    EXPECT_TRUE(transport.attempts()[1]->aborted);
    // Its byte count stood still during the twelve seconds above, so having been lively before
    // does not protect it.
    EXPECT_TRUE(trickle->aborted) << "quiet since its last byte";
}

// The parser gets the present time as an argument, so the dates can be fixed. A date 90 s ahead
// gives 90, and one already past gives 0 and not a negative wait.
TEST(RetryAfterTest, SecondsOrAnHttpDateFromNow) {
    const Core::DateTime now(2026, 12, 27, 20, 0, 0, Core::DateTimeKind::Utc);
    // An empty result means that the value cannot be used. That covers signs, fractions, dates
    // that do not exist and a zone other than GMT. Blanks around a number are accepted, and a
    // number too large to hold is capped at 1e9 and not rejected.
    const struct {
        const char* value;
        std::optional<double> seconds;
    } cases[] = {
        {"120", 120.0},
        {" 7 ", 7.0},
        {"0", 0.0},
        {"99999999999999999999", 1e9},
        {"Sun, 27 Dec 2026 20:01:30 GMT", 90.0},
        {"Sun, 27 Dec 2026 19:00:00 GMT", 0.0},
        {"Sun, 27 Dec 2026 20:01:30 UTC", std::nullopt},
        {"Sun, 31 Feb 2026 20:01:30 GMT", std::nullopt},
        {"-5", std::nullopt},
        {"1.5", std::nullopt},
        {"", std::nullopt},
        {"soon", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RetryAfterSeconds(c.value, now), c.seconds);
    }
}

// The check is made at submission: the request fails within the call and nothing is sent. With the
// check switched off it goes out although the network is still reported as missing.
TEST_F(QueueTest, WithoutReachabilityRefusedAtOnceUnlessTheCheckIsOff) {
    Make();
    reachable = false;
    EXPECT_EQ(GetAndPump(Model("checked")), 0u);
    ASSERT_TRUE(outcomes["checked"].failure);
    EXPECT_EQ(outcomes["checked"].failure->Reason, CNetworkRequestFailedReason::NoInternet);
    EXPECT_EQ(outcomes["checked"].failure->ResponseCode, -1);
    // It gets id 1, since the refused request took none.
    EXPECT_EQ(PostAndPump(Model("unchecked", 0, 0, std::nullopt, false)), 1u);
    EXPECT_EQ(transport.SentOrder(), std::vector<std::string>{U("unchecked")});
}

// The queue adds its keep-alive pair only if the connection header is absent or exactly
// "keep-alive". Headers with an empty name or no value are left out, and the caller's order is
// kept.
TEST_F(QueueTest, KeepAliveHeadersUnlessTheCallerChoseAnotherConnection) {
    Make();
    const std::string keepAlive = "timeout=600, max=1000";
    GetAndPump(Model("default", 0, 0,
                     RequestHeaders{{"x-vane-a", "1"}, {"", "dropped"}, {"x-absent", std::nullopt}}));
    // With "close" the caller's choice stands and no keep-alive header is added.
    GetAndPump(Model("close", 0, 0, RequestHeaders{{"connection", "close"}}));
    GetAndPump(
        Model("replaced", 0, 0, RequestHeaders{{"keep-alive", "timeout=1"}, {"connection", "keep-alive"}}));
    // The value is compared with its case, so "Keep-Alive" counts as a different choice and gets
    // no keep-alive header.
    GetAndPump(Model("other case", 0, 0, RequestHeaders{{"connection", "Keep-Alive"}}));
    using H = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(transport.attempts()[0]->headers,
              (H{{"x-vane-a", "1"}, {"connection", "keep-alive"}, {"keep-alive", keepAlive}}));
    EXPECT_EQ(transport.attempts()[1]->headers, (H{{"connection", "close"}}));
    // The caller's own "timeout=1" is overwritten where it stands, not sent twice.
    EXPECT_EQ(transport.attempts()[2]->headers, (H{{"keep-alive", keepAlive}, {"connection", "keep-alive"}}));
    EXPECT_EQ(transport.attempts()[3]->headers, (H{{"connection", "Keep-Alive"}}));
}

TEST_F(QueueTest, UploadsTheBodyAndReleasesOrHandsOverTheHandler) {
    Make();
    const std::vector<std::uint8_t> data{1, 2, 3};
    transport.Script(U("kept"), {200});
    transport.Script(U("released"), {200});
    // The last argument keeps the handler alive after success, so its body can still be read once
    // the callback is over.
    PostAndPump(Model("kept", 0, 0, std::nullopt, true, data, false));
    // Leaves that argument at its default, so the queue disposes the handler after the success
    // callback. The result is still there but its handler is used up.
    PostAndPump(Model("released", 0, 0, std::nullopt, true, std::vector<std::uint8_t>{}));
    EXPECT_EQ(transport.attempts()[0]->upload, data);
    EXPECT_FALSE(transport.attempts()[1]->upload) << "an empty body uploads nothing";
    Frame();
    ASSERT_TRUE(outcomes["kept"].success);
    ASSERT_TRUE(outcomes["released"].success);
    EXPECT_EQ(outcomes["kept"].success->DownloadHandler->text(), "body of " + U("kept"));
    EXPECT_EQ(outcomes["kept"].success->ResponseHeaders, (ResponseHeaders{{"X-Scripted", "1"}}));
    // The attempt was sent at 0 and answered one frame later.
    EXPECT_FLOAT_EQ(outcomes["kept"].success->LastAttemptSeconds, 0.25f);
    EXPECT_TRUE(outcomes["released"].success->DownloadHandler->isDisposed());
}

TEST_F(QueueTest, AReleasedHandlerFailsWithoutRetry) {
    Make();
    GetAndPump(Model("gone"));
    // The handler is disposed while the attempt is running, so the 200 that follows has nowhere to
    // put its body.
    transport.attempts()[0]->handler->Dispose();
    transport.Script(U("gone"), {200});
    // Two and a half seconds are well past the first back-off of 0.5 s, so a retry would have been
    // sent by now.
    Frames(10);
    ASSERT_TRUE(outcomes["gone"].failure);
    EXPECT_EQ(outcomes["gone"].failure->Reason, CNetworkRequestFailedReason::DownloadHandlerDisposed);
    // The server answered 200, but the failure lies on this side and carries no status.
    EXPECT_EQ(outcomes["gone"].failure->ResponseCode, -1);
    EXPECT_EQ(transport.AttemptsOf(U("gone")), 1u);
}

TEST_F(QueueTest, AThrowingCallbackIsLoggedAndTheQueueGoesOn) {
    // With a single place the second request can start only if the first gives its place back in
    // spite of the exception.
    Make(1);
    std::vector<std::string> logged;
    // The console sink is shared by the whole process, so the earlier one is kept and put back.
    auto previous = Log::EngineConsole::SetSink(
        [&logged](Log::ConsoleLevel, const std::string& text) { logged.push_back(text); });
    transport.Script(U("throws"), {200});
    transport.Script(U("after"), {200});
    // Built by hand, because the callbacks made by Model do not throw.
    auto throwing = std::make_shared<CNetworkRequestModel>(
        U("throws"), CNetworkDownloadHandlerProviders::BufferHandlerProvider(), 0, std::nullopt, std::nullopt,
        0, [](const CNetworkRequestSucceedResult&) { throw std::runtime_error("boom"); });
    GetAndPump(throwing);
    GetAndPump(Model("after"));
    Frames(3);
    // Restored before the checks: an ASSERT may return early, and the sink refers to a local
    // vector.
    Log::EngineConsole::SetSink(previous);
    EXPECT_TRUE(outcomes["after"].success);
    EXPECT_EQ(net->RequestsInProcessNow(), 0);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("boom"), std::string::npos);
}

// A URL is examined before anything is queued. Each bad one gives id 0, a failure callback within
// the call and one line in the log.
TEST_F(QueueTest, UnsendableUrlsAreRefusedAtSubmission) {
    Make();
    std::vector<std::string> logged;
    auto previous = Log::EngineConsole::SetSink(
        [&logged](Log::ConsoleLevel, const std::string& text) { logged.push_back(text); });
    // In turn: no URL at all, two schemes that are not HTTP, two addresses without a host, and a
    // host with a space in it.
    for (const char* url :
         {"", "file:///etc/passwd", "ftp://x", "http://", "https:///path", "http://host name/"}) {
        SCOPED_TRACE(url);
        // Made anew for each URL, so a callback that does not come cannot be hidden by the result
        // of the one before.
        std::optional<CNetworkRequestFailedResult> failure;
        auto model = std::make_shared<CNetworkRequestModel>(
            url, CNetworkDownloadHandlerProviders::BufferHandlerProvider(), 0, std::nullopt, std::nullopt, 0,
            nullptr, [&failure](const CNetworkRequestFailedResult& f) { failure = f; });
        EXPECT_EQ(GetAndPump(model), 0u);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->Reason, CNetworkRequestFailedReason::Undefined);
        EXPECT_EQ(failure->ResponseCode, -1);
        // The URL is reported exactly as it was given.
        EXPECT_EQ(failure->Url, url);
    }
    Log::EngineConsole::SetSink(previous);
    EXPECT_TRUE(transport.attempts().empty());
    ASSERT_EQ(logged.size(), 6u);
    // The empty URL has a message of its own, and a wrong scheme gets another.
    EXPECT_NE(logged[0].find("No server link"), std::string::npos);
    EXPECT_NE(logged[1].find("Unsupported URL"), std::string::npos);
    EXPECT_EQ(GetAndPump(Model("first")), 1u) << "refusals took no id";
}

} // namespace
} // namespace Corvane::Net::Testing
