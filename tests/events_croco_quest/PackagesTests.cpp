// An event's packages: the controller over the framework's door, the
// registrar and the updates preparer.
#include "CrocoQuestFixtures.h"
#include "FakeCrocoEvent.h"
#include "core/utils/ApplicationUtils.h"
#include "events/croco_quest/data/SubControllerCommonData.h"
#include "events/croco_quest/packages/CrocoQuestEventPackagesController.h"
#include "events/croco_quest/records/CrocoQuestSerializers.h"
#include "fakes/RecordingAnalytics.h"
#include "fakes/events/FakePackagesDoor.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

using namespace Testing;
using Events::Testing::FakePackagesDoor;
using Events::Testing::Key;
using Package = Core::Records::MasterConfigEventPackage;
using Lines = std::vector<std::string>;

// Bundles that hold nothing: only the levels package can pass here.
class EmptyBundles final : public Core::ICommonEventBundles {
public:
    std::optional<ByteList> LoadBytes(const Package&, std::uint32_t, const std::string&) override {
        return std::nullopt;
    }
    bool TryCheckResourcesExists(const Package&, std::uint32_t, std::map<std::string, bool>&) override {
        return false;
    }
    bool HasViewTemplate(const std::string&) const override { return false; }
    void UnloadUnusedAssets() override {}
};

const Package Banner{1, 10, 1000, 10, "b", 0};
const Package Resources{2, 12, 1000, 10, "r", 0};
const Package Localization{3, 13, 1000, 10, "l", 0};
const Package Levels{4, 14, 1000, 10, "v", 0};

class CrocoQuestPackages : public testing::Test {
protected:
    CrocoQuestPackages() {
        event.Meta.PackagesData->Current = {Banner, Resources, Localization, Levels};
        door.Resources[FakePackagesDoor::TypeId(Levels)]["crocoquest_balance"] =
            *CrocoQuestBalanceSerializer().TrySerialize(FullBalance());
    }
    CrocoQuestEventPackagesController Controller() {
        return CrocoQuestEventPackagesController({door, bundles, registrar, event, false});
    }
    void DownloadLevels(CrocoQuestEventPackagesController& controller) {
        controller.StartDownload();
        door.Calls.clear();
        door.Answer(Levels, Core::PackageCallbackReason::Success);
    }

    Fakes::ScopedRecordingAnalytics analytics;
    FakePackagesDoor door;
    EmptyBundles bundles;
    FakeCrocoEvent event;
    RecordingRegistrations registrations;
    CrocoQuestEventPackagesRegistrar registrar{registrations, event};
};

TEST_F(CrocoQuestPackages, AFailedCheckIsReportedResetAndDownloadedAgainNextSession) {
    auto controller = Controller();
    DownloadLevels(controller);
    EXPECT_EQ(analytics->EventsNamed("lo_state").size(), 1U) << "each finished download reports the wait state";
    controller.AllowValidations();
    const auto invalid = analytics->EventsNamed("lo_validation_error");
    ASSERT_EQ(invalid.size(), 1U);
    EXPECT_EQ(invalid[0].Param("object"), "package_levels_14");
    EXPECT_EQ(invalid[0].Param("message"), "sequence bytes are null. path: crocoquest_sequence");
    EXPECT_FALSE(controller.ValidatorLevels().IsPackageValidated());
    EXPECT_FALSE(controller.ValidatorLevels().IsPackageValid());
    EXPECT_EQ(door.Calls, (Lines{"abort " + Key(Levels), "remove " + Key(Levels),
                                 "request " + Key(Levels) + " next session"}));
    EXPECT_TRUE(registrations.Calls.empty());
}

TEST_F(CrocoQuestPackages, AValidLevelsPackageIsRegisteredAndAsksForTheLaunch) {
    door.Resources[FakePackagesDoor::TypeId(Levels)]["crocoquest_sequence"] =
        *CrocoQuestBalanceSerializer().TrySerialize(FullSequence());
    auto controller = Controller();
    DownloadLevels(controller);
    controller.AllowValidations();
    EXPECT_TRUE(controller.ValidatorLevels().IsPackageValid());
    EXPECT_TRUE(registrar.IsRegisteredLevels());
    EXPECT_FALSE(registrar.IsAllRegistered());
    EXPECT_EQ(event.Calls, (Lines{"set balance with sequence segment 0", "try launch"}));
    EXPECT_TRUE(analytics->EventsNamed("lo_validation_error").empty());
}

