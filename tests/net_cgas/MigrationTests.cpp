/*
 * Checks the one-time conversion of a cache folder with JSON metadata into binary records. Each
 * test lays out files in the old form, starts the cache over them and then looks at the files and
 * the handled-exception reports left behind. A marker file, written even when some files could not
 * be converted, keeps later starts from converting again.
 */
#include "CgasCacheFixture.h"

namespace Corvane::CGAS::Tests {
namespace {

namespace fs = std::filesystem;
using Corvane::Tests::ToBytes;

using CgasMigration = CgasCacheTest;

TEST_F(CgasMigration, OlderCacheBecomesRecordsOnce) {
    const std::string oldMeta =
        R"({"ETag":"e1","ExpirationSeconds":3600,"LastAccessTimeUtc":"01/02/2025 10:00:00"})";
    Data.Write("persistent/cgas_cache/top", "top bytes");
    Data.Write("persistent/cgas_cache/top.cvm", oldMeta);
    Data.Write("persistent/cgas_cache/sub/deep", "deep bytes");
    Data.Write("persistent/cgas_cache/sub/deep.cvm", oldMeta);
    Data.Write("persistent/cgas_cache/empty", "x");
    Data.Write("persistent/cgas_cache/empty.cvm", "");
    Data.Write("persistent/cgas_cache/coord", R"({"cdn":["http://a","http://b"]})");
    // The cleaning would take the old resources away: keep it from running.
    Cache = std::make_unique<CacheController>(Persistent(), Json, Reports, [](std::function<void()>) {});
    Core::GamehostMainThreadDispatcher::Drain();

    // The old JSON has no counterpart for the fourth field, so it comes out as 0.
    const CachedResourceMetaV2 expected{"e1", 3600, "01/02/2025 10:00:00", 0};
    EXPECT_EQ(MetaOnDisk("top"), expected);
    EXPECT_EQ(MetaOnDisk("sub/deep"), expected);
    EXPECT_FALSE(fs::exists(Folder() / "empty.cvm"));
    EXPECT_EQ(Serialization::GeneratedContainer<CoordContentResponseModelV2>::DeserializeContainer(
                  Corvane::Tests::ReadFileBytes(Folder() / "coord")),
              (CoordContentResponseModelV2{{"http://a", "http://b"}}));
    EXPECT_TRUE(fs::exists(Folder() / "migrated_to_binary.cvm"));

    const auto reports = HandledExceptions();
    ASSERT_EQ(reports.size(), 1u);
    // The keys are compared as a vector, so their order is pinned along with their names.
    EXPECT_EQ(reports[0].ParamKeys(),
              (std::vector<std::string>{"module", "version", "source", "reason", "object", "message"}));
    EXPECT_EQ(reports[0].Param("reason"), "migration_exeption");
    EXPECT_EQ(reports[0].Param("object"), "empty");
    // The message ends with the file's text, which is empty here, so nothing follows "Meta: ".
    EXPECT_EQ(reports[0].Param("message"),
              "Incorrect meta: " + (Folder() / "empty.cvm").string() + ". Meta: ");

    // A converted cache keeps serving; the next start converts nothing.
    Cache->UpdateResourceExpirationSeconds("top", 0);
    // Written after the marker exists: if the next start converted again, this "{}" would be
    // replaced or removed.
    Data.Write("persistent/cgas_cache/later.cvm", "{}");
    Cache.reset();
    // The report about "empty" has to go first, or the final check for no reports would still see
    // it.
    Recorder->Clear();
    StartCache();
    EXPECT_EQ(Read("top")->Data, ToBytes("top bytes"));
    EXPECT_EQ(Corvane::Tests::ReadFileText(Folder() / "later.cvm"), "{}");
    EXPECT_TRUE(HandledExceptions().empty());
}

TEST_F(CgasMigration, BadFilesStopNeitherTheOthersNorTheMarker) {
    Data.Write("persistent/cgas_cache/bad.cvm", "{not json");
    Data.Write("persistent/cgas_cache/good", "g");
    Data.Write("persistent/cgas_cache/good.cvm", R"({"ETag":"g","ExpirationSeconds":0})");
    Data.Write("persistent/cgas_cache/coord", "[1, 2");
    StartCache();
    // Unreadable metadata is deleted, whereas the unreadable "coord" below keeps its old text;
    // each of the two accounts for one report.
    EXPECT_FALSE(fs::exists(Folder() / "bad.cvm"));
    // A field absent from the JSON takes its empty value, here the last access time.
    EXPECT_EQ(MetaOnDisk("good"), (CachedResourceMetaV2{"g", 0, "", 0}));
    EXPECT_EQ(Corvane::Tests::ReadFileText(Folder() / "coord"), "[1, 2");
    EXPECT_TRUE(fs::exists(Folder() / "migrated_to_binary.cvm"));
    EXPECT_EQ(HandledExceptions().size(), 2u);
}

TEST_F(CgasMigration, AFreshInstallationMakesTheFolderAndTheMarker) {
    StartCache();
    EXPECT_EQ(Corvane::Tests::ListFolder(Folder()), std::vector<std::string>{"migrated_to_binary.cvm"});
    EXPECT_TRUE(HandledExceptions().empty());
}

} // namespace
} // namespace Corvane::CGAS::Tests
