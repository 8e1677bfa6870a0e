#include "base/Exceptions.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/tasks/TaskCompletionSource.h"
#include "fakes/FakeFolderDataProvider.h"
#include "fakes/RecordingGameErrors.h"
#include "net/content/CacheResourceProviderDecorator.h"
#include "net/content/FallbackWebResourceProvider.h"
#include "net/content/FallbackWebResourceProviderV2.h"
#include "net/content/StreamingAssetsFileProvider.h"
#include "records/save/DataProvider.h"
#include "records/save/DiskOperationsSafeDecorator.h"
#include "records/save/FileDiskOperations.h"
#include "records/save/QueuedDiskOperations.h"
#include "records/save/SaveWriteQueue.h"
#include "records/serialization/BinarySerializerTallyrun.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"
#include "storage/packages/SimpleCvrPackageParser.h"
#include "support/TempFiles.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Corvane::Net::Content::Testing {
namespace {

using Result = std::optional<LoadResult>;
using Bytes = std::vector<std::uint8_t>;

Bytes B(const std::string& text) {
    return {text.begin(), text.end()};
}
// The cache keeps only packages that read, so each version is a package
// holding its text as one resource.
Bytes Package(const std::string& text) {
    CVR::CvrPackageWriter writer(false);
    writer.AddResource(CVR::HashValue::Hash("body"), B(text));
    return writer.Build();
}
// The failure texts begin with "<", so a comparison shows what went wrong and StartsGood turns
// them down.
std::string Unpacked(std::span<const std::uint8_t> bytes) {
    CVR::SimpleCvrPackageParser parser;
    if (!parser.Initialize(bytes)) {
        return "<not a package>";
    }
    const auto body = parser.ResourceBytes("body");
    return body ? std::string(body->begin(), body->end()) : "<no body>";
}
// The validator the descriptors use: "good v1" passes, while "bad v2", a package without a body
// and bytes that are no package are refused.
bool StartsGood(std::span<const std::uint8_t> bytes) {
    return Unpacked(bytes).rfind("good", 0) == 0;
}
std::string Text(const Result& result) {
    return result ? Unpacked(result->Data) : "<none>";
}

// The content server as a table whose answers the test releases one name at
// a time; a cancelled load ends with none, as the real one does.
class GatedServer final : public IResourceProvider {
public:
    // Copies of the completion source share one state: the copy in the table lets the test answer,
    // the copy in the callback answers none on cancellation. Whichever comes first wins, since
    // TrySetResult leaves a finished task as it is.
    Core::Tasks::Task<Result> Load(const std::string& name, Core::Tasks::CancellationToken token) override {
        Requests.push_back(name);
        Core::Tasks::TaskCompletionSource<Result> answer;
        _waiting[name].push_back(answer);
        auto registration = std::make_shared<Core::Tasks::CancellationTokenRegistration>(
            token.Register([answer]() mutable { answer.TrySetResult(Result()); }));
        return Wait(answer.GetTask(), registration);
    }
    // Answers every waiting load of `name` with `body` (none when missing).
    void Answer(const std::string& name, std::optional<std::string> body) {
        // Only loads that are already waiting are answered. Called for a name nobody has asked
        // for, this does nothing and leaves nothing for a later load, so tests must register first
        // and answer second.
        for (auto& waiting : _waiting[name]) {
            waiting.TrySetResult(body ? Result(LoadResult{Package(*body), name}) : Result());
        }
        _waiting.erase(name);
    }
    // The same with bytes as they are, not wrapped in a package.
    void AnswerBytes(const std::string& name, const Bytes& bytes) {
        for (auto& waiting : _waiting[name]) {
            waiting.TrySetResult(Result(LoadResult{bytes, name}));
        }
        _waiting.erase(name);
    }
    std::vector<std::string> Requests;

private:
    // The unnamed parameter is there for its lifetime: the coroutine keeps its parameters until it
    // ends, so the cancellation callback stays registered while the answer is awaited.
    static Core::Tasks::Task<Result> Wait(Core::Tasks::Task<Result> answer,
                                          std::shared_ptr<Core::Tasks::CancellationTokenRegistration>) {
        co_return co_await answer;
    }
    std::map<std::string, std::vector<Core::Tasks::TaskCompletionSource<Result>>> _waiting;
};

// The second facade over the real cache decorator and shipped files in a
// temporary folder, the server gated by the test.
class FallbackFacadeTest : public ::testing::Test {
protected:
    // The shipped copy is written first so that it is in place before a facade exists.
    FallbackFacadeTest() {
        Tests::WriteFileBytes(folder.Path() / "assets" / "seeds" / "shipped.cvr", Package("shipped copy"));
        Recreate();
    }
    // Stands for a restart. Cache, facade and save provider are built anew over the same folders,
    // so files and tags carry over; the server and its list of requests stay the same, so a test
    // can compare counts across the restart.
    void Recreate() {
        facade.reset();
        events.clear();
        cache = std::make_shared<CacheResourceProviderDecorator>(server, folder.Path() / "cache");
        // The cache decorator serves twice, as the source of downloads and as the store that is
        // asked about and cleared of files.
        facade = std::make_shared<FallbackWebResourceProviderV2>(
            cache, std::make_shared<StreamingAssetsFileProvider>(folder.Path() / "assets"), cache, Saves());
        updated = facade->SubscribeResourceUpdated([this](const ResourceUpdateArgs& args) {
            events.push_back(args.Descriptor.RemotePath.value_or("") +
                             (args.HasValidationErrors ? " refused" : " ok"));
        });
    }
    // Runs a load to its end by draining the main-thread queue, where its continuations wait;
    // blocking on the task instead would stall it. After ten seconds it gives up and returns none,
    // which Text shows like a load without data.
    Result LoadNow(const std::string& id = "seeds") {
        auto load = facade->Load(id, {});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!load.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            Core::GamehostMainThreadDispatcher::Drain();
            std::this_thread::yield();
        }
        return load.IsCompleted() ? load.Result() : Result();
    }
    void WaitFor(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Core::GamehostMainThreadDispatcher::Drain();
            std::this_thread::yield();
        }
        // A failed ASSERT leaves this method but not the test that called it, so callers that need
        // the result must check again.
        ASSERT_TRUE(done());
    }
    // Each descriptor has the id "seeds" and the same shipped file, so registering another remote
    // path means a new version of one resource.
    static ResourceDescriptorV2 Descriptor(std::optional<std::string> remote, bool refuseBad = true) {
        ResourceDescriptorV2 d;
        d.Id = "seeds";
        d.RemotePath = std::move(remote);
        d.ShippedPath = "seeds/shipped.cvr";
        if (refuseBad) {
            d.Validator = StartsGood;
        }
        return d;
    }
    // The game's saved-record provider over the temporary folder.
    std::shared_ptr<DataManagement::IDataProvider> Saves() {
        using namespace Tallyrun::DataSave;
        // Writes pass through the queue, then the error-reporting layer, then the files. Since
        // they are queued, a test that reads or replaces a saved file must call WaitForAll first.
        auto disk = std::make_shared<QueuedDiskOperations<Bytes>>(
            std::make_shared<DiskOperationsSafeDecorator<Bytes>>(
                std::make_shared<FileDiskOperationsBinary>(folder.Path() / "data", nullptr), errors.Shared()),
            queue);
        return std::make_shared<DataProvider<Bytes>>(std::make_shared<BinarySerializerTallyrun>(), disk,
                                                     errors.Shared());
    }
    // Registers `remote` and lets a valid download of it finish.
    void Download(const std::string& remote, const std::string& body) {
        // Registering raises one event and the end of the download another, hence before + 2. The
        // answer finds a waiting load because RegisterResource asks the server before it returns.
        const std::size_t before = events.size();
        facade->RegisterResource(Descriptor(remote));
        server->Answer(remote, body);
        WaitFor([&] { return events.size() >= before + 2; });
    }
    bool Cached(const std::string& name) const {
        return std::filesystem::exists(folder.Path() / "cache" / name);
    }

    // The order of these members matters, as they are destroyed from the bottom up: the facade and
    // cache go before the write queue, and the queue before the folder it writes to.
    Fakes::ScopedRecordingGameErrors errors;
    Tests::TempDirectory folder;
    std::shared_ptr<Tallyrun::DataSave::SaveWriteQueue> queue =
        std::make_shared<Tallyrun::DataSave::SaveWriteQueue>();
    std::shared_ptr<GatedServer> server = std::make_shared<GatedServer>();
    std::shared_ptr<CacheResourceProviderDecorator> cache;
    std::shared_ptr<FallbackWebResourceProviderV2> facade;
    std::vector<std::string> events;
    // Declared last so that the subscription ends before `events`, which its handler appends to,
    // is destroyed.
    Base::Subscription updated;
};

