/*
 * Checks four parts of the event by what they leave behind: the onboarding's reports and stored
 * number, the update preparer's pending list and saved file, the registrar's log, and the packages
 * controller's requests to the door. The fixtures put recorders into the callbacks and services
 * these parts are given, so a test drives the calls and then compares the record. In the packages
 * flow a door's answer leads to a bundle check, and here that check fails, so each arrival ends in
 * a new request and the registrar stays unused.
 */
#include "ModuleFixtures.h"
#include "events/water_sort/module/SubControllerCommonData.h"
#include "events/water_sort/onboarding/WaterSortEventOnboardingController.h"
#include "events/water_sort/packages/WaterSortEventPackagesController.h"
#include "events/water_sort/packages/WaterSortEventPackagesRegistrar.h"
#include "events/water_sort/packages/WaterSortEventPackagesUpdatesPreparer.h"
#include "fakes/events/FakePackagesDoor.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Events::WaterSort {
namespace {

using namespace Testing;
using Lines = std::vector<std::string>;

class Onboarding : public ModuleFiles {
protected:
    // Both counters travel in one number, general in the low 16 bits and tutorial above them:
    // Controller(4, 2) starts from 4 + 65536 * 2 = 131076. The store callback captures the
    // fixture, so the controller must not outlive it.
    WaterSortEventOnboardingController Controller(std::uint32_t general, std::uint32_t tutorial = 0) {
        return WaterSortEventOnboardingController(
            Core::Analytics::AnalyticsEventMeta("ws_7", 7, "watersort", "1.5.0"), general + 65536 * tutorial,
            [this](std::uint32_t value) { stored.push_back(value); });
    }
    // Collects the step of each report and checks its total on the way, so a test that reads the
    // steps covers total_steps too. A report without a step shows as "?" instead of vanishing from
    // the list.
    Lines Steps() const {
        Lines steps;
        for (const auto& event : Named("lo_onboarding")) {
            steps.push_back(event.Param("step").value_or("?"));
            EXPECT_EQ(event.Param("total_steps"), "5");
        }
        return steps;
    }
    std::vector<std::uint32_t> stored;
};

TEST_F(Onboarding, APlayerGoesThroughTheStepsInOrderOnly) {
    // Nine calls leave six reports. The silent ones are the screen opened before a contact, the
    // widget click after the banner already counted as the contact, and the second completion.
    auto onboarding = Controller(0);
    onboarding.OpenEventScreen(); // from the start menu: no first contact yet
    onboarding.BannerClick();
    onboarding.WidgetClick();
    onboarding.OpenEventScreen();
    onboarding.StartLevel();
    onboarding.OpenTutorial();
    onboarding.ChangeTutorialSlide(0);
    onboarding.CompleteLevel();
    onboarding.CompleteLevel();
    EXPECT_EQ(Steps(), (Lines{"1a", "2", "3", "4", "4.1", "5"}));
    EXPECT_EQ(stored.back(), 65536u + 5u);
}

TEST_F(Onboarding, TutorialPagesOnlyMoveForward) {
    // Two pages are already counted. Slides count from 0, so slide 1 is the second page and old,
    // while slide 2 is the third: step 4.3, stored as 3 * 65536 + 4 = 196612.
    auto onboarding = Controller(4, 2);
    onboarding.ChangeTutorialSlide(1);
    EXPECT_TRUE(Steps().empty());
    onboarding.ChangeTutorialSlide(2);
    EXPECT_EQ(Steps(), Lines{"4.3"});
    EXPECT_EQ(stored, std::vector<std::uint32_t>{3 * 65536 + 4});
}

TEST_F(Onboarding, CompletingALevelCountsFromTheLevelStartOn) {
    struct Case {
        std::uint32_t general;
        Lines steps;
    };
    // Steps 1 and 2 are too early for a completion, 3 and 4 take it, and 5 already has it. The
    // reports are cleared in each round because Steps() reads all that were recorded since the
    // last clear.
    for (const Case& c : {Case{1, {}}, Case{2, {}}, Case{3, {"5"}}, Case{4, {"5"}}, Case{5, {}}}) {
        SCOPED_TRACE(c.general);
        analytics->Clear();
        Controller(c.general).CompleteLevel();
        EXPECT_EQ(Steps(), c.steps);
    }
}

TEST_F(Onboarding, ADeepLinkIsAFirstContact) {
    auto onboarding = Controller(0);
    onboarding.DeeplinkClick();
    onboarding.BannerClick();
    EXPECT_EQ(Steps(), Lines{"1d"});
}

class UpdatesPreparer : public ModuleFiles {
protected:
    UpdatesPreparer() {
        files.Initialize("com.corvane.events.watersort");
        common.Initialize(files);
        // Removed after the set-up, so that the file's presence later can only come from a save
        // made by the test's own calls.
        fs::remove(ModuleFile("common_data"));
        data.Current = {Package(1, 1), Package(2, 2), Package(3, 3), Package(4, 4, 100)};
    }
    static Core::Records::MasterConfigEventPackage Package(std::uint32_t type, std::uint32_t id,
                                                           std::uint32_t crc = 0) {
        auto package = PackageOf(type, id);
        package.Crc = crc;
        return package;
    }
    std::vector<Core::Records::MasterConfigEventPackage> Config(std::uint32_t levelsCrc) const {
        return {Package(1, 1), Package(2, 2), Package(3, 3), Package(4, 4, levelsCrc)};
    }
    Core::CommonEventBinaryFilesProvider files;
    SubControllerCommonData common;
    WaterSortEventPackagesDataModel data;
};

TEST_F(UpdatesPreparer, AChangedPackageWaitsAsAnUpdateUntilTheConfigGoesBack) {
    WaterSortEventPackagesUpdatesPreparer::Prepare(data, Config(100), common);
    EXPECT_TRUE(data.Update.empty());
    EXPECT_FALSE(fs::exists(ModuleFile("common_data"))) << "nothing changed, nothing saved";

    WaterSortEventPackagesUpdatesPreparer::Prepare(data, Config(200), common);
    ASSERT_EQ(data.Update.size(), 1u);
    EXPECT_EQ(data.Update[0].Crc, 200u);
    EXPECT_TRUE(fs::exists(ModuleFile("common_data")));

    // This overload looks at one package type and answers whether the pending update changed: 200
    // is there already, while 300 takes its place rather than standing beside it.
    EXPECT_FALSE(WaterSortEventPackagesUpdatesPreparer::Prepare(data, Config(200),
                                                                Core::Records::EventPackageType::Levels))
        << "already pending";
    EXPECT_TRUE(WaterSortEventPackagesUpdatesPreparer::Prepare(data, Config(300),
                                                               Core::Records::EventPackageType::Levels));
    ASSERT_EQ(data.Update.size(), 1u) << "one update per type";
    EXPECT_EQ(data.Update[0].Crc, 300u);

    // 100 equals the current checksum again, so the pending update is dropped. That counts as a
    // change too, so the file removed here must come back.
    fs::remove(ModuleFile("common_data"));
    WaterSortEventPackagesUpdatesPreparer::Prepare(data, Config(100), common);
    EXPECT_TRUE(data.Update.empty());
    EXPECT_TRUE(fs::exists(ModuleFile("common_data")));
}

// Writes each registration as "<operation> <event id> [<path>]".
class Registrar : public testing::Test {
protected:
    // The fourth callback runs after each registration, and asking IsAllRegistered() inside it
    // tells "try" from "launch". The answer must therefore already include the registration just
    // made.
    Registrar() : registrar(registrations, 7) {
        registrar.Initialize([this](const WaterSortEventBannerData&) { events.push_back("banner"); },
                             [this](const WaterSortEventBundleData&) { events.push_back("bundle"); },
                             [this](const WaterSortSequenceDataModel&, bool changed, std::uint8_t segment) {
                                 events.push_back("balance " + std::to_string(changed) + " " +
                                                  std::to_string(segment));
                             },
                             [this] { events.push_back(registrar.IsAllRegistered() ? "launch" : "try"); },
                             [this] { events.push_back("unregistered"); });
    }
    RecordingRegistrations registrations;
    WaterSortEventPackagesRegistrar registrar;
    Lines events;
};

TEST_F(Registrar, TheEventLaunchesOnceAllFourAreRegistered) {
    WaterSortEventBannerData banner;
    banner.LocalizationsPath = "banner_texts";
    banner.ThemesPath = "banner_themes";
    WaterSortEventBundleData bundle;
    bundle.UiSceneSettingsPath = "scenes";
    bundle.ThemesPath = "themes";
    bundle.SoundsPath = "sounds";
    registrar.RegisterLevels({}, true, 1);
    registrar.RegisterBanner(banner);
    registrar.RegisterLocalization();
    registrar.RegisterResources(bundle);
    // Two "try" stand side by side because the localization has no callback of its own. The
    // resources come last here, so theirs is the round that ends in "launch".
    EXPECT_EQ(events, (Lines{"balance 1 1", "try", "banner", "try", "try", "bundle", "launch"}));
    EXPECT_EQ(registrations.Log,
              (Lines{"texts banner 7 banner_texts", "themes part 0 7 banner_themes", "texts full 7",
                     "scenes 7 scenes", "themes root 7 themes", "sounds 7 sounds"}));

    registrations.Log.clear();
    registrar.UnregisterAll();
    EXPECT_EQ(registrations.Log,
              (Lines{"remove texts 7", "remove themes 7", "remove sounds 7", "remove scenes 7"}));
    EXPECT_TRUE(registrar.IsAllRegistered()) << "registrations are never forgotten";
}

TEST_F(Registrar, UnregisteringAfterTheLevelsOnlyCallsTheEventBack) {
    registrar.RegisterLevels({}, false, 3);
    registrations.Log.clear();
    registrar.UnregisterAll();
    EXPECT_TRUE(registrations.Log.empty());
    EXPECT_EQ(events.back(), "unregistered");
}

// Bundles that hold nothing: every bundle check fails at its first step.
class PackagesControl : public ModuleFiles {
protected:
    // Type, id and update time make the key "2:5:100" under which the door lists this package in
    // its calls and downloads.
    static Core::Records::MasterConfigEventPackage Resources() {
        auto package = PackageOf(2, 5);
        package.UpdatedAtUnix = 100;
        return package;
    }
    std::unique_ptr<WaterSortEventPackagesController> Make() {
        const std::vector<Core::Records::MasterConfigEventPackage> current = {Resources()};
        return std::make_unique<WaterSortEventPackagesController>(
            WaterSortEventPackagesController::Deps{
                door, bundles, registrar,
                Core::Analytics::AnalyticsEventMeta("ws_7", 7, "watersort", "1.5.0"), false,
                [] { return std::uint8_t{1}; }, [this] { ++downloaded; }},
            current, std::vector<Core::Records::MasterConfigEventPackage>{});
    }
    std::size_t Requests() const {
        return static_cast<std::size_t>(std::ranges::count(door.Calls, "request 2:5:100 next session"));
    }
    Events::Testing::FakePackagesDoor door;
    EmptyBundles bundles;
    RecordingRegistrations registrations;
    WaterSortEventPackagesRegistrar registrar{registrations, 7};
    int downloaded = 0;
};

TEST_F(PackagesControl, ABrokenPackageIsFetchedAgainOncePerFailure) {
    auto controller = Make();
    int frameworkFails = 0;
    const auto note = controller->ValidationFailReceived().Subscribe([&] { ++frameworkFails; });
    controller->AllowValidations();
    controller->StartDownload();
    // Each round is one arrival. The totals rise by one per round, which shows that the second
    // failure is handled like the first and that a failure leads to a single new request.
    for (int failure = 1; failure <= 2; ++failure) {
        SCOPED_TRACE(failure);
        door.Answer(Resources(), Core::PackageCallbackReason::Success);
        EXPECT_EQ(Named("lo_validation_error").size(), static_cast<std::size_t>(failure));
        EXPECT_EQ(frameworkFails, failure);
        EXPECT_EQ(Requests(), static_cast<std::size_t>(failure)) << "asked for again at the next session";
        EXPECT_FALSE(door.Downloaded.contains("2:5:100")) << "the broken copy is removed first";
        EXPECT_FALSE(controller->ValidatorResources().IsPackageValidated())
            << "checked again when it arrives";
        EXPECT_FALSE(controller->IsAllDownloaded());
    }
    EXPECT_EQ(downloaded, 2) << "one wait report per arrival";
    EXPECT_EQ(door.Calls.back(), "request 2:5:100 next session") << "no loop: nothing more until it arrives";
    EXPECT_FALSE(registrar.IsRegisteredResources());
}

} // namespace
} // namespace Corvane::Tallyrun::Events::WaterSort
