// An event's packages: the controller over the framework's door, the
// registrar and the updates preparer.
#include "CrocoQuestFixtures.h"
#include "FakeCrocoEvent.h"
#include "FakeFrameworkUi.h"
#include "core/utils/ApplicationUtils.h"
#include "events/croco_quest/module/SubControllerCommonData.h"
#include "events/croco_quest/packages/CrocoQuestEventPackagesController.h"
#include "events/croco_quest/records/CrocoQuestSerializers.h"
#include "events/framework/controller/EventsController.h"
#include "events/framework/ui/IEventsUiWindows.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/framework/ui/themes/CommonEventThemesController.h"
#include "fakes/FakeSupportDesk.h"
#include "fakes/RecordingAnalytics.h"
#include "fakes/events/FakePackagesDoor.h"
#include "l10n/L10nTestSupport.h"
#include "l10n/LocalizationControllerBase.h"
#include "l10n/LocalizationTextFileProvider.h"
#include "support/TempFiles.h"
#include "ui/windows/UiSceneSettings.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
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
using Bytes = std::vector<std::uint8_t>;

// Bundles that hold nothing: only the levels package can pass here.
class EmptyBundles final : public Core::ICommonEventBundles {
public:
    std::optional<ByteList> LoadBytes(const Package&, std::uint32_t, const std::string&) override {
        return std::nullopt;
    }
    // Answers false and leaves the caller's map as it came.
    bool TryCheckResourcesExists(const Package&, std::uint32_t, std::map<std::string, bool>&) override {
        return false;
    }
    bool HasViewTemplate(const std::string&) const override { return false; }
    void UnloadUnusedAssets() override {}
};

// The second number is the package's id, which reports show: Levels appears as
// "package_levels_14".
const Package Banner{1, 10, 1000, 10, "b", 0};
const Package Resources{2, 12, 1000, 10, "r", 0};
const Package Localization{3, 13, 1000, 10, "l", 0};
const Package Levels{4, 14, 1000, 10, "v", 0};

class CrocoQuestPackages : public testing::Test {
protected:
    // The door holds the balance but no sequence, so the levels package fails its check by
    // default. A test that wants it to pass adds "crocoquest_sequence" before making the
    // controller.
    CrocoQuestPackages() {
        event.Meta.PackagesData->Current = {Banner, Resources, Localization, Levels};
        door.Resources[FakePackagesDoor::TypeId(Levels)]["crocoquest_balance"] =
            *CrocoQuestBalanceSerializer().TrySerialize(FullBalance());
    }
    CrocoQuestEventPackagesController Controller() {
        return CrocoQuestEventPackagesController({door, bundles, registrar, event, false});
    }
    // The calls made by StartDownload are dropped before the answer, so door.Calls then holds only
    // what the finished download and the later check cause.
    void DownloadLevels(CrocoQuestEventPackagesController& controller) {
        controller.StartDownload();
        door.Calls.clear();
        door.Answer(Levels, Core::PackageCallbackReason::Success);
    }

    Fakes::ScopedRecordingAnalytics analytics;
    FakePackagesDoor door;
    EmptyBundles bundles;
    FakeCrocoEvent event;
    // No framework service: nothing but the event hears of a registration.
    CrocoQuestRegistrarServices services;
    // Declared after the services and the event because members are built in order and this one is
    // given both.
    CrocoQuestEventPackagesRegistrar registrar{services, event};
};

