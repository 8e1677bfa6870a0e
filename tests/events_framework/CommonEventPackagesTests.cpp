/*
 * Tests which event packages a module keeps, fetches and deletes, and how a balance variant is
 * looked up in a package. The code under test works through a fake door that knows which packages
 * are downloaded and logs requests, aborts and removals as text, so expected behaviour is written
 * as strings in call order. Selection decides what is current and what is a pending update; the
 * controller then requests packages, takes the door's answers and runs the validator of a type
 * once its package is there and validation is allowed.
 */
#include "events/framework/common/BalanceVariantsUtils.h"
#include "events/framework/common/CommonEventPackagesController.h"
#include "events/framework/common/CommonEventPackagesInitialSelector.h"
#include "events/framework/common/CommonEventPackagesRemoval.h"
#include "fakes/FakeVaneUtils.h"
#include "fakes/events/FakePackagesDoor.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {
namespace {

using Package = Records::MasterConfigEventPackage;
using Records::EventPackageType;
namespace Selector = CommonEventPackagesInitialSelector;

// Short form for table rows: P(4, 9, 200) is type 4, id 9, updated at 200, and its key reads
// "4:9:200". The size is not part of the key, and only the space test sets it.
Package P(std::uint32_t type, std::uint32_t id, std::uint32_t updatedAt, std::uint32_t size = 10) {
    return Package{type, id, updatedAt, size, "u", 0};
}

using Testing::FakePackagesDoor;
using Testing::Key;

std::vector<std::string> Keys(const std::vector<Package>& packages) {
    std::vector<std::string> keys;
    for (const auto& p : packages) {
        keys.push_back(Key(p));
    }
    return keys;
}

std::string KeyOr(const std::optional<Package>& p) {
    return p ? Key(*p) : "none";
}

// One row per situation of the decision; C current, U pending update, N configured.
TEST(CommonEventPackageSelection, ApplyPackageUpdateDecidesEachSituation) {
    struct Row {
        const char* name;
        std::optional<Package> current;
        std::optional<Package> update;
        Package config;
        std::set<std::string> downloaded;
        std::string newCurrent;
        std::string newUpdate;
        std::vector<std::string> removed;
    };
    // N is the same in all rows, so what varies is C, U and the downloaded set. With C 4:9:100 on
    // disk and N not yet there, C stays usable and N becomes the update; once N is on disk too, it
    // takes over and 4:9:100 goes.
    const Package n = P(4, 9, 200);
    // A downloaded package of the same id is worth more than a newer one still to be fetched. When
    // C = N is not on disk but U 4:9:150 is, the older U becomes current and N 4:9:200 turns into
    // the update. Another id gets no such grace: C 4:3:100 is dropped at once even though it is
    // downloaded.
    const std::vector<Row> rows = {
        {"no C", std::nullopt, P(4, 9, 300), n, {}, "4:9:200", "none", {}},
        {"C = N downloaded, stale U", n, P(4, 9, 100), n, {"4:9:200"}, "4:9:200", "none", {"4:9:100"}},
        {"C = N not downloaded, no U", n, std::nullopt, n, {}, "4:9:200", "none", {}},
        {"C = N not downloaded, U of another id", n, P(4, 8, 300), n, {}, "4:9:200", "none", {"4:8:300"}},
        {"C = N not downloaded, U same id downloaded",
         n,
         P(4, 9, 150),
         n,
         {"4:9:150"},
         "4:9:150",
         "4:9:200",
         {}},
        {"C = N not downloaded, U same id not downloaded", n, P(4, 9, 150), n, {}, "4:9:200", "none", {}},
        {"C older, U = N, C downloaded", P(4, 9, 100), n, n, {"4:9:100"}, "4:9:100", "4:9:200", {}},
        {"C older, U same id downloaded takes C's place",
         P(4, 9, 100),
         P(4, 9, 150),
         n,
         {"4:9:100", "4:9:150"},
         "4:9:150",
         "4:9:200",
         {"4:9:100"}},
        {"C older, U same id not downloaded",
         P(4, 9, 100),
         P(4, 9, 150),
         n,
         {"4:9:100"},
         "4:9:100",
         "4:9:200",
         {"4:9:150"}},
        {"C older, U of another id",
         P(4, 9, 100),
         P(4, 7, 1),
         n,
         {"4:9:100"},
         "4:9:100",
         "4:9:200",
         {"4:7:1"}},
        {"C older, N already downloaded",
         P(4, 9, 100),
         std::nullopt,
         n,
         {"4:9:100", "4:9:200"},
         "4:9:200",
         "none",
         {"4:9:100"}},
        {"C of another id", P(4, 3, 100), std::nullopt, n, {"4:3:100"}, "4:9:200", "none", {"4:3:100"}},
        {"C older, not downloaded", P(4, 9, 100), std::nullopt, n, {}, "4:9:200", "none", {"4:9:100"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FakePackagesDoor door;
        door.Downloaded = row.downloaded;
        std::vector<Package> removed;
        const auto applied =
            Selector::ApplyPackageUpdate(row.current ? &*row.current : nullptr,
                                         row.update ? &*row.update : nullptr, row.config, door, &removed);
        EXPECT_EQ(KeyOr(applied.NewCurrent), row.newCurrent);
        EXPECT_EQ(KeyOr(applied.NewUpdate), row.newUpdate);
        EXPECT_EQ(Keys(removed), row.removed);
        EXPECT_TRUE(door.Calls.empty()) << "removals go to the list";
    }
}

TEST(CommonEventPackageSelection, SelectPackagesAcrossTypes) {
    FakePackagesDoor door;
    door.Downloaded = {"4:9:100", "1:5:100"};
    const std::vector<Package> current = {P(4, 9, 100), P(1, 5, 100), P(2, 6, 100)};
    const std::vector<Package> updates = {P(1, 5, 90)};
    // Levels: a newer version of the same id; banner: another id; resources:
    // ignored with a saved package; localization: ignored, nothing saved;
    // a second levels package: ignored.
    const std::vector<Package> config = {P(4, 9, 200), P(1, 6, 100), P(2, 6, 300), P(3, 1, 1), P(4, 11, 1)};
    const std::vector<EventPackageType> ignored = {EventPackageType::Resources,
                                                   EventPackageType::Localization};

    const auto kept = Selector::SelectPackages(current, updates, config, door, ignored, false);
    // One slot for each configured package, in config order, also where nothing is chosen; the
    // checks by index below depend on that.
    ASSERT_EQ(kept.NewCurrentPackages.size(), 5u);
    EXPECT_EQ(KeyOr(kept.NewCurrentPackages[0]), "4:9:100") << "the downloaded one stays current";
    EXPECT_EQ(KeyOr(kept.NewCurrentPackages[1]), "1:6:100") << "another id is current at once";
    EXPECT_EQ(KeyOr(kept.NewCurrentPackages[2]), "2:6:100") << "ignored: the saved one unchanged";
    EXPECT_EQ(KeyOr(kept.NewCurrentPackages[3]), "none") << "ignored with nothing saved";
    EXPECT_EQ(KeyOr(kept.NewCurrentPackages[4]), "none") << "a second package of one type is not used";
    EXPECT_EQ(Keys(kept.NewUpdatePackages), (std::vector<std::string>{"4:9:200"}))
        << "fetched as a cold update";
    ASSERT_TRUE(kept.PackagesToRemove);
    // Banner moves from id 5 to id 6, so both its pending 1:5:90 and its current 1:5:100 go, the
    // update first. Nothing of levels goes, because 4:9:100 is still in use.
    EXPECT_EQ(Keys(*kept.PackagesToRemove), (std::vector<std::string>{"1:5:90", "1:5:100"}));
    EXPECT_TRUE(door.Calls.empty());

    // The last argument turns on removal during selection: the same two packages are then removed
    // through the door, in the same order, in place of being listed.
    const auto removedAtOnce = Selector::SelectPackages(current, updates, config, door, ignored, true);
    EXPECT_FALSE(removedAtOnce.PackagesToRemove) << "no list with automatic removal";
    EXPECT_EQ(door.Calls, (std::vector<std::string>{"remove 1:5:90", "remove 1:5:100"}));
}

class CommonEventPackagesControl : public testing::Test {
protected:
    // A validator whose verdict is set by Valid and whose calls are counted in Runs. Before the
    // first run it is neither validated nor valid, whatever Valid says.
    class FakeValidator final : public ICommonEventPackageValidator {
    public:
        bool IsPackageValidated() const override { return Runs > 0; }
        bool IsPackageValid() const override { return Runs > 0 && Valid; }
        Base::Event<>& Fail() override { return _fail; }
        void Validate() override {
            ++Runs;
            if (!Valid) {
                _fail.Invoke();
            }
        }
        int Runs = 0;
        bool Valid = true;

    private:
        Base::Event<> _fail;
    };

    // Has to come first in a test, since the package lists differ from test to test. Only levels
    // and banner have validators. The door, utils and meta are declared before the controller, so
    // they outlive it.
    void Initialize(std::vector<Package> packages, std::vector<Package> updates = {}) {
        _packages = std::move(packages);
        controller.Initialize(door, meta, _packages, updates,
                              {{EventPackageType::Levels, levels}, {EventPackageType::Banner, banner}},
                              std::nullopt, &utils);
    }

    FakePackagesDoor door;
    Fakes::FakeVaneUtils utils;
    Analytics::AnalyticsEventMeta meta{"analytics", 7, "fake", "1.0"};
    std::shared_ptr<FakeValidator> levels = std::make_shared<FakeValidator>();
    std::shared_ptr<FakeValidator> banner = std::make_shared<FakeValidator>();
    CommonEventPackagesController controller;

private:
    std::vector<Package> _packages;
};

TEST_F(CommonEventPackagesControl, AnEmptyUpdateListCancelsAndRemovesEveryPendingUpdate) {
    Initialize({P(4, 9, 100), P(1, 5, 100)}, {P(4, 9, 200), P(1, 5, 200)});
    controller.StartDownload();
    // Requests go out by type number, not in the order given: banner (1) comes before levels (4).
    // Within a type the current package is asked for before its update, and the update is marked
    // cold.
    EXPECT_EQ(door.Calls, (std::vector<std::string>{"request 1:5:100", "request 1:5:200 cold",
                                                    "request 4:9:100", "request 4:9:200 cold"}));
    door.Calls.clear();
    controller.SetNewUpdates({});
    // Within a type the abort comes before the removal, so a running download is stopped before
    // its file is deleted. The current packages are left alone.
    EXPECT_EQ(door.Calls, (std::vector<std::string>{"abort 1:5:200", "remove update 1:5:200", "abort 4:9:200",
                                                    "remove update 4:9:200"}));
    door.Calls.clear();
    controller.SetNewUpdates({});
    EXPECT_TRUE(door.Calls.empty()) << "nothing left to cancel";
}

TEST_F(CommonEventPackagesControl, OfTwoPackagesOfOneTypeTheFirstIsUsed) {
    Initialize({P(4, 9, 100), P(4, 11, 1)});
    controller.StartDownload();
    EXPECT_EQ(door.Calls, (std::vector<std::string>{"request 4:9:100"}));
    EXPECT_EQ(Key(controller.GetPackageFileController(EventPackageType::Levels)->MainPackage()), "4:9:100");
}

TEST_F(CommonEventPackagesControl, ValidatorsRunOnlyOnceAllowedThenAsPackagesArrive) {
    Initialize({P(4, 9, 100), P(1, 5, 100)});
    std::vector<EventPackageType> arrived;
    const auto note =
        controller.PackageDownloaded().Subscribe([&](EventPackageType t) { arrived.push_back(t); });
    controller.StartDownload();
    door.Answer(P(4, 9, 100), PackageCallbackReason::Success);
    EXPECT_EQ(arrived, (std::vector<EventPackageType>{EventPackageType::Levels}));
    EXPECT_EQ(levels->Runs, 0) << "not before AllowValidations";

    // Catches up on what arrived earlier: the levels validator runs at once, inside this call.
    // From here on an arriving package starts its own validator, as banner shows.
    controller.AllowValidations();
    EXPECT_EQ(levels->Runs, 1);
    EXPECT_EQ(banner->Runs, 0) << "its package is still on the way";
    door.Answer(P(1, 5, 100), PackageCallbackReason::Success);
    EXPECT_EQ(banner->Runs, 1);
    EXPECT_TRUE(controller.IsAllDownloaded());
    EXPECT_TRUE(controller.IsAllValid());
    EXPECT_TRUE(controller.IsHaveSpaceToDownload()) << "nothing left to fetch: 0 bytes needed";
}

TEST_F(CommonEventPackagesControl, AFailingValidatorSetsItsFlagAndTells) {
    Initialize({P(4, 9, 100)});
    int fails = 0;
    const auto note = controller.ValidationFailReceived().Subscribe([&] { ++fails; });
    levels->Valid = false;
    controller.AllowValidations();
    controller.StartDownload();
    door.Answer(P(4, 9, 100), PackageCallbackReason::Success);
    EXPECT_TRUE(controller.ValidatorsHaveInvalid());
    EXPECT_EQ(fails, 1);
    EXPECT_FALSE(controller.IsAllValid());

    // The module's answer: take the broken file away and fetch it next session.
    door.Calls.clear();
    // With true the new request is marked for the next session. Abort and removal come first, so
    // that request doesn't find the broken file still in place.
    controller.GetPackageFileController(EventPackageType::Levels)->ReDownloadBrokenPackage(true);
    EXPECT_EQ(door.Calls,
              (std::vector<std::string>{"abort 4:9:100", "remove 4:9:100", "request 4:9:100 next session"}));
    EXPECT_FALSE(controller.IsAllDownloaded());
    EXPECT_TRUE(controller.IsAllDownloadRequestFinished()) << "finished until the next session answers";
}

TEST_F(CommonEventPackagesControl, DownloadErrorFlagsStayAfterARestartSucceeds) {
    Initialize({P(4, 9, 100), P(1, 5, 100)});
    std::vector<PackageCallbackReason> fails;
    const auto note =
        controller.DownloadFailReceived().Subscribe([&](PackageCallbackReason r) { fails.push_back(r); });
    controller.StartDownload();
    door.Answer(P(4, 9, 100), PackageCallbackReason::NoInternet);
    door.Answer(P(1, 5, 100), PackageCallbackReason::BadFile);
    // NoInternet sets the offline flag and BadFile the other-error flag. Either way the request
    // counts as finished, so "finished" must not be read as "downloaded".
    EXPECT_TRUE(controller.IsAllDownloadRequestFinished());
    EXPECT_FALSE(controller.IsAllDownloaded());
    EXPECT_TRUE(controller.DownloadHasOfflineError());
    EXPECT_TRUE(controller.DownloadHasOtherError());
    EXPECT_FALSE(controller.DownloadHasSpaceError());

    controller.RestartDownload();
    EXPECT_FALSE(controller.IsAllDownloadRequestFinished());
    door.Answer(P(4, 9, 100), PackageCallbackReason::Success);
    door.Answer(P(1, 5, 100), PackageCallbackReason::Success);
    EXPECT_TRUE(controller.IsAllDownloaded());
    EXPECT_TRUE(controller.DownloadHasOfflineError()) << "never cleared";
    EXPECT_EQ(fails, (std::vector<PackageCallbackReason>{PackageCallbackReason::NoInternet,
                                                         PackageCallbackReason::BadFile}));
}

TEST_F(CommonEventPackagesControl, TheSpaceCheckSumsPastFourGigabytes) {
    // 3 GiB is 3221225472 bytes and still fits 32 bits, whose limit is 4294967295; the sum of two
    // doesn't.
    constexpr std::uint32_t ThreeGiB = 3u << 30;
    Initialize({P(4, 9, 100, ThreeGiB), P(1, 5, 100, ThreeGiB)});
    // The cast comes before the shift because 4 << 30 doesn't fit a 32-bit int.
    utils.AvailableBytes = std::int64_t(4) << 30;
    EXPECT_FALSE(controller.IsHaveSpaceToDownload()) << "6 GiB missing; a 32-bit sum would wrap to 2 GiB";
    utils.AvailableBytes = std::int64_t(6) << 30;
    // Exactly enough counts as enough: 6 GiB free for 6 GiB to fetch.
    EXPECT_TRUE(controller.IsHaveSpaceToDownload());
}

// What a table holding 7 under index 1 and 9 under index 2 must pack to, byte for byte. A change
// of the stored format shows up against this list.
const std::vector<std::uint8_t> SevenAndNine = {0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00,
                                                0x00, 0x02, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00};

std::string ErrorOf(const BalanceVariantsUtils::VariantsResult<std::uint32_t>& result) {
    return result ? std::to_string(*result) : result.Error().message;
}

TEST(CommonEventPackagesRemoval, InUseAsPackagesThenUpdatesAsUpdatesAndNothingWithoutADoorOrRecord) {
    struct PackagesRecord {
        std::vector<Package> Current;
        std::vector<Package> Update;
    };
    const PackagesRecord record{{P(1, 10, 100), P(2, 20, 200)}, {P(1, 11, 300)}};
    FakePackagesDoor door;
    RemoveEventPackages(&door, &record);
    EXPECT_EQ(door.Calls,
              (std::vector<std::string>{"remove 1:10:100", "remove 2:20:200", "remove update 1:11:300"}))
        << "an update removed as a package would stay on disk";

    door.Calls.clear();
    // The cast names the record type, which a bare nullptr can't give.
    RemoveEventPackages(&door, static_cast<const PackagesRecord*>(nullptr));
    RemoveEventPackages(nullptr, &record);
    EXPECT_TRUE(door.Calls.empty());
}

TEST(CommonEventVariants, TheTableResolvesVariantsOrSaysWhy) {
    namespace V = BalanceVariantsUtils;
    FakePackagesDoor door;
    // Index 0 gives variant 0 even with no package, so the lookup works for a module that has no
    // table. Index 2 with no package is an error.
    EXPECT_EQ(ErrorOf(V::TrySelectBalanceVariant(door, nullptr, 0)), "0") << "index 0 needs nothing";
    EXPECT_EQ(ErrorOf(V::TrySelectBalanceVariant(door, nullptr, 2)), "package is null");

    V::VariantsTable table;
    table.Add(1, 7);
    table.Add(2, 9);
    const auto packed = V::TryPackVariantsTable(table);
    ASSERT_TRUE(packed);
    EXPECT_EQ(*packed, SevenAndNine);
    EXPECT_EQ(V::TryPackVariantsTable({}).Error().message, "variants table is empty");

    // The package's resources are filled in step by step: no entry, then an empty one, then the
    // packed table. The first two give the same message. The door keys them by type and id, so
    // "2:6" carries no update time.
    const Package package = P(2, 6, 1);
    EXPECT_EQ(ErrorOf(V::TrySelectBalanceVariant(door, &package, 2)),
              "variants table bytes are null or empty");
    door.Resources["2:6"]["variants_table"] = {};
    EXPECT_EQ(ErrorOf(V::TrySelectBalanceVariant(door, &package, 2)),
              "variants table bytes are null or empty");
    door.Resources["2:6"]["variants_table"] = *packed;
    EXPECT_EQ(ErrorOf(V::TrySelectBalanceVariant(door, &package, 2)), "9");
    // An index missing from the table is an error and doesn't fall back to variant 0.
    EXPECT_EQ(ErrorOf(V::TrySelectBalanceVariant(door, &package, 5)), "variant not found in table");
}

TEST(CommonEventVariants, ATableClaimingMoreThanItHoldsIsRefused) {
    // 65,535 entries claimed, one and a bit present.
    const std::vector<std::uint8_t> bytes = {0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00};
    // The parser stops at the first read past the end: the one whole entry is used up at position
    // 10, where the next 4-byte read finds nothing left.
    const auto table = BalanceVariantsUtils::TryParseVariantsTable(bytes);
    ASSERT_FALSE(table);
    EXPECT_EQ(table.Error().reason, BalanceVariantsUtils::VariantsFailure::ParseError);
    EXPECT_EQ(table.Error().message,
              "Reading 4 bytes at position 10 passes the end of the buffer (10 bytes)");
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core
