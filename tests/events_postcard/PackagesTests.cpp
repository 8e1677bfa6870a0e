/*
 * Follows an event's packages from download through validation to registration, with fakes for the
 * package door, the assets and the registrations. The validator tests feed good and malformed
 * content and compare the exact error lines, while the registrar tests compare the order of the
 * calls it makes. The controller tests join these parts: an answer from the door can lead to
 * validation, and a failed package is removed and requested again. The last tests check how
 * waiting updates are reconciled with the configured packages and how often that is saved.
 */
#include "PostcardPartsFixtures.h"
#include "PostcardTestSupport.h"
#include "events/postcard/packages/PostcardEventPackagesController.h"
#include "events/postcard/packages/PostcardEventPackagesRegistrar.h"
#include "events/postcard/packages/PostcardEventPackagesUpdatesPreparer.h"
#include "events/postcard/validation/PostcardBundleValidators.h"
#include "events/postcard/validation/PostcardValidatorLevels.h"
#include "fakes/events/FakePackagesDoor.h"
#include "fakes/native/ScriptedNativeHost.h"
#include "platform/native/INativeRuntime.h"
#include "platform/utils/VaneUtils.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Events::Postcard::Tests {
namespace {

using Core::PackageCallbackReason;

// The first number is the package type and the second its id, so this one prints as "1:11". The
// ids differ too, which makes each package easy to tell apart in the logs.
const MasterConfigEventPackage Banner = PackageOf(1, 11);
const MasterConfigEventPackage Resources = PackageOf(2, 12);
const MasterConfigEventPackage Localization = PackageOf(3, 13);
const MasterConfigEventPackage Levels = PackageOf(4, 14);

// Leaves out the version. The fake door's resources are stored under this same text, so changing
// the format here would hide what a test installs.
std::string Of(const MasterConfigEventPackage& p) {
    return std::to_string(p.PackageType) + ":" + std::to_string(p.PackageId);
}

// The levels validator of event 8001 over the package door: the installed
// fixture tests/data/events/postcard/segments/levels (postcard_balance of
// three postcards, postcard_balance_2 of four), or resources the test puts.
class LevelsValidator : public testing::Test {
protected:
    void InstallFixture() {
        door.Saved = true;
        // A failed ASSERT leaves only this helper, not the test that called it, so later failures
        // in that test may merely follow from this one.
        ASSERT_TRUE(Events::Testing::SavePackage(
            Levels, Corvane::Tests::ReadFileBytes(TALLYRUN_POSTCARD_PACKAGES "/segments_levels.cvr")));
    }
    void Install(const std::string& name, std::vector<std::uint8_t> bytes) {
        door.Resources[Of(Levels)][name] = std::move(bytes);
    }
    // Validates once; the callback's values as "stages changed segment".
    std::optional<std::string> Validate() {
        // Stays empty unless the validator hands over a balance, so an empty result means that
        // validation failed.
        std::optional<std::string> passed;
        PostcardValidatorLevels validator(
            Levels, door, event.AnalyticsMeta(),
            [&](const PostcardEventBalanceData& balance, bool changed, std::uint8_t segment) {
                passed = std::to_string(balance.Stages.size()) + " " + std::to_string(changed) + " " +
                         std::to_string(segment);
            },
            event);
        // Subscribed before Validate, so a failure raised during the call is counted.
        const auto fail = validator.Fail().Subscribe([&] { ++fails; });
        validator.Validate();
        EXPECT_TRUE(validator.IsPackageValidated());
        // Ties the two outcomes together in each test: the package is valid exactly when the
        // callback delivered a balance.
        EXPECT_EQ(validator.IsPackageValid(), passed.has_value());
        return passed;
    }
    void Activate(std::uint8_t segment, std::uint32_t stagesCount) {
        event.meta.Segment = segment;
        // The active state is what makes the postcard count binding. A test that sets the count
        // without it expects the count to be ignored.
        event.meta.SetGeneralState(PostcardGeneralState::Active);
        event.stagesCount = stagesCount;
    }
    OwnDataFolder data;
    Fakes::ScopedRecordingAnalytics analytics;
    Events::Testing::FakePackagesDoor door;
    FakePostcardEvent event;
    int fails = 0;
};

TEST_F(LevelsValidator, AnActiveEventKeepsItsPostcardCountAndFallsBackToTheDefault) {
    InstallFixture();
    Activate(2, 3);
    // Segment 2's balance has four postcards but the running event has three, so it is refused.
    // The default has three and passes, giving 3 stages, changed 1 and segment 0.
    EXPECT_EQ(Validate(), "3 1 0");
    EXPECT_EQ(ValidationErrors(*analytics),
              (Lines{"package_levels_14|path: postcard_balance_2. error: wrong-stages-count"}));
    // The refused balance is reported, but a successful fallback means the package as a whole has
    // not failed.
    EXPECT_EQ(fails, 0);
    // The exact list also shows the order, the segment's balance before the default, and that each
    // is looked up once.
    EXPECT_EQ(door.LookedUp, (std::vector<std::string>{"postcard_balance_2", "postcard_balance"}));
}

TEST_F(LevelsValidator, ASegmentsOwnBalanceIsTakenAndAWaitingEventExpectsNoCount) {
    InstallFixture();
    // The event is not made active here, so a balance of four passes although the event's count is
    // three.
    event.meta.Segment = 2;
    event.stagesCount = 3;
    EXPECT_EQ(Validate(), "4 0 2");
    EXPECT_TRUE(ValidationErrors(*analytics).empty());
}

TEST_F(LevelsValidator, WhenTheDefaultFailsTooBothAreReportedAndItFails) {
    InstallFixture();
    // Five matches neither the segment's four postcards nor the default's three, so both balances
    // are refused.
    Activate(2, 5);
    EXPECT_EQ(Validate(), std::nullopt);
    EXPECT_EQ(ValidationErrors(*analytics),
              (Lines{"package_levels_14|path: postcard_balance_2. error: wrong-stages-count",
                     "package_levels_14|path: postcard_balance. error: wrong-stages-count"}));
    // Two errors are reported, but the failure is raised once for the package.
    EXPECT_EQ(fails, 1);
}

TEST_F(LevelsValidator, AMissingOrFailingBalanceIsReportedWithItsPath) {
    event.meta.Segment = 3;
    // Eight cells are a wrong level count. The default is never installed, so the fallback fails
    // in another way, for want of bytes, and each error names its own path.
    Install("postcard_balance_3", BytesOf(BalanceOf({8})));
    EXPECT_EQ(Validate(), std::nullopt);
    EXPECT_EQ(ValidationErrors(*analytics),
              (Lines{"package_levels_14|path: postcard_balance_3. error: stage[0]-wrong-levels-count",
                     "package_levels_14|balance bytes are null. path: postcard_balance"}));
    EXPECT_EQ(fails, 1);
}

TEST_F(LevelsValidator, TheDefaultSegmentHasNoFallback) {
    // The unsuffixed balance is already the default, so once it is refused there is nothing left
    // to try: one error and one lookup.
    Install("postcard_balance", BytesOf(BalanceOf({10})));
    EXPECT_EQ(Validate(), std::nullopt);
    EXPECT_EQ(ValidationErrors(*analytics).size(), 1U);
    EXPECT_EQ(door.LookedUp, (std::vector<std::string>{"postcard_balance"}));
}

TEST_F(LevelsValidator, TruncatedBytesAreAParseError) {
    auto bytes = BytesOf(BalanceOf({9}));
    // Half of an otherwise usable balance, so the failure comes from reading the bytes and not
    // from a check of their content.
    bytes.resize(bytes.size() / 2);
    Install("postcard_balance", bytes);
    EXPECT_EQ(Validate(), std::nullopt);
    const auto reports = analytics->EventsNamed("game_handled_exception");
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].Param("reason"), "parse_error");
    // The object names the event, the package kind and the package id: 8001, levels and 14.
    EXPECT_EQ(reports[0].Param("object"), "ev_8001_levels_14");
    EXPECT_TRUE(reports[0].Param("message")->starts_with("cant deserialize. path: postcard_balance e: "))
        << *reports[0].Param("message");
    // The text after the prefix comes from the parser, so only its presence is checked and not its
    // wording.
    EXPECT_GT(reports[0].Param("message")->size(),
              std::string("cant deserialize. path: postcard_balance e: ").size());
}