TEST_F(CrocoQuestPackages, UnregisteringUndoesOnlyWhatWasRegistered) {
    registrar.RegisterBanner("banner_phone", {1}, {2});
    registrar.RegisterLevels(std::make_shared<CrocoQuestEventBalanceData>(FullBalance()), nullptr, true, 0);
    registrations.Calls.clear();
    event.Calls.clear();
    registrar.UnregisterAll();
    EXPECT_EQ(registrations.Calls, (Lines{"remove texts 7001", "remove themes 7001"}));
    EXPECT_EQ(event.Calls, Lines{"unregister all"});
    EXPECT_TRUE(registrar.IsRegisteredBanner()) << "the flags are never reset";

    registrar.RegisterResources({}, {}, {}, {});
    registrar.RegisterLocalization({});
    EXPECT_TRUE(registrar.IsAllRegistered());
    registrations.Calls.clear();
    registrar.UnregisterAll();
    EXPECT_EQ(registrations.Calls,
              (Lines{"remove texts 7001", "remove themes 7001", "remove sounds 7001", "remove scene 7001"}));
}

TEST_F(CrocoQuestPackages, EachRegistrationHandsItsPartsOnUnderTheEvent) {
    registrar.RegisterBanner("banner_phone", {1}, {2});
    registrar.RegisterResources({}, {}, {}, {});
    registrar.RegisterLocalization({});
    EXPECT_EQ(registrations.Calls, (Lines{"add texts banner 7001", "add themes part 0 7001", "add scene 7001",
                                          "add themes 7001", "add sounds 7001", "add texts full 7001"}));
    EXPECT_EQ(event.Calls, (Lines{"set banner banner_phone", "try launch", "set bundle", "try launch", "try launch"}));
}

// The preparer over the module's common record in a temporary folder.
class CrocoQuestUpdatesPreparer : public testing::Test {
protected:
    CrocoQuestUpdatesPreparer() {
        Utils::ApplicationUtils::SetPersistentDirectory((_dir / "data").string());
        files.Initialize("com.corvane.events.crocoquest");
        common.Initialize(files);
        meta.PackagesData = std::make_shared<CrocoQuestEventPackagesData>();
        meta.PackagesData->Current = {Banner, Resources, Localization, Levels};
    }
    // Whether the common record was written by `step`.
    template <class Step> bool Saves(Step step) {
        std::filesystem::remove(CommonFile());
        step();
        return std::filesystem::exists(CommonFile());
    }
    std::filesystem::path CommonFile() const {
        return std::filesystem::path(Utils::ApplicationUtils::OpsSaveDirectory()) / "com.corvane.events.crocoquest" /
               "common_data";
    }
    void Prepare(const std::vector<Package>& config) {
        CrocoQuestEventPackagesUpdatesPreparer::Prepare(meta, config, common);
    }

    Corvane::Tests::TempDirectory _dir;
    Fakes::ScopedRecordingAnalytics analytics;
    Core::CommonEventBinaryFilesProvider files;
    SubControllerCommonData common;
    CrocoQuestEventMetaData meta;
};

TEST_F(CrocoQuestUpdatesPreparer, AChangedChecksumWaitsOnceAndTheCurrentOneAgainDropsIt) {
    Package newLevels = Levels;
    newLevels.Crc = 99;
    const std::vector<Package> changed = {Banner, Resources, Localization, newLevels};
    const std::vector<Package> same = {Banner, Resources, Localization, Levels};
    struct Step {
        const char* Name;
        const std::vector<Package>* Config;
        bool Saves;
        std::size_t Pending;
    };
    for (const Step& step : {Step{"the checksum changes", &changed, true, 1}, Step{"the same change again", &changed, false, 1},
                             Step{"back to the current package", &same, true, 0},
                             Step{"nothing pending, nothing changed", &same, false, 0}}) {
        SCOPED_TRACE(step.Name);
        EXPECT_EQ(Saves([&] { Prepare(*step.Config); }), step.Saves);
        ASSERT_EQ(meta.PackagesData->Update.size(), step.Pending);
        if (step.Pending == 1) {
            EXPECT_EQ(meta.PackagesData->Update[0].Crc, 99U);
        }
    }
}

TEST_F(CrocoQuestUpdatesPreparer, AnEventWithoutPackagesDataGetsOne) {
    meta.PackagesData = nullptr;
    Prepare({Levels});
    ASSERT_TRUE(meta.PackagesData);
    EXPECT_EQ(meta.PackagesData->Update.size(), 1U);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest
