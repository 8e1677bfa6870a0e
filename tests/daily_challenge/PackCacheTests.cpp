// The month packs on disk: saving with a CRC check, the cache tables, reads
// by date with the whole-pack check, the reply's validity rules and the
// shipped packs' folder.
#include "DailyChallengeTestSupport.h"
#include "core/data/CrcCalculator.h"
#include "daily_challenge/content/cache/DailyChallengeCacheManager.h"
#include "daily_challenge/content/cache/DailyChallengeLocalPath.h"
#include "daily_challenge/content/cache/DailyChallengeResourcesProvider.h"
#include "daily_challenge/content/cache/Validator.h"
#include "daily_challenge/core/DateTimeExtensions.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using DataManagement::CrcCalculator::GetCrc;
using DateTimeExtensions::ToUnixTimestamp;

// A pack holding one text asset per name.
Bytes Pack(const std::vector<std::pair<std::string, std::string>>& assets) {
    CVR::CvrPackageWriter writer(false);
    for (const auto& [name, text] : assets) {
        const Bytes bytes = Tests::ToBytes(text);
        // The name is stored only as its hash, so a reader finds an asset by hashing the same
        // name.
        writer.AddResource(CVR::HashValue::Hash(name), bytes);
    }
    return writer.Build();
}

// The cache tables key a month by the stamp of its first day at midnight. Any other day would miss
// the entry.
std::uint32_t Month(int year, int month) {
    return ToUnixTimestamp(Date(year, month, 1));
}

// The checksum is that of the given bytes. Passing other bytes than those saved later makes a
// mismatch on purpose.
DailyChallengeBackendFileModel FileOf(std::uint32_t id, const Bytes& bytes, std::uint32_t updatedAt = 100) {
    return {id, "/packs/" + std::to_string(id), GetCrc(bytes), updatedAt};
}

// Runs the controller, the cache manager and the reader over one set of tables. The cache manager
// takes the controller and the reader takes both, so the members must keep this order.
class PackCache : public testing::Test, public DailyChallengeFixture {
protected:
    PackCache() {
        _data.Initialize();
        // Taken after Initialize and shared with the controller, so a change made through _reply,
        // such as IsRepeatable, is seen by the next read.
        _reply = _data.BackendData().Response;
    }
    std::vector<std::string> Reports() const { return Testing::Reports(*_analytics); }
    fs::path PackFile(std::uint32_t id) const { return _cache.Folder() / std::to_string(id); }
    // A saved pack used by `month`.
    DailyChallengeBackendFileModel Cached(std::uint32_t id, std::uint32_t month, const Bytes& bytes) {
        // Two tables are filled: SaveFile lists the pack by its id, and the content row ties the
        // month to that id. A read by date needs both.
        const DailyChallengeBackendFileModel file = FileOf(id, bytes);
        EXPECT_TRUE(_cache.SaveFile(bytes, file));
        _cache.AddContentToCached({month, id, 1, 100});
        return file;
    }

    DailyChallengeDataController _data{_settings, _provider};
    DailyChallengeCacheManager _cache{_data};
    DailyChallengeResourcesProvider _resources{_data, _cache};
    std::shared_ptr<DailyChallengeBackendResponseModel> _reply;
};

TEST_F(PackCache, APackIsSavedUnderItsIdOnlyWithItsCrc) {
    const Bytes good = Pack({{"levels", "1 2 3"}});
    const DailyChallengeBackendFileModel file = FileOf(17, good);
    ASSERT_TRUE(_cache.SaveFile(good, file));
    EXPECT_EQ(_cache.Folder(),
              fs::path(Utils::ApplicationUtils::OpsResources()) / "com.corvane.dailychallenge");
    EXPECT_EQ(Tests::ReadFileBytes(PackFile(17)), good);
    EXPECT_EQ(_provider.GetCacheManagerData()->CachedFiles.At(17), file);

    // A wrong pack under a known name leaves the good one and its entry.
    const Bytes bad = Pack({{"levels", "tampered"}});
    // The newer entry still carries the good pack's checksum, so the bad bytes cannot match. Had
    // the table been changed before the check, the entry would now show 200 and not 100.
    DailyChallengeBackendFileModel newer = file;
    newer.UpdatedAt = 200;
    EXPECT_FALSE(_cache.SaveFile(bad, newer));
    EXPECT_EQ(Tests::ReadFileBytes(PackFile(17)), good);
    EXPECT_EQ(_data.CacheManagerData().CachedFiles.At(17), file);
    EXPECT_EQ(Reports(), std::vector<std::string>{"CacheManager/read_exception"});
    EXPECT_EQ(_analytics->EventsNamed("game_handled_exception").at(0).Param("message"), "crc is invalid");

    // Under an unknown id the same mismatch must leave neither a file nor a table entry behind.
    EXPECT_FALSE(_cache.SaveFile(bad, FileOf(18, good)));
    EXPECT_FALSE(fs::exists(PackFile(18)));
    EXPECT_FALSE(_data.CacheManagerData().CachedFiles.ContainsKey(18));
}