TEST_F(FallbackFacadeTest, AnOlderValidatedDownloadAnswersUntilTheNewOneIsValidated) {
    EXPECT_EQ(Text(LoadNow()), "<none>"); // not registered yet
    Download("seeds/v1.cvr", "good v1");
    EXPECT_EQ(events, (std::vector<std::string>{"seeds/v1.cvr ok", "seeds/v1.cvr ok"}));
    EXPECT_EQ(facade->GetStoredResourceId("seeds"), "seeds/v1.cvr");
    EXPECT_EQ(Text(LoadNow()), "good v1");
    EXPECT_EQ(LoadNow()->Name, "seeds/v1.cvr");
    // The tag is written in the background; without this wait the file might not be there yet.
    queue->WaitForAll();
    const Bytes tags =
        Tests::ReadFileBytes(folder.Path() / "data" / "save" / "resource_provider_tags_v2.bin");
    // A ResourceProviderTags container (type 17) holding {"seeds": "seeds/v1.cvr"}.
    const Bytes golden = {0x01, 0x11, 0x00, 0x01, 0x00, 0x13, 0x00, 0x00, 0x00, 0x06, 0x00, 0x19, 0x00,
                          0x00, 0x00, 0x17, 0x00, 0x00, 0x00, 0x11, 0x01, 0x01, 0xd3, 0xd0, 0xd0, 0x11,
                          0x01, 0x00, 0x05, 0x00, 's',  'e',  'e',  'd',  's',  0x0c, 0x00, 's',  'e',
                          'e',  'd',  's',  '/',  'v',  '1',  '.',  'c',  'v',  'r'};
    // Compares the whole saved file, so a change in its layout shows up here.
    EXPECT_EQ(tags, golden);

    facade->RegisterResource(Descriptor("seeds/v2.cvr"));
    EXPECT_EQ(Text(LoadNow()), "good v1"); // v2 still downloading
    server->Answer("seeds/v2.cvr", "good v2");
    // Two events from v1, one for registering v2 and one for its finished download.
    WaitFor([&] { return events.size() == 4; });
    EXPECT_EQ(events.back(), "seeds/v2.cvr ok");
    // The older file goes only now that v2 has been accepted; until then it was the one answering.
    EXPECT_FALSE(Cached("seeds/v1.cvr"));
    EXPECT_EQ(facade->GetStoredResourceId("seeds"), "seeds/v2.cvr");
    EXPECT_EQ(Text(LoadNow()), "good v2");

    // The tag holds across a restart, and a cached version downloads nothing.
    Recreate();
    const std::size_t requests = server->Requests.size();
    facade->RegisterResource(Descriptor("seeds/v2.cvr"));
    // Recreate cleared the events, and a version already in the cache raises just the one for its
    // registration.
    EXPECT_EQ(events, std::vector<std::string>{"seeds/v2.cvr ok"});
    EXPECT_EQ(server->Requests.size(), requests);
    EXPECT_EQ(Text(LoadNow()), "good v2");
    EXPECT_TRUE(errors->Reports().empty());
}

