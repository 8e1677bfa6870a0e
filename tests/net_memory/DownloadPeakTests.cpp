// How much memory a download holds at its peak, counted in large blocks
// (LargeBlocks.h) while the content provider fetches from the fake server
// on loopback. A reply far over the transfer limit (a chunked one without
// end stands for the 2 GB reply) must be refused once the limit is reached,
// and no body may be held twice on its way to the caller.

#include "LargeBlocks.h"
#include "engine/web/WebRequest.h"
#include "fakes/LoopbackFixture.h"
#include "fakes/RecordingGameErrors.h"
#include "net/content/ContentConstants.h"
#include "net/content/WebResourceProvider.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Net::Content::Testing {
namespace {

using Tests::FakeWebServices;
namespace Blocks = Tests::LargeBlocks;

constexpr std::size_t Limit = std::size_t{8} << 20;
constexpr const char* Name = "game_balance/3.cvr";
constexpr const char* Path = "/com.corvane.tallyrun/gp/game_balance/3.cvr";

// A reply whose body the server makes on its own thread, out of the count.
FakeWebServices::Reply Counted(FakeWebServices::Mode mode, std::size_t bodyBytes, std::size_t chunk) {
    FakeWebServices::Reply reply;
    reply.mode = mode;
    reply.bytes = chunk;
    reply.bodyFrom = [bodyBytes](const FakeWebServices::RecordedRequest&) {
        Blocks::IgnoreThisThread();
        return std::string(bodyBytes, 'p');
    };
    return reply;
}

class DownloadPeak : public Tests::LoopbackFixture {
protected:
    DownloadPeak() {
        Engine::WebRequestLimits limits;
        limits.maxBodyBytes = Limit;
        Engine::WebRequest::SetLimits(limits);
        web = std::make_shared<WebResourceProvider>(
            network, ContentConstants::GetUrl(server.Url(""), "com.corvane.tallyrun"));
    }
    ~DownloadPeak() override {
        web.reset();
        Engine::WebRequest::SetLimits({});
    }

    struct Outcome {
        std::size_t PeakBytes = 0;
        std::optional<std::size_t> BodyBytes;
    };
    // The load's peak, read as it completes (before the test copies anything).
    Outcome Load() {
        Blocks::Measure measure;
        auto load = web->Load(Name, {});
        EXPECT_TRUE(StepUntil([&] { return load.IsCompleted(); }));
        Outcome outcome{measure.PeakBytes(), std::nullopt};
        if (load.IsCompleted() && load.Result()) {
            outcome.BodyBytes = load.Result()->Data.size();
        }
        return outcome;
    }

    Fakes::ScopedRecordingGameErrors errors;
    std::shared_ptr<WebResourceProvider> web;
};

// Every attempt stops at the limit. The body's buffer grows by doubling,
// but never past the limit: at its peak it and the one it grows out of hold
// less than twice the limit (past the limit they would hold up to three
// times it), and no attempt's body outlives it into the next.
TEST_F(DownloadPeak, AReplyWithoutEndIsRefusedAtTheLimitAndHeldOnce) {
    server.Route(Path, {Counted(FakeWebServices::Mode::Endless, 0, 0)});
    const Outcome outcome = Load();
    EXPECT_FALSE(outcome.BodyBytes);
    EXPECT_GE(server.RequestCount(Path), 2u) << "retried";
    EXPECT_GT(outcome.PeakBytes, Limit) << "the count saw the body";
    EXPECT_LT(outcome.PeakBytes, 2 * Limit);
    ASSERT_EQ(errors->Reports().size(), 1u);
    EXPECT_EQ(errors->Reports()[0].Message, "Code 200 [MaxRetryAttemptsAchieved]");
}

// A declared length over the limit is refused before any of the body is read.
TEST_F(DownloadPeak, ADeclaredLengthOverTheLimitAllocatesNothingOfTheBody) {
    server.Route(Path, {Counted(FakeWebServices::Mode::BytesThenClose, 4 * Limit, 4 * Limit)});
    const Outcome outcome = Load();
    EXPECT_FALSE(outcome.BodyBytes);
    EXPECT_EQ(outcome.PeakBytes, 0u);
}

// A body of declared length within the limit goes into one buffer of its
// size and reaches the caller in it: a copy anywhere on the way would hold
// twice its size.
TEST_F(DownloadPeak, ABodyWithinTheLimitReachesTheCallerInTheBufferItArrivedIn) {
    const std::size_t size = Limit - (std::size_t{64} << 10);
    server.Route(Path, {Counted(FakeWebServices::Mode::Whole, size, 0)});
    const Outcome outcome = Load();
    ASSERT_EQ(outcome.BodyBytes, size);
    EXPECT_GE(outcome.PeakBytes, size);
    EXPECT_LT(outcome.PeakBytes, size + size / 2);
    EXPECT_TRUE(errors->Reports().empty());
}

// Several links at once, each a reply without end (the live-ops service,
// its content host and the game's content all served it): what they have
// received together stays within the limit, so the count does not grow with
// the links (each alone may hold up to twice the limit). Buffers grow by
// doubling, and a refused attempt's buffer is freed on the main thread just
// after its share is given back: under three times the limit in all.
TEST_F(DownloadPeak, RepliesWithoutEndAtSeveralLinksAtOnceHoldNoMoreThanOne) {
    constexpr int Links = 4;
    std::vector<std::string> names;
    for (int link = 0; link < Links; ++link) {
        names.push_back("game_balance/" + std::to_string(link) + ".cvr");
        server.Route("/com.corvane.tallyrun/gp/" + names.back(),
                     {Counted(FakeWebServices::Mode::Endless, 0, 0)});
    }
    Blocks::Measure measure;
    std::vector<decltype(web->Load(Name, {}))> loads;
    for (const std::string& name : names) {
        loads.push_back(web->Load(name, {}));
    }
    EXPECT_TRUE(StepUntil([&] {
        for (const auto& load : loads) {
            if (!load.IsCompleted()) {
                return false;
            }
        }
        return true;
    }));
    const std::size_t peak = measure.PeakBytes();
    for (const auto& load : loads) {
        EXPECT_FALSE(load.IsCompleted() && load.Result()) << "refused";
    }
    EXPECT_GT(peak, Limit / 2) << "the count saw the bodies";
    EXPECT_LT(peak, 3 * Limit);
}

// Bodies within the limit together arrive side by side.
TEST_F(DownloadPeak, BodiesWithinTheLimitTogetherArriveAtOnce) {
    const std::size_t size = Limit / 4;
    std::vector<decltype(web->Load(Name, {}))> loads;
    for (int link = 0; link < 3; ++link) {
        const std::string name = "game_balance/" + std::to_string(link) + ".cvr";
        server.Route("/com.corvane.tallyrun/gp/" + name, {Counted(FakeWebServices::Mode::Whole, size, 0)});
        loads.push_back(web->Load(name, {}));
    }
    for (auto& load : loads) {
        ASSERT_TRUE(StepUntil([&] { return load.IsCompleted(); }));
        ASSERT_TRUE(load.Result());
        EXPECT_EQ(load.Result()->Data.size(), size);
    }
    EXPECT_TRUE(errors->Reports().empty());
}

} // namespace
} // namespace Corvane::Net::Content::Testing
