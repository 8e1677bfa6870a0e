/*
 * Exercises the on-disk resource cache through the fixture: data files with .cvm metas beside
 * them, CRC checks, expiry, refused ids and the coordinator file. Most tests start the cache,
 * store or plant files, then let the queued work finish with Settle before looking at the folder,
 * the reported states and the handled exceptions. Time is moved by hand on two separate clocks:
 * CTime gives the timestamps written to metas, and TaskClock drives read timeouts. The last test
 * uses real worker threads instead.
 */
#include "CgasCacheFixture.h"
#include "core/tasks/TaskClock.h"

#include <algorithm>
#include <random>
#include <thread>
#include <zlib.h>

namespace Corvane::CGAS::Tests {
namespace {

namespace fs = std::filesystem;
using Corvane::Tests::ToBytes;

// Calculates the checksum with zlib directly, so the cache's own CRC code is compared with an
// independent result.
std::uint32_t ZlibCrc(const Bytes& bytes) {
    return static_cast<std::uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())));
}

// The fields are the ETag, the expiry in seconds, the last access time and the CRC. The CRC
// matches the given bytes, so a test that wants a mismatch has to change the file after storing
// it.
CachedResourceMetaV2 MetaFor(const Bytes& bytes, std::int32_t expiry = 3600) {
    return {"etag-1", expiry, "", ZlibCrc(bytes)};
}

using CgasCache = CgasCacheTest;

TEST_F(CgasCache, StoredBytesReadBackWithTheirMeta) {
    StartCache();
    const Bytes bytes = ToBytes("level data");
    ASSERT_TRUE(Store("levels/one", bytes, MetaFor(bytes)));
    EXPECT_TRUE(Cache->IsResourceCached("levels/one"));
    EXPECT_FALSE(Cache->IsCachingResource("levels/one"));
    EXPECT_EQ(Corvane::Tests::ReadFileBytes(Folder() / "levels/one"), bytes);

    const auto meta = MetaOnDisk("levels/one");
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->ETag, "etag-1");
    EXPECT_EQ(meta->ExpirationSeconds, 3600);
    EXPECT_EQ(meta->Crc, ZlibCrc(bytes));

    // The test clock starts at 12:00:00, so 90 seconds later the read must stamp 12:01:30.
    Core::CTime::Advance(Core::TimeSpan::FromSeconds(90));
    const auto read = Read("levels/one");
    EXPECT_EQ(read->Successes, 1);
    EXPECT_EQ(read->Data, bytes);
    EXPECT_EQ(MetaOnDisk("levels/one")->LastAccessTimeUtc, "03/04/2026 12:01:30");
    EXPECT_TRUE(HandledExceptions().empty());
}

// One way to spoil a stored data file; the name labels the failing case in the test output.
struct Damage {
    const char* Name;
    std::function<void(const fs::path&)> Apply;
};

TEST_F(CgasCache, DamagedDataFailsItsCrcAndIsRemoved) {
    const std::vector<Damage> damages = {
        {"one flipped byte",
         [](const fs::path& path) {
             Bytes bytes = Corvane::Tests::ReadFileBytes(path);
             // Turns the '3' (0x33) of "0123456789" into '2' (0x32). The length stays the same, so
             // a check of the size alone would miss it.
             bytes[3] ^= 0x01;
             Corvane::Tests::WriteFileBytes(path, bytes);
         }},
        {"replaced behind the cache's back",
         [](const fs::path& path) { Corvane::Tests::WriteFileText(path, "something else entirely"); }},
    };
    StartCache();
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.Name);
        // Otherwise the mismatch line logged for the previous damage could satisfy the search
        // below.
        ErrorLines.clear();
        const Bytes bytes = ToBytes("0123456789");
        // Stores afresh for each damage, since the failed read of the previous round removed both
        // files.
        ASSERT_TRUE(Store("data.bin", bytes, MetaFor(bytes)));
        damage.Apply(Folder() / "data.bin");

        const auto read = Read("data.bin");
        EXPECT_EQ(read->Failures, 1);
        EXPECT_EQ(read->Successes, 0);
        EXPECT_FALSE(fs::exists(Folder() / "data.bin"));
        EXPECT_FALSE(fs::exists(Folder() / "data.bin.cvm"));
        EXPECT_TRUE(std::ranges::any_of(ErrorLines, [](const std::string& line) {
            return line.find("CRC mismatch") != std::string::npos &&
                   line.find("data.bin") != std::string::npos;
        }));
    }
}

TEST_F(CgasCache, ZeroCrcIsNeverCompared) {
    StartCache();
    // The last field, a CRC of 0, means that no checksum is known, so the altered bytes below are
    // returned as a success instead of being removed.
    ASSERT_TRUE(Store("converted", ToBytes("abc"), CachedResourceMetaV2{"e", 0, "", 0}));
    Corvane::Tests::WriteFileText(Folder() / "converted", "changed");
    EXPECT_EQ(Read("converted")->Data, ToBytes("changed"));
}

TEST_F(CgasCache, MetaWithoutItsDataIsDeletedOnReading) {
    StartCache();
    ASSERT_TRUE(Store("orphan", ToBytes("abc"), MetaFor(ToBytes("abc"))));
    fs::remove(Folder() / "orphan");
    // Asking for the meta is enough to trigger the clean-up; no read of the data is needed.
    EXPECT_FALSE(Cache->GetCachedResourceMeta("orphan"));
    EXPECT_FALSE(fs::exists(Folder() / "orphan.cvm"));
}

TEST_F(CgasCache, OnlyReadingTheBytesMovesTheLastAccess) {
    StartCache();
    const Bytes bytes = ToBytes("abc");
    ASSERT_TRUE(Store("r", bytes, MetaFor(bytes)));
    const std::string stored = MetaOnDisk("r")->LastAccessTimeUtc;

    Core::CTime::Advance(Core::TimeSpan::FromSeconds(10));
    EXPECT_EQ(Cache->ProvideResourcePath("r"), Folder() / "r");
    // The batch lookup returns the paths it finds and lists the other ids as failed, so one
    // missing id does not spoil the rest.
    const auto paths = Cache->ProvideResourcePath(std::vector<std::string>{"r", "missing"});
    EXPECT_EQ(paths.Paths.size(), 1u);
    EXPECT_EQ(paths.Failed, std::vector<std::string>{"missing"});
    // Ten seconds have passed and two path lookups were made, yet the stamp is still the one from
    // storing.
    EXPECT_EQ(MetaOnDisk("r")->LastAccessTimeUtc, stored);

    Read("r");
    EXPECT_EQ(MetaOnDisk("r")->LastAccessTimeUtc, "03/04/2026 12:00:10");
}

TEST_F(CgasCache, StoresOfOneIdRunInTurnAndTheSecondUpdates) {
    EnableResourceStates();
    StartCache();
    std::vector<bool> results;
    // Both stores are queued before anything is settled. Had they overlapped, the second might not
    // have found the first one's file and would have reported "downloaded" instead of "updated".
    Cache->CacheResource("same", ToBytes("first"), MetaFor(ToBytes("first")),
                         [&](bool ok) { results.push_back(ok); });
    Cache->CacheResource("same", ToBytes("second"), MetaFor(ToBytes("second")),
                         [&](bool ok) { results.push_back(ok); });
    Settle();
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    EXPECT_EQ(States(), (std::vector<std::string>{"same downloaded", "same updated"}));
    EXPECT_EQ(Read("same")->Data, ToBytes("second"));
}

TEST_F(CgasCache, FailedDataWriteLeavesNeitherFile) {
    EnableResourceStates();
    StartCache();
    // A folder where the data file belongs refuses the write; a meta of an
    // earlier copy is still there.
    fs::create_directories(Folder() / "blocked");
    Corvane::Tests::WriteFileText(Folder() / "blocked.cvm", "old meta");
    EXPECT_FALSE(Store("blocked", ToBytes("new"), MetaFor(ToBytes("new"))));
    // The obstructing folder itself is removed, along with the old meta, so a stale meta cannot
    // later be taken for a description of this resource.
    EXPECT_FALSE(fs::exists(Folder() / "blocked"));
    EXPECT_FALSE(fs::exists(Folder() / "blocked.cvm"));
    EXPECT_EQ(States(), std::vector<std::string>{"blocked deleted_cache_failed"});
    const auto reports = HandledExceptions();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("reason"), "write_exception");
    EXPECT_EQ(reports[0].Param("object"), "blocked");
}

TEST_F(CgasCache, StartUpCleaningDeletesWhatHasExpired) {
    EnableResourceStates();
    // Writes a last access time the given number of seconds before the fixture's start time, in
    // the format the metas use.
    const auto accessed = [&](int secondsAgo) {
        return (Start - Core::TimeSpan::FromSeconds(secondsAgo)).ToString();
    };
    // An entry expires once its age reaches its expiry: 3600 seconds old with an expiry of 3600
    // goes, 3599 stays. These files have to be in place before StartCache, because the cleaning
    // happens at start-up.
    Plant("expired", ToBytes("a"), {"e", 3600, accessed(3600), 0});
    Plant("fresh", ToBytes("b"), {"e", 3600, accessed(3599), 0});
    // An expiry of 0 means never, so even an age of 1,000,000 seconds does not matter.
    Plant("forever", ToBytes("c"), {"e", 0, accessed(1'000'000), 0});
    // An access time that cannot be parsed keeps the entry, although its expiry is just one
    // second.
    Plant("unparsed", ToBytes("d"), {"e", 1, "not a date", 0});
    // This one is long past its expiry, yet it stays: start-up cleaning does not delete entries in
    // subfolders.
    Plant("sub/old", ToBytes("e"), {"e", 1, accessed(3600), 0});
    StartCache();
    EXPECT_FALSE(fs::exists(Folder() / "expired"));
    EXPECT_FALSE(fs::exists(Folder() / "expired.cvm"));
    for (const char* kept : {"fresh", "forever", "unparsed", "sub/old"}) {
        EXPECT_TRUE(fs::exists(Folder() / kept)) << kept;
    }
    EXPECT_EQ(States(), std::vector<std::string>{"expired deleted_expired"});
}

TEST_F(CgasCache, ReadTimedOutFirstFailsAndLateBytesStillMoveTheLastAccess) {
    StartCache();
    const Bytes bytes = ToBytes("slow");
    ASSERT_TRUE(Store("slow", bytes, MetaFor(bytes)));
    // Starts a read with a timeout of one second and leaves its file work pending, so the timeout
    // can win.
    const auto read = StartRead("slow", 1);
    // Half of the timeout must not fail the read; the second half brings the total to exactly 1.0
    // and does. Draining the dispatcher is what lets the outcome reach the callback.
    Core::Tasks::TaskClock::Game().Advance(0.5);
    Core::GamehostMainThreadDispatcher::Drain();
    EXPECT_EQ(read->Failures, 0);
    Core::Tasks::TaskClock::Game().Advance(0.5);
    Core::GamehostMainThreadDispatcher::Drain();
    EXPECT_EQ(read->Failures, 1);

    Core::CTime::Advance(Core::TimeSpan::FromSeconds(30));
    // Now the pending file work runs. Its bytes come too late for the caller, who must not be
    // called a second time, but the access still counts and is stamped 30 seconds after the start.
    Settle();
    EXPECT_EQ(read->Failures, 1);
    EXPECT_EQ(read->Successes, 0);
    EXPECT_EQ(MetaOnDisk("slow")->LastAccessTimeUtc, "03/04/2026 12:00:30");
}

TEST_F(CgasCache, ReadsOfSeveralIdsGatherThoseThatArrive) {
    StartCache();
    ASSERT_TRUE(Store("a", ToBytes("A"), MetaFor(ToBytes("A"))));
    ASSERT_TRUE(Store("b", ToBytes("B"), MetaFor(ToBytes("B"))));
    std::optional<std::map<std::string, Bytes>> result;
    // The unknown id and the empty id are simply absent from the result; they neither fail the
    // batch nor hold it up.
    Cache->ProvideResourcesAsDictionary({"a", "missing", "b", ""}, 5,
                                        [&](auto read) { result = std::move(read); });
    Settle();
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, (std::map<std::string, Bytes>{{"a", ToBytes("A")}, {"b", ToBytes("B")}}));

    std::optional<std::map<std::string, Bytes>> none;
    // With no ids to wait for, the callback runs before the call returns, which is why no Settle
    // follows.
    Cache->ProvideResourcesAsDictionary({}, 5, [&](auto read) { none = std::move(read); });
    EXPECT_TRUE(none && none->empty());
}

TEST_F(CgasCache, IdsThatWouldLeaveTheCacheAreRefused) {
    StartCache();
    // Covers the empty id, the .cvm ending used for metas, the name coord, climbing out with "..",
    // absolute paths, backslashes, colons, and empty or "." path segments.
    const std::vector<std::string> ids = {"",     "x.cvm", "coord", "../escape", "/abs",
                                          "a\\b", "a//b",  "c:x",   "a/./b",     "a/"};
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        // Cleared for each id so that the count of two reports below belongs to this id alone.
        Recorder->Clear();
        std::optional<bool> stored;
        Cache->CacheResource(id, ToBytes("x"), MetaFor(ToBytes("x")), [&](bool ok) { stored = ok; });
        // The refusal arrives during the call, before Settle, so no work was queued for it.
        EXPECT_EQ(stored, false);
        EXPECT_FALSE(Cache->IsResourceCached(id));
        Settle();
        const auto reports = HandledExceptions();
        ASSERT_EQ(reports.size(), 2u) << "the store and the query";
        EXPECT_EQ(reports[0].Param("reason"), "invalid_value");
        EXPECT_EQ(reports[0].Param("object"), id);
    }
    // Listing three folder levels shows that no refused id left a file or folder behind;
    // "../escape", for example, would have appeared beside cgas_cache.
    EXPECT_EQ(Corvane::Tests::ListFolder(Data.Path()), std::vector<std::string>{"persistent"});
    EXPECT_EQ(Corvane::Tests::ListFolder(Persistent()), std::vector<std::string>{"cgas_cache"});
    EXPECT_EQ(Corvane::Tests::ListFolder(Folder()), std::vector<std::string>{"migrated_to_binary.cvm"});
}