// The banner, localization and bundle checks on malformed assets.
class BundleValidators : public testing::Test {
protected:
    // Returns the view path the validator chose, or "invalid" if the package did not pass. Only
    // the two listed views exist, so any other path counts as missing.
    std::string BannerPath(bool isTablet, const std::string& json) {
        assets.Put(Banner, BannerDataAsset, Text(json));
        assets.Put(Banner, "banner_texts");
        assets.Put(Banner, "banner_themes");
        // Assigned afresh on each call, so one test can validate several descriptions in a row.
        assets.Views = {"phone_view", "tablet_view"};
        std::string path;
        PostcardValidatorBanner validator(
            Banner, assets, event.AnalyticsMeta(), isTablet,
            [&](const std::string& view, const PostcardEventBannerData&) { path = view; });
        validator.Validate();
        return validator.IsPackageValid() ? path : "invalid";
    }
    std::shared_ptr<PostcardLocalizationKeysSwapDictionary> Swap(const std::string& json) {
        assets.Put(Localization, LocalizationFilesAsset);
        assets.Put(Localization, SwapDictionaryAsset, Text(json));
        // Remains null unless the validator hands over a dictionary, which is how the tests
        // recognise a refused asset.
        std::shared_ptr<PostcardLocalizationKeysSwapDictionary> swap;
        PostcardValidatorLocalization validator(Localization, assets, event.AnalyticsMeta(),
                                                [&](auto given) { swap = std::move(given); });
        validator.Validate();
        return swap;
    }
    Fakes::ScopedRecordingAnalytics analytics;
    FakePackageAssets assets;
    FakePostcardEvent event;
};

TEST_F(BundleValidators, ATabletWithoutItsOwnViewUsesThePhoneBanner) {
    // The JSON is left without its closing brace so that each case can append its last field and
    // close the object.
    const std::string bannerData =
        R"({"BannerPhonePath":"phone_view","LocalizationsPath":"banner_texts","ThemesPath":"banner_themes")";
    EXPECT_EQ(BannerPath(true, bannerData + R"(,"BannerTabletPath":""})"), "phone_view");
    EXPECT_EQ(BannerPath(true, bannerData + R"(,"BannerTabletPath":"tablet_view"})"), "tablet_view");
    EXPECT_EQ(BannerPath(false, bannerData + R"(,"BannerTabletPath":"tablet_view"})"), "phone_view");
    // The phone path now appears twice in the object. The appended one takes effect, and since no
    // such view exists the banner is refused.
    EXPECT_EQ(BannerPath(false, bannerData + R"(,"BannerPhonePath":"missing_view"})"), "invalid");
    // Covers all four calls above, so it also shows that falling back from tablet to phone reports
    // no error.
    EXPECT_EQ(ValidationErrors(*analytics), (Lines{"package_banner_11|Has no BannerView"}));
}

TEST_F(BundleValidators, ASwapAssetWithoutItsArrayFails) {
    // The asset parses but lacks the expected array, which has its own error, unlike text that
    // cannot be parsed at all.
    EXPECT_EQ(Swap(R"({"Other":[]})"), nullptr);
    EXPECT_EQ(ValidationErrors(*analytics),
              (Lines{"package_localization_13|swap dict error: array is null"}));
}

TEST_F(BundleValidators, ARepeatedSwapKeyKeepsTheFirst) {
    auto swap = Swap(R"({"SwapDictionary":[{"Key":"um_postcard_title","Value":"first"},)"
                     R"({"Key":"um_postcard_title","Value":"second"}]})");
    ASSERT_NE(swap, nullptr);
    swap->InitDictionary();
    // Checked with ASSERT because the next line dereferences the result, and a null there would
    // crash the whole run.
    ASSERT_NE(swap->TryGetValue("um_postcard_title"), nullptr);
    EXPECT_EQ(*swap->TryGetValue("um_postcard_title"), "first");
    EXPECT_EQ(swap->TryGetValue("um_postcard_counter_k"), nullptr);
}

// The map's own table: keys that share long prefixes, are shorter than its
// hash reads, or empty each find their own value, and every other key none,
// however many pairs the package ships.
TEST(PostcardSwapDictionary, EveryKeyFindsItsOwnValue) {
    // Two fixed keys are added to each count, so the table is tried with 3, 5 and 202 pairs.
    for (const int count : {1, 3, 200}) {
        SCOPED_TRACE(count);
        PostcardLocalizationKeysSwapDictionary::Pairs pairs{{"", "empty"}, {"k", "short"}};
        for (int i = 0; i < count; ++i) {
            pairs.emplace_back("um_postcard_key_" + std::to_string(i), "alt_" + std::to_string(i));
        }
        PostcardLocalizationKeysSwapDictionary swap(pairs);
        swap.InitDictionary();
        for (const auto& [key, value] : pairs) {
            ASSERT_NE(swap.TryGetValue(key), nullptr) << key;
            EXPECT_EQ(*swap.TryGetValue(key), value);
        }
        // These are near misses. With a count of 3 the stored keys end at "um_postcard_key_2", so
        // "um_postcard_key_3" must not be found. "kk" extends the stored "k", and the bare prefix
        // is shared by all the numbered keys.
        for (const std::string& other : {"um_postcard_key_" + std::to_string(count), std::string("kk"),
                                         std::string("um_postcard_key_")}) {
            EXPECT_EQ(swap.TryGetValue(other), nullptr) << other;
        }
    }
    // A lookup without InitDictionary answers null and does not fail.
    EXPECT_EQ(PostcardLocalizationKeysSwapDictionary().TryGetValue("um_postcard_title"), nullptr)
        << "never initialised";
}

TEST_F(BundleValidators, DescriptionAssetsThatDoNotParseCountAsMissing) {
    // In order: JSON that is cut off, an array where an object is needed, a number where a path is
    // needed, and bytes that are not valid UTF-8. All must end in the same error.
    const struct {
        const char* Json;
    } broken[] = {{"{\"ThemesPath\":"}, {"[1,2]"}, {"{\"ThemesPath\":7}"}, {"\xff\xfe"}};
    for (const auto& [json] : broken) {
        SCOPED_TRACE(json);
        // Without this, errors from earlier rounds would pile up and the exact comparison below
        // would fail from the second round on.
        analytics->Clear();
        assets.Put(Resources, BundleDataAsset, Text(json));
        PostcardValidatorResources validator(Resources, assets, event.AnalyticsMeta(), {});
        validator.Validate();
        EXPECT_FALSE(validator.IsPackageValid());
        EXPECT_EQ(ValidationErrors(*analytics), (Lines{"package_resources_12|Has no BundleData"}));
    }
    EXPECT_EQ(Swap("not json"), nullptr);
    // Only the last error is compared, because the final round of the loop has left its own in the
    // same record.
    EXPECT_EQ(ValidationErrors(*analytics).back(), "package_localization_13|Has no swap dict");
}

// The registrar of event 8001 and the hooks it calls.
class Registrar : public testing::Test {
protected:
    RecordingRegistrations registrations;
    FakePostcardEvent event;
    // Takes the registrations above, so it must be declared after them.
    PostcardEventPackagesRegistrar registrar{registrations, 8001};
    // Connects the registrar to the event before any package is registered. The hooks it calls end
    // up in the event's log.
    void SetUp() override { registrar.Initialize(event); }
};

TEST_F(Registrar, EachPackageIsRegisteredThenTheLaunchTried) {
    PostcardEventBannerData banner{"phone", "", "banner_texts", "banner_themes"};
    PostcardEventBundleData bundle;
    bundle.UiSceneSettingsPath = "scenes";
    bundle.ThemesPath = "themes";
    bundle.SoundsPath = "sounds";
    registrar.RegisterLevels(BalanceOf({9}), true, 0);
    registrar.RegisterBanner("phone", banner);
    registrar.RegisterLocalization(nullptr);
    // Three of the four packages are in at this point, which shows that the answer needs every one
    // of them.
    EXPECT_FALSE(registrar.IsAllRegistered());
    registrar.RegisterResources(bundle);
    EXPECT_TRUE(registrar.IsAllRegistered());
    // Each registration ends in one launch attempt. "balance 1 1 0" is one postcard, changed,
    // segment 0. The localization has no entry of its own, hence the two attempts in a row.
    EXPECT_EQ(event.Log,
              (Lines{"balance 1 1 0", "try", "banner phone", "try", "try", "bundle sounds", "try"}));
    // Registering the levels leaves no trace here. The banner brings its own texts and a part of
    // the themes, while the full themes, scenes and sounds wait for the resources.
    EXPECT_EQ(registrations.Log,
              (Lines{"texts banner 8001 banner_texts", "themes part 0 8001 banner_themes", "texts full 8001",
                     "scenes 8001 scenes", "themes full 8001 themes", "sounds 8001 sounds"}));
    // Cleared so that the next comparison holds only the removals.
    registrations.Log.clear();
    registrar.UnregisterAll();
    EXPECT_EQ(registrations.Log,
              (Lines{"remove texts 8001", "remove themes 8001", "remove sounds 8001", "remove scenes 8001"}));
    EXPECT_TRUE(registrar.IsAllRegistered()) << "the flags stay";
}

TEST_F(Registrar, UnregisteringAfterOnlyTheLevelsRemovesNothingAndStillCallsBack) {
    registrar.RegisterLevels(BalanceOf({9}), false, 3);
    // Clears whatever the registration logged, so the emptiness checked below speaks for the
    // unregistering alone.
    registrations.Log.clear();
    registrar.UnregisterAll();
    EXPECT_TRUE(registrations.Log.empty());
    // The event is told even when there was nothing to remove, so code waiting for that call is
    // not left hanging.
    EXPECT_EQ(event.Log.back(), "unregistered");
}

// One event's package controller over the door, with every package in use.
class PackagesControl : public testing::Test {
protected:
    PackagesControl() { event.meta.PackagesData->Current = {Banner, Resources, Localization, Levels}; }
    // Builds a controller from the fixture's parts. Tests keep it in a local, so it is destroyed
    // before those parts. The device utilities may be left null.
    std::unique_ptr<PostcardEventPackagesController> Make(Platform::IVaneUtils* vaneUtils = nullptr) {
        return std::make_unique<PostcardEventPackagesController>(PostcardEventPackagesController::Deps{
            door, assets, registrar, event, animations, vaneUtils, false});
    }
    Lines WaitMessages() const {
        Lines messages;
        // Picks the wait reports out of all state events and keeps their order, with "?" for one
        // without a message.
        for (const auto& state : analytics->EventsNamed("lo_state")) {
            if (state.Param("state") == "wait") {
                messages.push_back(state.Param("message").value_or("?"));
            }
        }
        return messages;
    }
    Fakes::ScopedRecordingAnalytics analytics;
    Events::Testing::FakePackagesDoor door;
    FakePackageAssets assets;
    RecordingRegistrations registrations;
    FakePostcardEvent event;
    PostcardEventPackagesRegistrar registrar{registrations, 8001};
    // Notes how far the door's calls were when told of the package.
    struct Animations final : IPostcardAnimationsController {
        // Keeps a pointer to the door's own list and not a copy, so the size read later is the
        // size at that moment.
        explicit Animations(const std::vector<std::string>& calls) : Calls(&calls) {}
        void Initialize(Core::ICommonEventPackages&) override {}
        void OnResourcePackValidated(std::uint32_t, std::uint32_t, std::uint32_t) override {}
        void OnResourcePackUtilized(std::uint32_t ev, std::uint32_t id, std::uint32_t version) override {
            Log.push_back("utilized " + std::to_string(ev) + " " + std::to_string(id) + " " +
                          std::to_string(version) + " after " + std::to_string(Calls->size()) + " calls");
        }
        const std::vector<std::string>* Calls;
        Lines Log;
    };
    // Points into the door, which must therefore be declared earlier. The pointer is shared so
    // that the tests can read the log after handing the recorder over.
    std::shared_ptr<Animations> recorder = std::make_shared<Animations>(door.Calls);
    SubControllerExternalAnimations animations{{recorder}};
};

TEST_F(PackagesControl, AFailedPackageIsResetAndFetchedAgainAtTheNextSession) {
    auto controller = Make();
    // With validations allowed, a finished download leads straight to its check. The door holds no
    // levels balance, so that check fails.
    controller->AllowValidations();
    controller->StartDownload();
    // Remembers how many calls the download itself made, so the comparison below sees only those
    // caused by the failure.
    const std::size_t requested = door.Calls.size();
    door.Answer(Levels, PackageCallbackReason::Success);
    EXPECT_FALSE(controller->ValidatorLevels().IsPackageValidated()) << "reset for the next copy";
    EXPECT_TRUE(controller->ValidatorsHaveInvalid());
    // The bad copy is given up and removed before it is requested again, and the new request waits
    // for the next session, so a broken package is not fetched in a loop.
    EXPECT_EQ(Lines(door.Calls.begin() + static_cast<std::ptrdiff_t>(requested), door.Calls.end()),
              (Lines{"abort 4:14:100", "remove 4:14:100", "request 4:14:100 next session"}));
    EXPECT_TRUE(recorder->Log.empty()) << "only a Resources failure concerns the animations";

    door.Answer(Resources, PackageCallbackReason::Success);
    // Handling the failure adds three calls: abort, remove and request. The size is read after all
    // three, so size - 3 is the count from before the first of them, the moment at which the
    // animations must be told.
    EXPECT_EQ(recorder->Log,
              (Lines{"utilized 8001 12 100 after " + std::to_string(door.Calls.size() - 3) + " calls"}))
        << "told before the package is removed";
    EXPECT_EQ(door.Calls.back(), "request 2:12:100 next session");
    EXPECT_FALSE(registrar.IsRegisteredResources());
}

TEST_F(PackagesControl, EachDownloadSendsTheWaitReport) {
    auto controller = Make();
    controller->StartDownload();
    // The fake event's flag is set by hand before the door answers, because the report is expected
    // to name what is already downloaded.
    event.packages.BannerDownloaded = true;
    door.Answer(Banner, PackageCallbackReason::Success);
    event.packages.LocalizationDownloaded = true;
    door.Answer(Localization, PackageCallbackReason::Success);
    // The second message repeats the banner: each report lists everything downloaded so far and
    // not only the newest package.
    EXPECT_EQ(WaitMessages(), (Lines{"banner_downloaded", "banner_downloaded,loc_downloaded"}));
}

// The device's free space is the desktop host's: DATA/native/host.json's
// "available_disk_bytes", read through the game's own device utilities.
TEST_F(PackagesControl, TheSpaceCheckWeighsTheMissingPackagesAgainstTheHostsFreeSpace) {
    const auto device = Platform::VaneUtils::Create();
    auto controller = Make(device.get());
    controller->StartDownload();
    door.Answer(Banner, PackageCallbackReason::Success); // three packages of 1000 bytes are missing
    // Three missing packages of 1000 bytes need 3000. One byte less is refused, and exactly 3000
    // is enough.
    for (const auto& [available, enough] : {std::pair{2999, false}, std::pair{3000, true}}) {
        SCOPED_TRACE(available);
        auto folder = std::make_shared<Corvane::Tests::TempDirectory>();
        folder->Write("native/host.json", R"({"available_disk_bytes": )" + std::to_string(available) + "}");
        // The native runtime is shared by the whole process. Each round installs its own host,
        // then initialises the device again so that it works with that host.
        Platform::NativeRuntime::Set(
            std::make_shared<Fakes::ScriptedNativeHost>(folder, Fakes::ScriptedNativeHost::Options{}));
        device->Initialize();
        EXPECT_EQ(controller->IsHaveSpaceToDownload(), enough);
        // Taken out again so that no later round or test meets this host. The check above is an
        // EXPECT, so this line is reached even when it fails.
        Platform::NativeRuntime::Set(nullptr);
    }
    EXPECT_TRUE(Make()->IsHaveSpaceToDownload()) << "without device utilities the check passes";
}

// `Update` is what was waiting before the call and `Config` what is configured now. The packages
// in use are the same four in every case.
struct PrepareCase {
    const char* Name;
    std::vector<MasterConfigEventPackage> Update;
    std::vector<MasterConfigEventPackage> Config;
    Lines ExpectedUpdate; // "type:id"
    int ExpectedSaves;
};

class Preparer : public testing::TestWithParam<PrepareCase> {};

TEST_P(Preparer, SavesAtMostOnce) {
    PostcardEventPackagesData data;
    data.Current = {Banner, Resources, Localization, Levels};
    data.Update = GetParam().Update;
    int saves = 0;
    // The callback counts saves, so the cases can tell an unchanged update from one written once
    // or more.
    PostcardEventPackagesUpdatesPreparer::Prepare(data, GetParam().Config, [&] { ++saves; });
    EXPECT_EQ(saves, GetParam().ExpectedSaves);
    Lines update;
    for (const auto& package : data.Update) {
        update.push_back(Of(package));
    }
    EXPECT_EQ(update, GetParam().ExpectedUpdate);
}

// In the first case the configuration equals the packages in use, so both waiting updates are
// dropped with one save. In the second, 1:21 is already waiting and nothing is saved. In the
// third, 1:31 replaces 1:21 and 4:34 joins it, while the unchanged types 2 and 3 stay out; two
// changes still make one save.
INSTANTIATE_TEST_SUITE_P(
    Cases, Preparer,
    testing::Values(PrepareCase{"BackToThePackagesInUse",
                                {PackageOf(1, 21), PackageOf(4, 24)},
                                {Banner, Resources, Localization, Levels},
                                {},
                                1},
                    PrepareCase{"TheWaitingUpdateAgain",
                                {PackageOf(1, 21)},
                                {PackageOf(1, 21), Resources, Localization, Levels},
                                {"1:21"},
                                0},
                    PrepareCase{"NewPackagesOfTwoTypes",
                                {PackageOf(1, 21)},
                                {PackageOf(1, 31), Resources, Localization, PackageOf(4, 34)},
                                {"1:31", "4:34"},
                                1}),
    [](const testing::TestParamInfo<PrepareCase>& param) { return std::string(param.param.Name); });

} // namespace
} // namespace Corvane::Tallyrun::Events::Postcard::Tests