TEST_F(FallbackFacadeTest, ARefusedDownloadIsDeletedAndTheOlderOneKeepsAnswering) {
    Download("seeds/v1.cvr", "good v1");
    facade->RegisterResource(Descriptor("seeds/v2.cvr"));
    server->Answer("seeds/v2.cvr", "bad v2 with enough bytes");
    WaitFor([&] { return events.size() == 4; });
    EXPECT_EQ(events.back(), "seeds/v2.cvr refused");
    EXPECT_FALSE(Cached("seeds/v2.cvr"));
    EXPECT_TRUE(Cached("seeds/v1.cvr"));
    // The tag moves only to an accepted version, so it still names v1 and the next load can find
    // it.
    EXPECT_EQ(facade->GetStoredResourceId("seeds"), "seeds/v1.cvr");
    EXPECT_EQ(Text(LoadNow()), "good v1");
}

TEST_F(FallbackFacadeTest, AFailedDownloadAnswersTheShippedCopy) {
    facade->RegisterResource(Descriptor("seeds/v1.cvr"));
    // No body stands for a failed download; it ends in the same "refused" event as a body the
    // validator turns down.
    server->Answer("seeds/v1.cvr", std::nullopt);
    WaitFor([&] { return events.size() == 2; });
    EXPECT_EQ(events.back(), "seeds/v1.cvr refused");
    const Result shipped = LoadNow();
    EXPECT_EQ(Text(shipped), "shipped copy");
    EXPECT_EQ(shipped->Name, "seeds/shipped.cvr");
}