TEST_F(CrocoQuestPackages, AFailedCheckIsReportedResetAndDownloadedAgainNextSession) {
    auto controller = Controller();
    DownloadLevels(controller);
    EXPECT_EQ(analytics->EventsNamed("lo_state").size(), 1U)
        << "each finished download reports the wait state";
    // The download has finished, but the check waits for this call. The balance is found and the
    // sequence is not, so the message names the sequence's path.
    controller.AllowValidations();
    const auto invalid = analytics->EventsNamed("lo_validation_error");
    ASSERT_EQ(invalid.size(), 1U);
    EXPECT_EQ(invalid[0].Param("object"), "package_levels_14");
    EXPECT_EQ(invalid[0].Param("message"), "sequence bytes are null. path: crocoquest_sequence");
    // After a failed check the validator is back to "not validated", and not merely "not valid",
    // so the package can be checked again once it has been downloaded anew.
    EXPECT_FALSE(controller.ValidatorLevels().IsPackageValidated());
    EXPECT_FALSE(controller.ValidatorLevels().IsPackageValid());
    // The order matters: the running request is dropped and the stored package removed before the
    // new request, which is put off until the next session.
    EXPECT_EQ(door.Calls, (Lines{"abort " + Key(Levels), "remove " + Key(Levels),
                                 "request " + Key(Levels) + " next session"}));
    EXPECT_FALSE(registrar.IsRegisteredLevels());
    // Nothing was registered, so the event is neither given a balance nor asked to launch.
    EXPECT_TRUE(event.Calls.empty());
}

TEST_F(CrocoQuestPackages, AValidLevelsPackageIsRegisteredAndAsksForTheLaunch) {
    // The sequence is written with the balance serializer too; the two resources differ in their
    // name and content.
    door.Resources[FakePackagesDoor::TypeId(Levels)]["crocoquest_sequence"] =
        *CrocoQuestBalanceSerializer().TrySerialize(FullSequence());
    auto controller = Controller();
    DownloadLevels(controller);
    controller.AllowValidations();
    EXPECT_TRUE(controller.ValidatorLevels().IsPackageValid());
    EXPECT_TRUE(registrar.IsRegisteredLevels());
    // Levels is one of four packages, and the other three were never registered.
    EXPECT_FALSE(registrar.IsAllRegistered());
    // The balance comes before the launch request, so the event already has its levels when asked
    // to start.
    EXPECT_EQ(event.Calls, (Lines{"set balance with sequence segment 0", "try launch"}));
    EXPECT_TRUE(analytics->EventsNamed("lo_validation_error").empty());
}

// The registrar over the framework's own texts, themes and UI, with sounds
// and windows that note what reaches them ("add sounds croco_step_7001",
// "add scene 106 7001").
class RecordingSounds final : public Core::IEventSounds {
public:
    // One call gives one line with the ids in the order of the settings, each after a space: "add
    // sounds croco_step_7001".
    void AddSettings(std::shared_ptr<const Sound::ISoundEngineSettings> settings) override {
        std::string ids;
        for (const auto& model : settings->SoundsModels()) {
            ids += " " + model.Id;
            // The count is kept by id, so a later set with the same id replaces it. Removing
            // settings does not clear it.
            Clips[model.Id] = model.AudioClipModels.size();
        }
        Log.push_back("add sounds" + ids);
    }
    void RemoveSettings(const std::shared_ptr<const Sound::ISoundEngineSettings>&) override {
        Log.emplace_back("remove sounds");
    }
    void PlaySound(const std::string&) override {}
    Lines Log;
    // The clips each sound could play, by id.
    std::map<std::string, std::size_t> Clips;
};