TEST_F(PackCache, ApplyUpdatesMovesOnlyTheMonthsOfThatFile) {
    // January uses file 1 and waits for file 2, while February waits for file 3. Applying file 2
    // moves January's row into use and leaves February waiting.
    _cache.AddContentToCached({Month(2024, 1), 1, 1, 100});
    _cache.AddContentToUpdate({Month(2024, 1), 2, 1, 200});
    _cache.AddContentToUpdate({Month(2024, 2), 3, 1, 200});
    // Path, checksum and time are blank: the file id alone selects the rows to move.
    _cache.ApplyUpdates({2, "", 0, 0});
    const DailyChallengeCacheManagerDataModel& tables = _data.CacheManagerData();
    EXPECT_EQ(tables.CachedContent.At(Month(2024, 1)).FileId, 2u);
    EXPECT_EQ(tables.CachedContentToUpdate.Count(), 1u);
    EXPECT_TRUE(tables.CachedContentToUpdate.ContainsKey(Month(2024, 2)));
    // The file on disk is compared with the tables in memory, so the move has been saved as well.
    EXPECT_EQ(*_provider.GetCacheManagerData(), tables);

    CountWrites();
    _cache.ApplyUpdates({9, "", 0, 0});
    EXPECT_EQ(Writes, 2) << "saved (its checksum list and the file) although nothing moved";
    EXPECT_EQ(tables.CachedContentToUpdate.Count(), 1u);
}

TEST_F(PackCache, SameOrNewerPackOnDisk) {
    const Bytes bytes = Pack({{"a", "x"}});
    const DailyChallengeBackendFileModel cached = Cached(5, Month(2024, 3), bytes);
    // The asked entry has checksum 0 and still passes in the first two cases. The disk file is
    // therefore checked against the cached entry's checksum, not the asked one.
    auto with = [&](std::uint32_t id, std::uint32_t updatedAt) {
        return DailyChallengeBackendFileModel{id, "", 0, updatedAt};
    };
    struct Case {
        const char* name;
        DailyChallengeBackendFileModel asked;
        bool changeOnDisk;
        bool removeFromDisk;
        bool expected;
        FileCheckFailReason reason;
    };
    // The cached stamp is 100. Asking for 100 or 99 is satisfied by the pack on disk, asking for
    // 101 is not. The last two cases ask with stamp 0, so only the disk state can make them fail.
    const Case cases[] = {
        {"same", with(5, cached.UpdatedAt), false, false, true, FileCheckFailReason::None},
        {"cached newer", with(5, cached.UpdatedAt - 1), false, false, true, FileCheckFailReason::None},
        {"reply newer", with(5, cached.UpdatedAt + 1), false, false, false, FileCheckFailReason::UpdatedAt},
        {"not listed", with(6, 0), false, false, false, FileCheckFailReason::FileNotExist},
        {"listed, not on disk", with(5, 0), false, true, false, FileCheckFailReason::FileNotExist},
        {"changed on disk", with(5, 0), true, false, false, FileCheckFailReason::Crc},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an intact pack, since the case before may have removed or changed
        // it.
        Tests::WriteFileBytes(PackFile(5), bytes);
        if (c.changeOnDisk) {
            Tests::WriteFileText(PackFile(5), "changed");
        }
        if (c.removeFromDisk) {
            fs::remove(PackFile(5));
        }
        // Starts as a failure reason, so a success has to set it to None and cannot just leave it
        // alone.
        FileCheckFailReason reason = FileCheckFailReason::UpdatedAt;
        EXPECT_EQ(_cache.IsSameOrNewerFileExists(&c.asked, reason), c.expected);
        EXPECT_EQ(reason, c.reason);
    }
    // Of the six cases only the changed file is reported. A pack that is older, unlisted or absent
    // is an ordinary answer.
    EXPECT_EQ(Reports(), std::vector<std::string>{"CacheManager.IsSameOrNewerFileExists/read_exception"});
    FileCheckFailReason reason = FileCheckFailReason::None;
    EXPECT_FALSE(_cache.IsSameOrNewerFileExists(nullptr, reason));
    EXPECT_EQ(reason, FileCheckFailReason::FileNotExist);
}