// A resource registered with no validator of its own (the bonus balance):
// junk from the server is dropped by the cache, so the shipped copy, then
// the older download, keeps answering at this start and the next.
TEST_F(FallbackFacadeTest, JunkServedForAPackageIsDroppedAndTheShippedOrOlderOneAnswers) {
    const Bytes junk = B(std::string(80, 'j'));
    // With no validator in the descriptor, the cache's own check that the bytes form a package is
    // what turns the junk away.
    facade->RegisterResource(Descriptor("seeds/v1.cvr", false));
    server->AnswerBytes("seeds/v1.cvr", junk);
    WaitFor([&] { return events.size() == 2; });
    EXPECT_EQ(events.back(), "seeds/v1.cvr refused");
    EXPECT_FALSE(Cached("seeds/v1.cvr"));
    EXPECT_EQ(Text(LoadNow()), "shipped copy");
    // One report, made by the cache decorator that dropped the bytes.
    ASSERT_EQ(errors->Reports().size(), 1u);
    EXPECT_EQ(errors->Reports()[0].Source, "CacheResourceProviderDecorator");

    Download("seeds/v1.cvr", "good v1");
    facade->RegisterResource(Descriptor("seeds/v2.cvr", false));
    server->AnswerBytes("seeds/v2.cvr", junk);
    // Three registrations with two events each: junk v1, good v1, junk v2.
    WaitFor([&] { return events.size() == 6; });
    EXPECT_EQ(events.back(), "seeds/v2.cvr refused");
    EXPECT_FALSE(Cached("seeds/v2.cvr"));
    EXPECT_EQ(Text(LoadNow()), "good v1");
    Recreate();
    // The junk was not kept, so v2 is wanted but not cached again. The server leaves it unanswered
    // this time, and the saved tag leads back to v1.
    facade->RegisterResource(Descriptor("seeds/v2.cvr", false));
    EXPECT_EQ(Text(LoadNow()), "good v1");
}

TEST_F(FallbackFacadeTest, NoRemotePathRemovesTheTagAndKeepsTheFile) {
    Download("seeds/v1.cvr", "good v1");
    facade->RegisterResource(Descriptor(""));
    // The handler writes the path followed by the outcome, so an empty path leaves just " ok".
    EXPECT_EQ(events.back(), " ok");
    EXPECT_EQ(events.size(), 3u);
    EXPECT_FALSE(facade->GetStoredResourceId("seeds"));
    // The v1 file is still in the cache but no tag points to it any more, so the shipped copy
    // answers.
    EXPECT_EQ(Text(LoadNow()), "shipped copy");
    EXPECT_TRUE(Cached("seeds/v1.cvr"));
}

TEST_F(FallbackFacadeTest, ACachedWantedVersionRefusedAtLoadIsDeletedAndTheOlderAnswers) {
    Download("seeds/v1.cvr", "good v1");
    // Written straight into the folder, past the cache's check on downloads, so it counts as
    // cached and the validator first sees it at load time.
    Tests::WriteFileText(folder.Path() / "cache" / "seeds" / "v2.cvr", "bad, changed behind our back");
    facade->RegisterResource(Descriptor("seeds/v2.cvr"));
    EXPECT_EQ(Text(LoadNow()), "good v1");
    EXPECT_FALSE(Cached("seeds/v2.cvr"));
}

TEST_F(FallbackFacadeTest, AnEmptyIdIsIgnored) {
    ResourceDescriptorV2 d = Descriptor("seeds/v1.cvr");
    d.Id = "";
    facade->RegisterResource(d);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(server->Requests.empty());
    EXPECT_EQ(Text(LoadNow("")), "<none>");
}