// The braces pick the vector's range constructor, since iterators do not convert to bytes. The
// result has exactly the characters of the text, with no closing zero.
Bytes BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// The two text assets use different keys, so a test can tell whether registering the second one
// keeps the first.
const Bytes BannerTexts = BytesOf(R"({"um_croco_banner_title": "Croco quest"})");
const Bytes FullTexts = BytesOf(R"({"um_croco_title": "The croco quest"})");
const Bytes Themes = BytesOf(
    R"({"Themes": [{"Key": "Light", "IsDefault": true, "Setting": {"Setting": "croco", "Colors": {"bg": "#FF0000"}}}]})");
// The id has no event number here. It is registered as "croco_step_7001", so the expected lines
// show the event's id added.
const Bytes Sounds = BytesOf(R"({"Sounds": [{"Id": "croco_step"}]})");

class CrocoQuestRegistrar : public testing::Test {
protected:
    // The app's own texts are initialised first because the framework's localization is built over
    // them; the themes controller in turn needs the framework's themes.
    CrocoQuestRegistrar() {
        auto provider = std::make_shared<Localization::LocalizationTextFileProvider>(
            Localization::Testing::FilesOf({Localization::Testing::JsonFile(
                "en", {{"general", "app"}}, true, false, {Localization::Testing::Lang("en")})}),
            nullptr, nullptr, nullptr);
        provider->Initialize();
        app = std::make_shared<Localization::LocalizationControllerBase>(provider);
        app->Initialize();
        framework.Localization().Initialize(app);
        framework.Ui().Initialize(nullptr, nullptr, screens, desk, &windows);
        themes.Initialize(framework.Themes());
        // The registrar was built from this object while it was still empty, as members come
        // before the constructor's body. It works because the registrar sees the later assignment;
        // one that kept its own copy would find no services.
        services = {&framework.Localization(),
                    &themes,
                    &sounds,
                    &framework.Ui(),
                    [this](std::uint32_t, std::span<const std::uint8_t> asset) {
                        built.emplace_back(asset.begin(), asset.end());
                        // The text "none" plays a scene asset that gives no settings. Its bytes
                        // are noted in either case.
                        return built.back() == "none" ? nullptr : std::make_shared<VaneUI::UiSceneSettings>();
                    },
                    {}};
    }
    // Looks the key up under event type 106 and id 7001, the pair the registrar is expected to
    // use; no text gives nullopt.
    std::optional<std::string> Text(const char* key) {
        return framework.Localization().GetTranslation(key, 106, 7001, false);
    }
    // With a part it asks for the themes registered under that part, such as the banner's 0.
    // Without one it asks for the event's main themes, which come with the resources.
    std::optional<Engine::Color> ThemeColor(std::optional<std::uint32_t> part) const {
        return part ? themes.GetColor(7001, *part, "bg", false, false)
                    : themes.GetColor(7001, "bg", false, false);
    }
    // Goes through all four packages; the scene text reaches the builder unchanged. Levels are
    // registered without a sequence here, which the registrar accepts.
    void RegisterAll(const std::string& scene = "scene") {
        registrar.RegisterBanner("CrocoQuest/Banner", BannerTexts, Themes);
        registrar.RegisterResources({}, BytesOf(scene), Themes, Sounds);
        registrar.RegisterLocalization(FullTexts);
        registrar.RegisterLevels(std::make_shared<CrocoQuestEventBalanceData>(FullBalance()), nullptr, false,
                                 0);
    }

    std::shared_ptr<Localization::LocalizationControllerBase> app;
    Core::EventsController framework;
    RecordingUiWindows windows;
    NoScreens screens;
    Fakes::FakeSupportDesk desk;
    Core::CommonEventThemesController themes{106};
    std::shared_ptr<RecordingSounds> soundsHeard = std::make_shared<RecordingSounds>();
    // Takes the recorder above in its constructor, so the two have to stay in this order.
    Core::CommonEventSoundsControllerSimple sounds{soundsHeard};
    Lines built;
    FakeCrocoEvent event;
    CrocoQuestRegistrarServices services;
    CrocoQuestEventPackagesRegistrar registrar{services, event};
};

TEST_F(CrocoQuestRegistrar, EachPackageReachesTheFrameworksServicesUnderTheEvent) {
    registrar.RegisterBanner("CrocoQuest/Banner", BannerTexts, Themes);
    EXPECT_EQ(Text("um_croco_banner_title"), "Croco quest");
    EXPECT_TRUE(ThemeColor(0).has_value()) << "the banner's themes are part 0";
    // The banner's themes must not show up as the event's main ones before the resources are
    // registered.
    EXPECT_FALSE(ThemeColor(std::nullopt).has_value());

    registrar.RegisterResources({}, BytesOf("scene"), Themes, Sounds);
    EXPECT_EQ(built, Lines{"scene"}) << "the builder gets the scene asset's bytes";
    EXPECT_EQ(windows.Log, Lines{"add scene 106 7001"});
    EXPECT_EQ(soundsHeard->Log, Lines{"add sounds croco_step_7001"});
    EXPECT_TRUE(ThemeColor(std::nullopt).has_value());

    registrar.RegisterLocalization(FullTexts);
    EXPECT_EQ(Text("um_croco_title"), "The croco quest");
    EXPECT_EQ(Text("um_croco_banner_title"), "Croco quest") << "both parts stay";
    // Banner and resources each hand something to the event and then ask for a launch.
    // Localization has nothing to hand over, so it adds a launch request alone: five lines for
    // three packages.
    EXPECT_EQ(event.Calls, (Lines{"set banner CrocoQuest/Banner", "try launch", "set bundle", "try launch",
                                  "try launch"}));
}

// The sample event's sound set names every sound the race plays, each with a
// clip of the game's assets.
TEST_F(CrocoQuestRegistrar, TheSamplesSoundsAreTheRacesAndEachHasAClip) {
    // Set on the shared services after the registrar was built, and before the call that looks for
    // the sounds' clips.
    services.Assets = std::filesystem::path(TALLYRUN_SOURCE_DIR) / "assets";
    std::ifstream file(TALLYRUN_TEST_DATA "/events/croco/race3/resources/sounds.json");
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    registrar.RegisterResources({}, BytesOf("scene"), Themes, BytesOf(text));
    // This also guards the loop below: it proves that three sounds arrived, where an empty map
    // would let the loop pass without checking anything.
    EXPECT_EQ(soundsHeard->Log,
              Lines{"add sounds croco_players_jump_7001 croco_user_fail_7001 croco_finish_7001"});
    for (const auto& [id, clips] : soundsHeard->Clips) {
        EXPECT_EQ(clips, 1U) << id;
    }
}

TEST_F(CrocoQuestRegistrar, UnregisteringUndoesOnlyWhatWasRegistered) {
    registrar.RegisterBanner("CrocoQuest/Banner", BannerTexts, Themes);
    // Only the banner and the levels are registered in this half, so the sounds and scene settings
    // have no reason to be touched when it is undone.
    registrar.RegisterLevels(std::make_shared<CrocoQuestEventBalanceData>(FullBalance()), nullptr, true, 0);
    event.Calls.clear();
    registrar.UnregisterAll();
    EXPECT_EQ(Text("um_croco_banner_title"), std::nullopt);
    EXPECT_FALSE(ThemeColor(0).has_value());
    EXPECT_TRUE(soundsHeard->Log.empty()) << "no sounds were registered";
    EXPECT_TRUE(windows.Log.empty()) << "no scene settings were registered";
    EXPECT_EQ(event.Calls, Lines{"unregister all"});
    EXPECT_TRUE(registrar.IsRegisteredBanner()) << "the flags are never reset";

    // The banner and levels flags are still set from the first half, yet registering again has to
    // work in full. The second undo then proves it by removing the sounds and the scene that the
    // first one left alone.
    RegisterAll();
    EXPECT_TRUE(registrar.IsAllRegistered());
    soundsHeard->Log.clear();
    windows.Log.clear();
    registrar.UnregisterAll();
    EXPECT_EQ(Text("um_croco_title"), std::nullopt);
    EXPECT_FALSE(ThemeColor(std::nullopt).has_value());
    EXPECT_EQ(soundsHeard->Log, Lines{"remove sounds"});
    EXPECT_EQ(windows.Log, Lines{"remove scene 106 7001"});
}

TEST_F(CrocoQuestRegistrar, AnAssetThatDoesNotReadIsLeftOutAndTheEventStillLaunches) {
    // Each asset is bad in its own way: valid JSON that is not an object, an object cut short,
    // plain text, a number where a list belongs, and a lone control byte.
    registrar.RegisterBanner("CrocoQuest/Banner", BytesOf("[1]"), BytesOf("{"));
    registrar.RegisterResources({}, BytesOf("none"), BytesOf("not json"), BytesOf(R"({"Sounds": 3})"));
    registrar.RegisterLocalization(BytesOf("\x01"));
    EXPECT_EQ(Text("um_croco_banner_title"), std::nullopt);
    EXPECT_FALSE(ThemeColor(0).has_value());
    EXPECT_TRUE(windows.Log.empty()) << "a scene asset that names no window registers none";
    EXPECT_TRUE(soundsHeard->Log.empty());
    // A package counts as registered even when its assets do not read, so broken texts or themes
    // do not hold the event back.
    EXPECT_TRUE(registrar.IsRegisteredBanner() && registrar.IsRegisteredResources() &&
                registrar.IsRegisteredLocalization());
    // One launch request for each of the three calls above; levels are not registered in this
    // test.
    EXPECT_EQ(std::ranges::count(event.Calls, "try launch"), 3);
}

// The preparer over the module's common record in a temporary folder.
class CrocoQuestUpdatesPreparer : public testing::Test {
protected:
    // The directory is set before the files, and the files before the common record, as each step
    // works on the one before it.
    CrocoQuestUpdatesPreparer() {
        Utils::ApplicationUtils::SetPersistentDirectory((_dir / "data").string());
        files.Initialize("com.corvane.events.crocoquest");
        common.Initialize(files);
        meta.PackagesData = std::make_shared<CrocoQuestEventPackagesData>();
        meta.PackagesData->Current = {Banner, Resources, Localization, Levels};
    }
    // Whether the common record was written by `step`.
    template <class Step> bool Saves(Step step) {
        // The file is removed first, so finding it afterwards means that the step wrote it.
        // Removing a file that is not there is no error, which lets a step follow one that saved
        // nothing.
        std::filesystem::remove(CommonFile());
        step();
        return std::filesystem::exists(CommonFile());
    }
    std::filesystem::path CommonFile() const {
        return std::filesystem::path(Utils::ApplicationUtils::OpsSaveDirectory()) /
               "com.corvane.events.crocoquest" / "common_data";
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
    // Only the checksum differs from Levels, so this alone must be enough to make the package an
    // update.
    newLevels.Crc = 99;
    const std::vector<Package> changed = {Banner, Resources, Localization, newLevels};
    const std::vector<Package> same = {Banner, Resources, Localization, Levels};
    struct Step {
        const char* Name;
        const std::vector<Package>* Config;
        bool Saves;
        std::size_t Pending;
    };
    // The steps share one record and have to run in this order. Checksum 99 becomes pending and is
    // saved; seen again, it is already waiting and nothing is written; the current package drops
    // it and saves; the last run finds nothing to do.
    for (const Step& step :
         {Step{"the checksum changes", &changed, true, 1}, Step{"the same change again", &changed, false, 1},
          Step{"back to the current package", &same, true, 0},
          Step{"nothing pending, nothing changed", &same, false, 0}}) {
        SCOPED_TRACE(step.Name);
        EXPECT_EQ(Saves([&] { Prepare(*step.Config); }), step.Saves);
        // An assertion and not an expectation, because the check below reads the first entry.
        ASSERT_EQ(meta.PackagesData->Update.size(), step.Pending);
        if (step.Pending == 1) {
            EXPECT_EQ(meta.PackagesData->Update[0].Crc, 99U);
        }
    }
}

TEST_F(CrocoQuestUpdatesPreparer, AnEventWithoutPackagesDataGetsOne) {
    meta.PackagesData = nullptr;
    // The new record has no current packages, so Levels matches none of them and ends up as the
    // one pending update.
    Prepare({Levels});
    ASSERT_TRUE(meta.PackagesData);
    EXPECT_EQ(meta.PackagesData->Update.size(), 1U);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest
