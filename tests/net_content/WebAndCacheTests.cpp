/*
 * Runs the web provider and the cache decorator against a loopback server and checks what callers
 * get, what lands on disk and what is reported. A load through the cache goes on to the web
 * provider and the server only when the name is acceptable and not yet stored, and the body comes
 * back the same way. Loads advance as the test steps frames, so most tests start them first and
 * then step until they complete. One error recorder serves a whole test, so its reports add up
 * from load to load. The request limits are static and outlive a test unless they are put back.
 */
#include "core/data/RegularFile.h"
#include "engine/web/WebRequest.h"
#include "fakes/LoopbackFixture.h"
#include "fakes/RecordingGameErrors.h"
#include "net/CNetwork.h"
#include "net/content/CacheResourceProviderDecorator.h"
#include "net/content/ContentConstants.h"
#include "net/content/WebResourceProvider.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"
#include "support/TempFiles.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace Corvane::Net::Content::Testing {
namespace {

using Tests::FakeWebServices;
using Reply = FakeWebServices::Reply;
using Result = std::optional<LoadResult>;
using Platform::ExceptionReason;

// Leaves the reply's other fields at their defaults; tests that need a stalled, cut or gzipped
// reply set those on the returned value.
Reply Answer(std::string body, int status = 200) {
    Reply reply;
    reply.body = std::move(body);
    reply.status = status;
    return reply;
}

// A package of one text resource, as the server sends it.
std::string PackageBody(std::string_view text, bool compress = false) {
    CVR::CvrPackageWriter writer(compress);
    writer.AddResource(CVR::HashValue::Hash("body"), std::vector<std::uint8_t>(text.begin(), text.end()));
    const std::vector<std::uint8_t> bytes = writer.Build();
    return std::string(bytes.begin(), bytes.end());
}

constexpr const char* Balance = "game_balance/3.cvr";
// The path the server sees for Balance. It has to match what the URL built in the fixture's
// constructor gives for that name, or the routed replies would not be found.
constexpr const char* BalancePath = "/com.corvane.tallyrun/gp/game_balance/3.cvr";

// The content server on loopback behind the queue and the cache decorator,
// over a headless host whose frames the test steps.
class WebAndCacheTest : public Tests::LoopbackFixture {
protected:
    WebAndCacheTest() {
        web = std::make_shared<WebResourceProvider>(
            network, ContentConstants::GetUrl(server.Url(""), "com.corvane.tallyrun"));
        // The cache writes below the test's temporary folder, and several tests look for files at
        // this same path.
        cache = std::make_shared<CacheResourceProviderDecorator>(web, folder.Path() / "resources" / "game");
    }
    // Runs before the base fixture is torn down, so both providers let go of the network while it
    // still exists. Putting back the default limits keeps a lowered body limit from reaching the
    // next test.
    ~WebAndCacheTest() override {
        cache.reset();
        web.reset();
        Engine::WebRequest::SetLimits({});
    }

    // Steps frames until the load completes. If it never does, the failure is recorded and none is
    // returned, so the result of an unfinished task is not read.
    Result Finish(const Core::Tasks::Task<Result>& load) {
        EXPECT_TRUE(StepUntil([&] { return load.IsCompleted(); }));
        return load.IsCompleted() ? load.Result() : Result();
    }
    Fakes::ScopedRecordingGameErrors errors;
    std::shared_ptr<WebResourceProvider> web;
    std::shared_ptr<CacheResourceProviderDecorator> cache;
};

TEST_F(WebAndCacheTest, LoadsOfOneNameShareOneDownloadAndTheNextIsReadFromTheCache) {
    const std::string body = PackageBody(std::string(64, 'b'));
    server.Route(BalancePath, {Answer(body)});
    // Both loads start before any frame is stepped, so the second finds the first still under way
    // and joins it.
    auto first = cache->Load(Balance, {});
    auto second = cache->Load(Balance, {});
    const Result one = Finish(first);
    const Result two = Finish(second);
    ASSERT_TRUE(one);
    ASSERT_TRUE(two);
    EXPECT_EQ(std::string(one->Data.begin(), one->Data.end()), body);
    EXPECT_EQ(one->Data, two->Data);
    EXPECT_EQ(one->Name, Balance);
    EXPECT_EQ(server.RequestCount(BalancePath), 1u);
    const auto file = folder.Path() / "resources" / "game" / "game_balance" / "3.cvr";
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_TRUE(cache->HasCached(Balance));

    // The request count stays at one after this third load, so its bytes can only have come from
    // the stored file.
    const Result again = Finish(cache->Load(Balance, {}));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Data, one->Data);
    EXPECT_EQ(server.RequestCount(BalancePath), 1u);
    EXPECT_TRUE(errors->Reports().empty());

    cache->CleanCached(Balance);
    EXPECT_FALSE(cache->HasCached(Balance));
}

// Replies the web provider refuses, each with its one report.
TEST_F(WebAndCacheTest, BadRepliesGiveNoneAndOneReport) {
    struct Case {
        const char* name;
        std::vector<Reply> replies;
        bool accepted;
        std::string message;
    };
    const std::string url = server.Url(BalancePath);
    // The first two rows sit on either side of the fifty-byte minimum. Plain runs of x are enough
    // here because the loads go straight to the web provider, which does not check that a body is
    // a package.
    const std::vector<Case> cases = {
        {"fifty bytes", {Answer(std::string(50, 'x'))}, true, ""},
        {"forty-nine bytes",
         {Answer(std::string(49, 'x'))},
         false,
         "Downloaded bytes count is not enough (49 of 50 min)"},
        {"not modified, empty",
         {Answer("", 304)},
         false,
         "Downloaded bytes count is not enough (0 of 50 min)"},
        {"server errors", {Answer("oops", 500)}, false, "Code 500 [MaxRetryAttemptsAchieved]"},
        {"not found", {Answer("", 404)}, false, "Code 404 [ResponseCode]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Route(BalancePath, c.replies);
        // Reports pile up over the rows, so each row is measured against the count before it.
        const std::size_t before = errors->Reports().size();
        const Result result = Finish(web->Load(Balance, {}));
        EXPECT_EQ(result.has_value(), c.accepted);
        const auto reports = errors->Reports();
        if (c.accepted) {
            // The streamed text is built only when the check fails. In the first row the list is
            // empty and the check passes, so back() is not called on it.
            EXPECT_EQ(reports.size(), before) << reports.back().Message.value_or("");
            continue;
        }
        ASSERT_EQ(reports.size(), before + 1);
        EXPECT_EQ(reports.back().Source, "WebResourceProvider.Load");
        EXPECT_EQ(reports.back().Reason, ExceptionReason::download_error);
        EXPECT_EQ(reports.back().Object, url);
        EXPECT_EQ(reports.back().Message, c.message);
    }
    // One term for each row in order, since all rows ask for the same path. The 500 reply is tried
    // six times before the provider gives up, while the 404 ends after a single request.
    EXPECT_EQ(server.RequestCount(BalancePath), 1u + 1u + 1u + 6u + 1u);
}

// Any reply of fifty bytes or more used to be cached as the package and
// answered at every later start; a package that does not read is now dropped
// with one report, and a later good reply is kept.
TEST_F(WebAndCacheTest, ADownloadedPackageThatDoesNotReadIsNeitherKeptNorAnswered) {
    // Over the web provider's fifty bytes, compressed too.
    std::string text;
    for (int i = 0; i < 200; ++i) {
        // 7919 % 26 is 15, so the letters run a, p, e, t and on through the whole alphabet before
        // repeating. That compresses less well than a run of one letter.
        text += static_cast<char>('a' + (i * 7919) % 26);
    }
    const std::string good = PackageBody(text);
    std::string badCrc = PackageBody(text, true);
    // A gzip member ends with four checksum bytes and four length bytes, so size - 6 is the third
    // checksum byte. The compressed data and the length stay intact, and only comparing the
    // checksum can reveal the change.
    badCrc[badCrc.size() - 6] ^= 0x01; // the gzip member's CRC-32
    // Each body is long enough to pass the web provider's minimum, so the single report expected
    // below comes from the cache decorator.
    const std::vector<std::pair<const char*, std::string>> junk{
        {"text", std::string(60, 'z')},
        {"an HTML page", "<html><body>" + std::string(80, '.') + "</body></html>"},
        {"a package cut short", good.substr(0, good.size() - 3)},
        {"a package whose data fails its CRC", badCrc},
    };
    for (const auto& [name, body] : junk) {
        SCOPED_TRACE(name);
        server.Route(BalancePath, {Answer(body)});
        const std::size_t before = errors->Reports().size();
        EXPECT_FALSE(Finish(cache->Load(Balance, {})));
        EXPECT_FALSE(cache->HasCached(Balance));
        ASSERT_EQ(errors->Reports().size(), before + 1);
        EXPECT_EQ(errors->Reports().back().Source, "CacheResourceProviderDecorator");
        EXPECT_EQ(errors->Reports().back().Reason, ExceptionReason::invalid_value);
        EXPECT_EQ(errors->Reports().back().Object, Balance);
    }
    // The same name that was refused four times now gets a good package, which shows that a
    // refusal leaves nothing behind to block it.
    server.Route(BalancePath, {Answer(good)});
    const Result kept = Finish(cache->Load(Balance, {}));
    ASSERT_TRUE(kept);
    EXPECT_EQ(std::string(kept->Data.begin(), kept->Data.end()), good);
    EXPECT_TRUE(cache->HasCached(Balance));
}

TEST_F(WebAndCacheTest, ASlowOrCutReplyIsAFailureAndNothingIsCached) {
    Reply silent = Answer(std::string(80, 's'));
    silent.mode = FakeWebServices::Mode::Silent;
    server.Route(BalancePath, {silent});
    auto slow = web->Load(Balance, {});
    // Waits until the server holds the request, so the long frames below are spent waiting for an
    // answer.
    ASSERT_TRUE(StepUntil([&] { return server.HeldNow() == 1; }));
    // The 30 s budget runs on frame time.
    for (int i = 0; i < 400 && !slow.IsCompleted(); ++i) {
        // At half a second a frame, 30 s pass in about 60 frames. The cap of 400 frames, or 200 s,
        // only keeps the loop from running forever.
        host.Step(0.5f);
    }
    ASSERT_TRUE(slow.IsCompleted());
    EXPECT_FALSE(slow.Result());
    ASSERT_EQ(errors->Reports().size(), 1u);
    EXPECT_EQ(errors->Reports()[0].Message, "Code -1 [TimeOut]");
    server.Release();

    Reply cut = Answer(std::string(200, 'c'));
    cut.mode = FakeWebServices::Mode::BytesThenClose;
    // Sixty bytes would pass the fifty-byte minimum, so the refusal must come from the broken
    // transfer. The status line had already arrived, hence code 200 in the message.
    cut.bytes = 60;
    server.Route("/com.corvane.tallyrun/gp/cut.cvr", {cut});
    EXPECT_FALSE(Finish(web->Load("cut.cvr", {})));
    ASSERT_EQ(errors->Reports().size(), 2u);
    EXPECT_EQ(errors->Reports()[1].Message, "Code 200 [MaxRetryAttemptsAchieved]");
    EXPECT_FALSE(cache->HasCached("cut.cvr"));
}

TEST_F(WebAndCacheTest, ABodyOverTheLimitFailsAndACompressedOneIsStoredAsSent) {
    Engine::WebRequestLimits limits;
    limits.maxBodyBytes = 1 << 20;
    Engine::WebRequest::SetLimits(limits);
    // One byte over the limit of 1048576.
    server.Route("/com.corvane.tallyrun/gp/huge.cvr", {Answer(std::string((1 << 20) + 1, 'h'))});
    EXPECT_FALSE(Finish(cache->Load("huge.cvr", {})));
    EXPECT_FALSE(cache->HasCached("huge.cvr"));
    ASSERT_EQ(errors->Reports().size(), 1u);
    EXPECT_EQ(errors->Reports()[0].Message, "Code 200 [MaxRetryAttemptsAchieved]");

    // Without a content encoding the body is kept as it came: a bomb is
    // never inflated. (Not named as a package, which the cache would check.)
    Reply bomb = Answer(std::string(8 << 20, '\0'));
    // Eight MiB of zeros is eight times the limit if inflated but far below it when gzipped, so
    // the load succeeds only if the body is left compressed.
    bomb.gzipBody = true;
    server.Route("/com.corvane.tallyrun/gp/bomb.bin", {bomb});
    const Result stored = Finish(cache->Load("bomb.bin", {}));
    ASSERT_TRUE(stored);
    EXPECT_LT(stored->Data.size(), std::size_t{1} << 20);
    // 0x1f is the first byte of every gzip stream; with the small size it shows that the
    // compressed bytes were stored.
    EXPECT_EQ(stored->Data[0], 0x1f);
    EXPECT_EQ(std::filesystem::file_size(folder.Path() / "resources" / "game" / "bomb.bin"),
              stored->Data.size());
}

TEST_F(WebAndCacheTest, TheFirstCallersCancelEndsTheJoinedLoadWhileTheRequestStillReports) {
    // The 404 gives the released request a report of its own, which can be told apart from the
    // cancel.
    Reply held = Answer("", 404);
    held.mode = FakeWebServices::Mode::Silent;
    server.Route(BalancePath, {held});
    Core::Tasks::CancellationTokenSource cancel;
    auto first = web->Load(Balance, cancel.Token());
    Core::Tasks::CancellationTokenSource later;
    // This token is never cancelled, yet its load ends with the first caller's, because both wait
    // on the one request the server holds.
    auto joined = web->Load(Balance, later.Token());
    ASSERT_TRUE(StepUntil([&] { return server.HeldNow() == 1; }));
    cancel.Cancel();
    EXPECT_FALSE(Finish(first));
    EXPECT_FALSE(Finish(joined));
    // The cancel itself reports nothing; the report comes only once the server lets the request go
    // and its reply is handled.
    EXPECT_TRUE(errors->Reports().empty());
    server.Release();
    ASSERT_TRUE(StepUntil([&] { return !errors->Reports().empty(); }));
    EXPECT_EQ(errors->Reports().back().Message, "Code 404 [ResponseCode]");
}

TEST_F(WebAndCacheTest, NamesThatLeaveTheCacheFolderAreRefused) {
    // These climb out of the folder, start at the root, use a backslash, have an empty part, are
    // empty, or contain a dot part.
    for (const char* name : {"../x", "/etc/x", "a\\b", "a//b", "", "a/./b"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Finish(cache->Load(name, {})));
        EXPECT_FALSE(cache->HasCached(name));
    }
    EXPECT_TRUE(server.Requests().empty());
    for (const auto& report : errors->Reports()) {
        EXPECT_EQ(report.Reason, ExceptionReason::invalid_value);
    }
    // One report for each of the six names, so HasCached refuses them without adding its own.
    EXPECT_EQ(errors->Reports().size(), 6u);
}

TEST_F(WebAndCacheTest, WithoutAContentServerNothingIsAskedOrReported) {
    WebResourceProvider offline(network, "");
    auto load = offline.Load(Balance, {});
    // Checked without stepping a frame: the load is already complete when Load returns.
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_FALSE(load.Result());
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(errors->Reports().empty());
}

TEST_F(WebAndCacheTest, AnUnwritableCacheStillAnswersTheDownloadAndTheNextLoadDownloadsAgain) {
    const std::string body = PackageBody(std::string(60, 'z'));
    server.Route(BalancePath, {Answer(body)});
    // A folder where the name's folder should be: the write fails.
    {
        const auto blocker = folder.Path() / "resources" / "game" / "game_balance";
        std::filesystem::create_directories(blocker.parent_path());
        // A regular file now holds the name game_balance, so the cache cannot create a folder
        // there for 3.cvr. Its parent has to be made first for this write to work.
        Tests::WriteFileText(blocker, "not a folder");
    }
    const Result result = Finish(cache->Load(Balance, {}));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Data.size(), body.size());
    ASSERT_EQ(errors->Reports().size(), 1u);
    EXPECT_EQ(errors->Reports()[0].Source, "CacheResourceProviderDecorator");
    EXPECT_EQ(errors->Reports()[0].Reason, ExceptionReason::write_exception);
    EXPECT_TRUE(Finish(cache->Load(Balance, {})));
    // Nothing was stored the first time, so the second load had to go to the server again.
    EXPECT_EQ(server.RequestCount(BalancePath), 2u);
}

} // namespace
} // namespace Corvane::Net::Content::Testing