TEST_F(CgasCache, UndecodableMetasStay) {
    StartCache();
    const Bytes bytes = ToBytes("abc");
    ASSERT_TRUE(Store("truncated", bytes, MetaFor(bytes)));
    Bytes meta = Corvane::Tests::ReadFileBytes(Folder() / "truncated.cvm");
    // Half a meta stands for a write that was cut short.
    meta.resize(meta.size() / 2);
    Corvane::Tests::WriteFileBytes(Folder() / "truncated.cvm", meta);

    ASSERT_TRUE(Store("random", bytes, MetaFor(bytes)));
    // A fixed seed gives the same 40 noise bytes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    Bytes noise(40);
    std::ranges::generate(noise, [&] { return static_cast<std::uint8_t>(random()); });
    Corvane::Tests::WriteFileBytes(Folder() / "random.cvm", noise);

    for (const char* id : {"truncated", "random"}) {
        EXPECT_FALSE(Cache->GetCachedResourceMeta(id)) << id;
        // Unlike a meta whose data is gone, a meta that cannot be decoded is left on disk; the
        // lookup merely returns nothing.
        EXPECT_TRUE(fs::exists(Folder() / (std::string(id) + ".cvm"))) << id;
    }
}

TEST_F(CgasCache, ClearingAndExpiryUpdates) {
    EnableResourceStates();
    StartCache();
    ASSERT_TRUE(Store("gone", ToBytes("x"), MetaFor(ToBytes("x"))));
    Cache->UpdateResourceExpirationSeconds("gone", 0);
    // The new expiry is already on disk when the call returns, and the states checked at the end
    // show that changing it reports none.
    EXPECT_EQ(MetaOnDisk("gone")->ExpirationSeconds, 0);
    Cache->ClearCachedResource("gone");
    Settle();
    EXPECT_FALSE(fs::exists(Folder() / "gone"));
    EXPECT_FALSE(fs::exists(Folder() / "gone.cvm"));
    EXPECT_EQ(States(), (std::vector<std::string>{"gone downloaded", "gone invalidated"}));
}

TEST_F(CgasCache, CoordinatorFileRoundTrips) {
    StartCache();
    EXPECT_FALSE(Cache->GetCoordsContent());
    const CoordContentResponseModelV2 coord{{"http://a", "http://b"}};
    Cache->CacheCoord(coord);
    // Read back without a Settle in between, so CacheCoord must have finished writing when it
    // returns. The result is the raw serialized bytes, which the test decodes itself.
    const auto bytes = Cache->GetCoordsContent();
    ASSERT_TRUE(bytes);
    EXPECT_EQ(Serialization::GeneratedContainer<CoordContentResponseModelV2>::DeserializeContainer(*bytes),
              coord);
    Cache->ClearCoordsContent();
    EXPECT_FALSE(Cache->GetCoordsContent());
}

// The runtime's own workers: outcomes still arrive through the dispatcher.
TEST_F(CgasCache, RealWorkersDeliverOnTheMainThread) {
    // Built directly instead of through StartCache, so the jobs run on real threads and Settle is
    // not used.
    Cache = std::make_unique<CacheController>(Persistent(), Json, Reports);
    const auto settle = [&](const std::function<bool()>& done) {
        // Waiting for the callback alone is not enough, since a job may still be running after it.
        // The drain after the loop delivers whatever the last job posted between the final pass
        // and its end.
        while (!done() || Cache->RunningJobs() > 0) {
            Core::GamehostMainThreadDispatcher::Drain();
            std::this_thread::yield();
        }
        Core::GamehostMainThreadDispatcher::Drain();
    };
    std::optional<bool> stored;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id calledOn;
    Cache->CacheResource("w", ToBytes("worker"), MetaFor(ToBytes("worker")), [&](bool ok) {
        stored = ok;
        calledOn = std::this_thread::get_id();
    });
    settle([&] { return stored.has_value(); });
    EXPECT_EQ(stored, true);
    // The worker does the file work, but the callback must run on the thread that drains the
    // dispatcher, here the test's own.
    EXPECT_EQ(calledOn, mainThread);
    const auto read = StartRead("w");
    settle([&] { return read->Successes + read->Failures > 0; });
    EXPECT_EQ(read->Data, ToBytes("worker"));
}

} // namespace
} // namespace Corvane::CGAS::Tests