TEST_F(FallbackFacadeTest, RegisteringAgainCancelsTheRunningDownloadAndStaysCancellable) {
    facade->RegisterResource(Descriptor("seeds/v1.cvr"));
    facade->RegisterResource(Descriptor("seeds/v2.cvr"));
    // The first preload ended without a result, for its own descriptor.
    WaitFor([&] { return events.size() == 3; });
    EXPECT_EQ(events,
              (std::vector<std::string>{"seeds/v1.cvr ok", "seeds/v2.cvr ok", "seeds/v1.cvr refused"}));
    // The end of v1 must not have discarded the means to cancel v2, which was running by then; v2
    // ending as "refused" here shows that it can still be cancelled.
    facade->RegisterResource(Descriptor("seeds/v3.cvr"));
    WaitFor([&] { return events.size() == 5; });
    EXPECT_EQ(events.back(), "seeds/v2.cvr refused");
    server->Answer("seeds/v3.cvr", "good v3");
    // Event 4 was v3's registration, event 5 the end of v2, and event 6 is v3's download.
    WaitFor([&] { return events.size() == 6; });
    EXPECT_EQ(events.back(), "seeds/v3.cvr ok");
    EXPECT_EQ(Text(LoadNow()), "good v3");
}

TEST_F(FallbackFacadeTest, DamagedTagsReadAsNoneAndAreReported) {
    Download("seeds/v1.cvr", "good v1");
    // A write still in the queue could land after the torn text and repair it, so the queue is
    // emptied and the facade dropped first.
    queue->WaitForAll();
    facade.reset();
    Tests::WriteFileText(folder.Path() / "data" / "save" / "resource_provider_tags_v2.bin",
                         "torn tags, not a record");
    Recreate();
    EXPECT_FALSE(facade->GetStoredResourceId("seeds"));
    EXPECT_FALSE(errors->Reports().empty());
    facade->RegisterResource(Descriptor("seeds/v2.cvr"));
    // v2 is never answered, and with the tag lost nothing leads to the v1 download, so the shipped
    // copy is what remains.
    EXPECT_EQ(Text(LoadNow()), "shipped copy");
}

TEST_F(FallbackFacadeTest, MissingCollaboratorsAreNamed) {
    auto shipped = std::make_shared<StreamingAssetsFileProvider>(folder.Path());
    auto data = std::make_shared<Fakes::FakeFolderDataProvider>(folder.Path());
    // Runs the constructor call and returns the parameter named by the exception, or an empty
    // string if nothing was thrown.
    const auto name = [&](auto make) -> std::string {
        try {
            make();
        } catch (const Base::ArgumentException& e) {
            return e.ParamName();
        }
        return "";
    };
    // Several arguments are null here and in the next call; the leftmost one must be named, which
    // pins the order of the checks.
    EXPECT_EQ(name([&] { FallbackWebResourceProviderV2(nullptr, nullptr, nullptr, nullptr); }),
              "webProvider");
    EXPECT_EQ(name([&] { FallbackWebResourceProviderV2(cache, nullptr, nullptr, data); }),
              "streamingAssetsProvider");
    EXPECT_EQ(name([&] { FallbackWebResourceProviderV2(cache, shipped, nullptr, data); }), "cacheProvider");
    EXPECT_EQ(name([&] { FallbackWebResourceProviderV2(cache, shipped, cache, nullptr); }), "dataProvider");
}

// The first facade over the same cache, shipped files and saves.
class FirstFacadeTest : public FallbackFacadeTest {
protected:
    // The base constructor has already run, so the folder, the server and the cache are ready to
    // be shared.
    FirstFacadeTest() {
        Tests::WriteFileBytes(folder.Path() / "assets" / "store.cvr", Package("shipped store"));
        first = std::make_shared<FallbackWebResourceProvider>(
            cache, std::make_shared<StreamingAssetsFileProvider>(folder.Path() / "assets"), cache, Saves());
        finished = first->SubscribePreloadFinished([this](const PreloadResult& result) {
            preloads.push_back(result.Descriptor.Name.value_or("-") +
                               (result.HasValidationErrors ? " refused" : " ok"));
        });
    }
    // The shipped path also identifies the resource: tags are looked up by "store.cvr", whichever
    // remote version is current.
    static ResourceDescriptor Store(std::optional<std::string> name) {
        return ResourceDescriptor{std::move(name), "store.cvr", StartsGood};
    }
    Result LoadFirst(const std::string& name) {
        auto load = first->Load(name, {});
        WaitFor([&] { return load.IsCompleted(); });
        // WaitFor may have returned on a timeout, so completion is checked again before the result
        // is taken.
        return load.IsCompleted() ? load.Result() : Result();
    }
    void Preloaded(const std::string& name, std::optional<std::string> body) {
        const std::size_t before = preloads.size();
        first->Preload(Store(name));
        server->Answer(name, std::move(body));
        // This facade raises a single event for a preload, at its end, where the second one raises
        // another at registration.
        WaitFor([&] { return preloads.size() == before + 1; });
    }