TEST_F(PackCache, ReadsAnAssetOfTheDaysPack) {
    Cached(3, Month(2024, 3), Pack({{"march", "level list"}, {"empty", ""}}));
    EXPECT_EQ(_resources.GetResourceString(Date(2024, 3, 9), "march"), "level list");
    // The two reads differ for a missing asset: text gives an empty string, bytes give nullopt.
    // Nullopt from the text read means that there was no pack to read.
    EXPECT_EQ(_resources.GetResourceString(Date(2024, 3, 9), "absent"), "") << "a pack without the asset";
    EXPECT_EQ(_resources.GetResourceBytes(Date(2024, 3, 9), "absent"), std::nullopt);
    EXPECT_EQ(_resources.GetResourceString(Date(2024, 4, 9), "march"), std::nullopt) << "no pack for April";
    fs::remove(PackFile(3));
    EXPECT_EQ(_resources.GetResourceString(Date(2024, 3, 9), "march"), std::nullopt) << "listed, not on disk";
    EXPECT_TRUE(Reports().empty());
}

TEST_F(PackCache, AChangedPackReadsAsNothingOnceAndIsDeleted) {
    Cached(3, Month(2024, 3), Pack({{"march", "level list"}}));
    int invalidated = 0;
    auto subscription = _resources.FileInvalidated().Subscribe([&] { ++invalidated; });
    Tests::WriteFileText(PackFile(3), "garbage");
    // The whole pack is checked before an asset is taken from it. On a mismatch the read gives
    // nothing, deletes the file, raises FileInvalidated and reports once.
    EXPECT_EQ(_resources.GetResourceString(Date(2024, 3, 9), "march"), std::nullopt);
    EXPECT_FALSE(fs::exists(PackFile(3)));
    EXPECT_EQ(invalidated, 1);
    EXPECT_EQ(Reports(), std::vector<std::string>{"ResourceManager/read_exception"});
    // The file is gone by now, so this read ends at the missing pack and does not reach the check.
    // That is why the count stays at 1.
    EXPECT_EQ(_resources.GetResourceString(Date(2024, 3, 9), "march"), std::nullopt);
    EXPECT_EQ(invalidated, 1);
}

TEST_F(PackCache, ARepeatableMonthReadsTheSameMonthOfAnotherYear) {
    _reply->IsRepeatable = true;
    Cached(3, Month(2024, 3), Pack({{"march", "2024 list"}}));
    // March 2025 has no row of its own, so the March 2024 pack answers. The flag is looked up at
    // each read: clearing it below takes the answer away at once.
    EXPECT_EQ(_resources.GetResourceString(Date(2025, 3, 9), "march"), "2024 list");
    _reply->IsRepeatable = false;
    EXPECT_EQ(_resources.GetResourceString(Date(2025, 3, 9), "march"), std::nullopt);
}

TEST_F(PackCache, NamesFromOutsideStayInThePackFolder) {
    const fs::path victim = _folder.Dir.Path() / "victim";
    Tests::WriteFileText(victim, "keep");
    EXPECT_EQ(_cache.GetPath("../../victim"), std::nullopt);
    // The checksum fits the bytes, so the refusal can come only from the name.
    EXPECT_FALSE(_cache.TrySaveFile("../victim", Tests::ToBytes("x"), GetCrc(Tests::ToBytes("x"))));
    EXPECT_EQ(Tests::ReadFileText(victim), "keep");
    // Deleting by path succeeds when there is nothing to delete. Deleting by entry, on the next
    // line, fails when the id is not in the table.
    EXPECT_TRUE(_cache.DeleteFile(_cache.Folder() / "never-there")) << "no file is no failure";
    EXPECT_FALSE(_cache.DeleteFile(DailyChallengeBackendFileModel{42, "", 0, 0})) << "unlisted";
}

TEST(PackValidator, ShippedContent) {
    Fakes::ScopedRecordingAnalytics analytics;
    // The fields are date, file id, award id and update time. A date and a file id are required,
    // while the good row has award 0 and passes.
    const DailyChallengeBackendContentModel noDate{0, 1, 1, 0}, noFile{5, 0, 1, 0}, good{5, 1, 0, 0};
    EXPECT_FALSE(Validator::IsValidContent(nullptr));
    EXPECT_FALSE(Validator::IsValidContent(&noDate));
    EXPECT_FALSE(Validator::IsValidContent(&noFile));
    EXPECT_TRUE(Validator::IsValidContent(&good));
    // Type and message are joined so that one comparison covers both and the order of the events.
    // Four checks give three events, as the good row reports nothing.
    std::vector<std::string> messages;
    for (const Fakes::RecordedEvent& e : analytics->EventsNamed("dc_error")) {
        messages.push_back(e.Param("type").value_or("") + " " + e.Param("message").value_or(""));
    }
    EXPECT_EQ(messages,
              (std::vector<std::string>{"dc_content_local 5:Content is null", "dc_content_local 5:Date=0",
                                        "dc_content_local 5:FileId=0"}));
}

TEST(PackValidator, CatalogueReply) {
    struct Case {
        const char* name;
        std::vector<DailyChallengeBackendContentModel> content;
        bool withHost;
        bool useCustomCvr;
        bool valid;
        std::size_t kept;
        std::size_t errors;
    };
    // Validation removes unusable rows from the reply it is given, and kept counts what is left.
    // In "mixed" the row without a date and the one without a pack go, giving two errors and one
    // row. A row without a cup is reported but stays. Without a host the reply is invalid, though
    // its row is kept and nothing is reported.
    const Case cases[] = {
        {"only entry without date", {{0, 1, 1, 0}}, true, false, false, 0, 1},
        {"only entry without pack", {{5, 0, 1, 0}}, true, false, false, 0, 1},
        {"without pack, custom packs", {{5, 0, 1, 0}}, true, true, true, 1, 0},
        {"without cup is kept", {{5, 1, 0, 0}}, true, false, true, 1, 1},
        {"mixed", {{0, 1, 1, 0}, {5, 1, 1, 0}, {6, 0, 1, 0}}, true, false, true, 1, 2},
        {"no host", {{5, 1, 1, 0}}, false, false, false, 1, 0},
        {"no content", {}, true, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder per case makes the error count start at zero.
        Fakes::ScopedRecordingAnalytics analytics;
        DailyChallengeBackendResponseModel reply;
        reply.Content.assign(c.content.begin(), c.content.end());
        reply.Files.push_back({1, "/p/1", 0, 0});
        if (c.withHost) {
            reply.Cdn.push_back("http://127.0.0.1");
        }
        EXPECT_EQ(Validator::ValidateBackendResponse(&reply, c.useCustomCvr), c.valid);
        EXPECT_EQ(reply.Content.size(), c.kept);
        EXPECT_EQ(analytics->EventsNamed("dc_error").size(), c.errors);
    }
    EXPECT_FALSE(Validator::ValidateBackendResponse(nullptr, false));
}

TEST(PackLocalPath, ShippedPacksFolder) {
    using DailyChallengeLocalPath::GetStreamingAssetsContentPath;
    // The platform folder comes below the base, then the version if there is one. An empty version
    // adds no level.
    const fs::path base = fs::path("assets") / "Corvane" / "com.corvane.dailychallenge";
    EXPECT_EQ(GetStreamingAssetsContentPath("assets", DailyChallengeBackendPlatform::android, ""),
              base / "android");
    EXPECT_EQ(GetStreamingAssetsContentPath("assets", DailyChallengeBackendPlatform::ios, "v2"),
              base / "ios" / "v2");
    // Joined as it stands, this would lead out of the android folder.
    EXPECT_EQ(GetStreamingAssetsContentPath("assets", DailyChallengeBackendPlatform::android, "../x"),
              std::nullopt);
    // Appending an absolute path with the filesystem operator drops everything before it, so the
    // result would be /etc itself. It has to be refused, not joined.
    EXPECT_EQ(GetStreamingAssetsContentPath("assets", DailyChallengeBackendPlatform::android, "/etc"),
              std::nullopt);
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