    std::shared_ptr<FallbackWebResourceProvider> first;
    std::vector<std::string> preloads;
    Base::Subscription finished;
};

TEST_F(FirstFacadeTest, VersionsAnswerInTurnAndTheOlderFileGoes) {
    Preloaded("store/v1.cvr", "good v1");
    EXPECT_EQ(preloads, std::vector<std::string>{"store/v1.cvr ok"});
    // Accepting a download records it under the shipped path, which is how a request for a newer
    // version finds it later.
    EXPECT_EQ(first->GetTag("store.cvr"), "store/v1.cvr");
    first->Preload(Store("store/v2.cvr"));
    // The load asks for v2 by name but gets v1, the version tagged for the same shipped file.
    EXPECT_EQ(Text(LoadFirst("store/v2.cvr")), "good v1"); // v2 still downloading
    server->Answer("store/v2.cvr", "bad v2, refused");
    WaitFor([&] { return preloads.size() == 2; });
    EXPECT_EQ(preloads.back(), "store/v2.cvr refused");
    EXPECT_FALSE(Cached("store/v2.cvr"));
    EXPECT_EQ(Text(LoadFirst("store/v2.cvr")), "good v1");
    // v2 was deleted when it was refused, so preloading it again goes back to the server;
    // accepting it now removes v1.
    Preloaded("store/v2.cvr", "good v2");
    EXPECT_FALSE(Cached("store/v1.cvr"));
    EXPECT_EQ(first->GetTag("store.cvr"), "store/v2.cvr");
    EXPECT_EQ(Text(LoadFirst("store/v2.cvr")), "good v2");

    // A cached version preloads nothing.
    const std::size_t requests = server->Requests.size();
    first->Preload(Store("store/v2.cvr"));
    EXPECT_EQ(preloads.back(), "store/v2.cvr ok");
    // The unchanged count shows that the server was not asked.
    EXPECT_EQ(server->Requests.size(), requests);
    EXPECT_TRUE(errors->Reports().empty());
}

TEST_F(FirstFacadeTest, NoNameRemovesTheTagAndAnUnknownNameIsNoData) {
    Preloaded("store/v1.cvr", "good v1");
    first->Preload(Store(std::nullopt));
    // "-" is what the fixture's handler writes for a descriptor without a name.
    EXPECT_EQ(preloads.back(), "- ok");
    EXPECT_FALSE(first->GetTag("store.cvr"));
    // With no tag left, loading by the shipped path gives the shipped file, while the v1 download
    // stays on disk.
    EXPECT_EQ(Text(LoadFirst("store.cvr")), "shipped store");
    EXPECT_TRUE(Cached("store/v1.cvr"));

    EXPECT_EQ(Text(LoadFirst("never/preloaded.cvr")), "<none>");
    // The single report belongs to the unknown name; the load of the shipped file before it added
    // none.
    ASSERT_EQ(errors->Reports().size(), 1u);
    EXPECT_EQ(errors->Reports()[0].Source, "FallbackWebResourceProvider.Load");
    EXPECT_EQ(errors->Reports()[0].Reason, Platform::ExceptionReason::no_data);
    EXPECT_EQ(errors->Reports()[0].Message, "No data");
}

TEST_F(FirstFacadeTest, ANewPreloadCancelsTheRunningOneOfTheSameResource) {
    first->Preload(Store("store/v1.cvr"));
    first->Preload(Store("store/v2.cvr"));
    // Nothing was answered yet, so this one event can come only from cancelling v1, which ends
    // without data and counts as refused.
    WaitFor([&] { return preloads.size() == 1; });
    EXPECT_EQ(preloads[0], "store/v1.cvr refused");
    server->Answer("store/v2.cvr", "good v2");
    WaitFor([&] { return preloads.size() == 2; });
    EXPECT_EQ(preloads[1], "store/v2.cvr ok");
}

} // namespace
} // namespace Corvane::Net::Content::Testing
