/*
 * Drives the packages controller through downloading, updating, reading and clearing the packages
 * of one event, with fakes for the downloads and most of the assets. Door requests, banner and
 * popup shows and the loaded notice go into one list of strings, so tests can check their order as
 * a whole. The fixtures build on each other: nothing downloaded, then packages on disk with the
 * balance set, then a second controller that reads a saved file. A test answers a pending request
 * by hand, which moves the controller on. Table tests share one controller, so each case resets
 * what the last one left.
 */
#include "HolidayEventFake.h"
#include "engine/TemplateRegistry.h"
#include "events/framework/packages/AssetBundleReader.h"
#include "events/holiday/module/EventPackagesDataController.h"
#include "events/holiday/packages/PackagesController.h"
#include "events/holiday/packages/SubControllerPackageAssets.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"

#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using namespace Testing;
using Reason = Core::PackageCallbackReason;
using Type = Core::Records::EventPackageType;

constexpr std::uint32_t T0 = 1'700'000'000;
// Only type, id and time vary between tests; time acts as the version, so P(1, 10, T0 + 1) is a
// newer edition of Banner with the same id.
EventPackage P(std::uint32_t type, std::uint32_t id, std::uint32_t time = T0) {
    return {type, id, time, 100, "p" + std::to_string(id), 0};
}
const EventPackage Banner = P(1, 10);
const EventPackage Resources = P(2, 20);
const EventPackage Levels = P(4, 40);

// Named assets per "type:id"; a package without an entry cannot be read.
class FakeAssets final : public IHolidayPackageAssets {
public:
    // The key has no time in it, so two versions of one package share the same assets here.
    std::map<std::string, std::map<std::string, std::string>> Files;
    std::optional<std::vector<std::uint8_t>> GetAssetBytes(const Package& package, std::uint32_t,
                                                           const std::string& name) override {
        const auto* files = Of(package);
        const auto found = files ? files->find(name) : std::map<std::string, std::string>::const_iterator();
        if (!files || found == files->end()) {
            return std::nullopt;
        }
        return std::vector<std::uint8_t>(found->second.begin(), found->second.end());
    }
    std::shared_ptr<Engine::Sprite> GetSprite(const Package&, std::uint32_t, const std::string&) override {
        return nullptr;
    }
    // Unlike GetAssetBytes, which gives no value in both cases, this separates the two failures:
    // no value when the package can't be read, and a false entry for a name that is missing from a
    // readable one.
    std::optional<std::map<std::string, bool>>
    CheckResourcesExist(const Package& package, std::uint32_t,
                        const std::vector<std::string>& names) override {
        const auto* files = Of(package);
        if (!files) {
            return std::nullopt;
        }
        std::map<std::string, bool> exist;
        for (const auto& name : names) {
            exist[name] = files->contains(name);
        }
        return exist;
    }
    // View names that count as registered. They are looked up apart from the package's assets, so
    // a banner path must be listed here and needs no entry in Files.
    std::set<std::string> Views;
    bool HasView(const std::string& name) const override { return Views.contains(name); }

private:
    const std::map<std::string, std::string>* Of(const Package& package) const {
        const auto found = Files.find(FakePackagesDoor::TypeId(package));
        return found == Files.end() ? nullptr : &found->second;
    }
};

class RecordingShows final : public IHolidayShowRequests {
public:
    // Borrowed from the door by the fixture, so that shows and package requests land in one
    // sequence. It has to be set before the first show, since both methods write through it.
    std::vector<std::string>* Calls = nullptr;
    void ShowBanner(std::uint32_t id) override { Calls->push_back("show banner " + std::to_string(id)); }
    void ShowPopup(std::uint32_t id) override { Calls->push_back("show popup " + std::to_string(id)); }
};

// The names a complete EventPreparationData (promo type None) asks for.
const char* const DataNames[] = {"scene",  "tutorials", "tutorials_any", "tutorials_points", "win",
                                 "lose",   "field",     "texts",         "themes",           "sound",
                                 "widget", "content",   "promo_widget"};

// keys[i] receives DataNames[i], so a new path needs an entry at the same place in both arrays;
// FieldSettingsPath at index 6 gets "field".
nlohmann::json FullData() {
    const char* const keys[] = {"UiSceneSettingsPath",
                                "TutorialsPath",
                                "TutorialsAnyLevelPath",
                                "TutorialsScorePointsPath",
                                "FinishContentWinPath",
                                "FinishContentLosePath",
                                "FieldSettingsPath",
                                "LocalizationTextFilesPath",
                                "ThemesProviderPath",
                                "SoundEngineSettingsPath",
                                "WinScreenWidgetBasePath",
                                "WinScreenWidgetContentPath",
                                "WinScreenPromoWidgetScriptablePath"};
    nlohmann::json json = nlohmann::json::object();
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        json[keys[i]] = DataNames[i];
    }
    json["needCustomActionSheet"] = true;
    return json;
}

class HolidayPackagesTest : public HolidayEventTest {
protected:
    HolidayPackagesTest() {
        shows.Calls = &door.Calls;
        event.ConfigEvent.Packages = {Banner, Resources, Levels};
        event.PackagesData().SetPackages({Banner, Resources, Levels}, {});
        event.Data().SetIsSegmentSet(true);
        event.Data().SetState(PreparationEventState::Active);
        Put(Levels, "balance", Bytes(EventBalance{}));
        Put(Levels, "segment0", Bytes(ThreeLevels()));
        assets.Files["1:10"]["EventPreparation_LocalizationFiles"] = "{}";
        assets.Files["1:10"]["EventPreparationBannerData"] =
            R"({"BannerPhonePath":"b","LocalizationTextFilesPath":"t","ThemesProviderPath":"h",)"
            R"("SoundEngineSettingsPath":"s"})";
        assets.Files["2:20"]["EventPreparationData"] = FullData().dump();
        for (const char* name : DataNames) {
            assets.Files["2:20"][name] = "{}";
        }
        // The number is the Reason value: "loaded 0" is Success, "loaded 2" NoSpace and "loaded 3"
        // BadFile.
        subscription = controller.ResourcesLoaded().Subscribe([this](Reason reason) {
            door.Calls.push_back("loaded " + std::to_string(static_cast<int>(reason)));
        });
    }
    // The door then treats the fixture's version of each package as present. A failed read takes a
    // package out again, so table tests that provoke one call this for each case.
    void AllOnDisk() { door.Downloaded = {Key(Banner), Key(Resources), Key(Levels)}; }
    std::vector<std::string> TakeCalls() { return std::exchange(door.Calls, {}); }
    std::vector<std::string> CurrentKeys() {
        std::vector<std::string> keys;
        for (const auto& p : event.PackagesData().PackagesCurrent()) {
            keys.push_back(Key(p));
        }
        return keys;
    }
    std::vector<std::string> UpdateKeys() {
        std::vector<std::string> keys;
        for (const auto& p : event.PackagesData().PackagesUpdate()) {
            keys.push_back(Key(p));
        }
        return keys;
    }

    // Both fakes are declared before the controller because it is built from them, and the
    // subscription comes after it so that it is destroyed first.
    FakeAssets assets;
    RecordingShows shows;
    PackagesController controller{event, door, assets, shows};
    Base::Subscription subscription;
};

using Calls = std::vector<std::string>;

// Each request waits for the answer to the one before. A banner success asks for its localization
// settings and starts Resources, a Resources success starts Levels, and only a Levels success
// validates the balance and sends the loaded notice.
TEST_F(HolidayPackagesTest, ChainFetchesBannerResourcesAndLevelsStrictlyInTurn) {
    controller.DownloadBanner();
    EXPECT_EQ(TakeCalls(), (Calls{"abort " + Key(Banner), "request " + Key(Banner)}));
    door.Answer(Banner, Reason::Success);
    EXPECT_EQ(TakeCalls(), (Calls{"show banner 17", "show popup 17", "abort " + Key(Resources),
                                  "request " + Key(Resources)}));
    EXPECT_EQ(event.Asked, Calls{"settings 0 from 1"});
    door.Answer(Resources, Reason::Success);
    EXPECT_EQ(TakeCalls(),
              (Calls{"show banner 17", "show popup 17", "abort " + Key(Levels), "request " + Key(Levels)}));
    EXPECT_FALSE(controller.Balance().IsLevelsValidated());
    door.Answer(Levels, Reason::Success);
    EXPECT_EQ(TakeCalls(), (Calls{"show banner 17", "show popup 17", "loaded 0"}));
    EXPECT_TRUE(controller.Balance().IsLevelsValidated());
    EXPECT_TRUE(controller.IsAllPackagesLoaded());
    EXPECT_TRUE(event.PackagesData().BannerLoaded());
    EXPECT_TRUE(event.PackagesData().ResourcesLoaded());
    EXPECT_EQ(analytics->EventsNamed("lo_state").size(), 3U) << "banner, resources, balance";

    controller.DownloadBanner();
    EXPECT_EQ(TakeCalls(), (Calls{"show banner 17", "show popup 17", "show banner 17", "show popup 17",
                                  "show banner 17", "show popup 17", "loaded 0"}))
        << "every step passes at once the next run";
    EXPECT_EQ(analytics->EventsNamed("lo_state").size(), 3U) << "first loads are reported once";
}

TEST_F(HolidayPackagesTest, OlderBannerOnDiskIsFetchedWithAColdUpdate) {
    // The disk has the banner from T0 - 5 and the config lists T0, so that copy does not serve and
    // the request is marked cold; in the chain test, with nothing on disk, it is not.
    door.Downloaded = {Key(P(1, 10, T0 - 5))};
    controller.DownloadBanner();
    EXPECT_EQ(TakeCalls(), (Calls{"abort " + Key(Banner), "request " + Key(Banner) + " cold"}));
}

// Levels are chosen by id, not by time. Config id 41 against current id 40 aborts and removes the
// old package before the new one is requested, and the new one takes its place in the current
// list.
TEST_F(HolidayPackagesTest, LevelsOfAnotherIdReplaceTheCurrentOneSameIdUsesTheDisk) {
    AllOnDisk();
    const EventPackage other = P(4, 41);
    event.ConfigEvent.Packages = {Banner, Resources, other};
    controller.DownloadLevels();
    EXPECT_EQ(TakeCalls(), (Calls{"abort " + Key(Levels), "remove " + Key(Levels), "abort " + Key(other),
                                  "request " + Key(other)}));
    EXPECT_EQ(CurrentKeys(), (Calls{Key(Banner), Key(Resources), Key(other)}));

    const EventPackage newer = P(4, 41, T0 + 60);
    // The content must be in place before the answer, because a Levels success sets the balance at
    // once.
    Put(other, "balance", Bytes(EventBalance{}));
    Put(other, "segment0", Bytes(ThreeLevels()));
    door.Answer(other, Reason::Success);
    TakeCalls();
    // Now the id is equal and just the time differs, T0 + 60 against T0. The copy on disk is used
    // and nothing is requested, yet the current list takes over the config's entry.
    event.ConfigEvent.Packages = {Banner, Resources, newer};
    controller.DownloadLevels();
    EXPECT_EQ(TakeCalls(), (Calls{"show banner 17", "show popup 17", "loaded 0"}))
        << "any version on disk serves";
    EXPECT_EQ(CurrentKeys(), (Calls{Key(Banner), Key(Resources), Key(newer)}));
}

TEST_F(HolidayPackagesTest, FailuresOfEachStep) {
    struct Case {
        const char* Name;
        EventPackage Failing;
        Reason Why;
        // The last call expected. A banner failure leaves its own request as the last entry, so no
        // loaded notice was sent; the other two end with the notice carrying their reason.
        std::string Last;
    };
    const std::vector<Case> cases = {
        {"banner ends silently", Banner, Reason::NoInternet, "request " + Key(Banner)},
        {"resources reach the listeners", Resources, Reason::NoSpace, "loaded 2"},
        {"levels reach the listeners", Levels, Reason::BadFile, "loaded 3"},
    };
    for (const Case& c : cases) {
        // Successful answers of the previous case count as downloaded, and would let this run pass
        // those steps without a request.
        door.Downloaded.clear();
        door.Pending.clear();
        TakeCalls();
        controller.DownloadBanner();
        for (const EventPackage& step : {Banner, Resources, Levels}) {
            const bool fails = Key(step) == Key(c.Failing);
            door.Answer(step, fails ? c.Why : Reason::Success);
            if (fails) {
                break;
            }
        }
        EXPECT_EQ(door.Calls.back(), c.Last) << c.Name;
    }
}

// A package that is on disk but can't be used must not stay there, or each later run would find it
// and fail again. So the controller removes it, and the second DownloadLevels asks for it anew.
TEST_F(HolidayPackagesTest, BalanceThatCannotBeSetEndsInError) {
    struct Case {
        const char* Name;
        ByteList Segment;
        std::string Reason;
    };
    // An empty SegmentBalance can be read but breaks the rules for a segment, while the three raw
    // bytes can't be read at all; the report's reason tells them apart.
    const std::vector<Case> cases = {
        {"an invalid segment", Bytes(SegmentBalance{}), "invalid_value"},
        {"garbage", {0xFF, 0x01, 0x02}, "parse_error"},
    };
    for (const Case& c : cases) {
        AllOnDisk();
        analytics->Clear();
        Put(Levels, "segment0", c.Segment);
        controller.DownloadLevels();
        EXPECT_EQ(door.Calls.back(), "loaded 4") << c.Name;
        const auto reports = Reports();
        ASSERT_EQ(reports.size(), 1U) << c.Name;
        EXPECT_EQ(reports[0].Param("reason"), c.Reason) << c.Name;
        EXPECT_EQ(reports[0].Param("object"), "segment0") << c.Name;
        EXPECT_EQ(reports[0].Param("source"), "package_4_40") << c.Name;
        EXPECT_FALSE(door.Downloaded.contains(Key(Levels))) << c.Name << ": removed, fetched again next run";
        TakeCalls();
        controller.DownloadLevels();
        EXPECT_EQ(TakeCalls(), (Calls{"abort " + Key(Levels), "request " + Key(Levels)})) << c.Name;
        door.Pending.clear();
    }
}

TEST_F(HolidayPackagesTest, ConfigWithoutLevelsKeepsNoEntryAndEndsInError) {
    AllOnDisk();
    event.ConfigEvent.Packages = {Banner, Resources};
    controller.DownloadLevels();
    EXPECT_EQ(door.Calls.back(), "loaded 4");
    // A second saved-data object reads from storage, which shows that the shortened list was
    // written and not just changed in memory.
    HolidaySavedData next{storage, sessions};
    std::vector<std::string> onDisk;
    for (const auto& p : next.Packages(17).PackagesCurrent()) {
        onDisk.push_back(Key(p));
    }
    EXPECT_EQ(onDisk, (Calls{Key(Banner), Key(Resources)}));
}

// Works type by type. If the config equals the current package, a pending update is dropped; if it
// equals the pending one, that is kept and requested unless it is on disk; otherwise the pending
// one is replaced. With Banner at T0, a config at T0 + 1 and a pending T0 - 1, the old update is
// aborted and removed and T0 + 1 is requested.
TEST_F(HolidayPackagesTest, UpdatesFollowTheThreeStepRule) {
    const EventPackage newBanner = P(1, 10, T0 + 1);
    const EventPackage oldUpdate = P(1, 10, T0 - 1);
    struct Case {
        const char* Name;
        std::vector<EventPackage> Config;
        std::vector<EventPackage> Pending;
        std::set<std::string> UpdatesOnDisk;
        Calls Expected;
        Calls PendingAfter;
        // In these cases the record is written only when the list of pending updates changes, so a
        // bare request leaves this false.
        bool Saved;
    };
    const std::vector<Case> cases = {
        {"all equal", {Banner, Resources, Levels}, {}, {}, {}, {}, false},
        {"equal with a stale update",
         {Banner, Resources, Levels},
         {oldUpdate},
         {},
         {"abort " + Key(oldUpdate), "remove update " + Key(oldUpdate)},
         {},
         true},
        {"pending equals the config",
         {newBanner, Resources, Levels},
         {newBanner},
         {},
         {"request " + Key(newBanner) + " cold"},
         {Key(newBanner)},
         false},
        {"pending equals the config, downloaded",
         {newBanner, Resources, Levels},
         {newBanner},
         {Key(newBanner)},
         {},
         {Key(newBanner)},
         false},
        {"another pending is replaced",
         {newBanner, Resources, Levels},
         {oldUpdate},
         {},
         {"abort " + Key(oldUpdate), "remove update " + Key(oldUpdate),
          "request " + Key(newBanner) + " cold"},
         {Key(newBanner)},
         true},
        {"type no longer listed drops its update",
         {Resources, Levels},
         {oldUpdate},
         {},
         {"abort " + Key(oldUpdate), "remove update " + Key(oldUpdate)},
         {},
         true},
    };
    for (const Case& c : cases) {
        event.ConfigEvent.Packages = c.Config;
        event.PackagesData().SetPackages(
            {Banner, Resources, Levels},
            Serialization::List<EventPackage>(c.Pending.begin(), c.Pending.end()));
        door.UpdatesDownloaded = c.UpdatesOnDisk;
        TakeCalls();
        // A flag changed in memory only shows whether the call wrote the record.
        event.PackagesData().SetNeedCustomActionSheet(true);
        controller.DownloadUpdates();
        EXPECT_EQ(TakeCalls(), c.Expected) << c.Name;
        EXPECT_EQ(UpdateKeys(), c.PendingAfter) << c.Name;
        HolidaySavedData next{storage, sessions};
        EXPECT_EQ(next.Packages(17).NeedCustomActionSheet(), c.Saved) << c.Name;
        // Storage must be back to false too, or a case that writes nothing would read the true
        // left by an earlier one.
        event.PackagesData().SetNeedCustomActionSheet(false);
        event.PackagesData().Save();
    }
}

// Every package on disk and the balance in force.
class HolidayNamedObjectsTest : public HolidayPackagesTest {
protected:
    HolidayNamedObjectsTest() {
        AllOnDisk();
        EXPECT_TRUE(controller.Balance().TrySetBalance());
        analytics->Clear();
    }
};

// Absent data and text that isn't JSON give the same no_data report, while JSON without the phone
// path gives invalid_value with the reason. In all three cases the package is removed.
TEST_F(HolidayNamedObjectsTest, IndexObjectsMissingInvalidOrNotJson) {
    struct Case {
        const char* Name;
        std::string BannerData; // empty: not in the package
        std::string Report;
    };
    const std::vector<Case> cases = {
        {"missing", "", "no_data EventPreparationBannerData: event_id:17"},
        {"not JSON", "{banner", "no_data EventPreparationBannerData: event_id:17"},
        {"invalid",
         R"({"LocalizationTextFilesPath":"t","ThemesProviderPath":"h","SoundEngineSettingsPath":"s"})",
         "invalid_value EventPreparationBannerData: event_id:17. error: banner_phone_path_null_or_empty"},
    };
    for (const Case& c : cases) {
        AllOnDisk();
        analytics->Clear();
        TakeCalls();
        assets.Files["1:10"].erase("EventPreparationBannerData");
        if (!c.BannerData.empty()) {
            assets.Files["1:10"]["EventPreparationBannerData"] = c.BannerData;
        }
        EXPECT_FALSE(controller.GetBannerData()) << c.Name;
        EXPECT_EQ(ReportTexts(), Calls{c.Report}) << c.Name;
        EXPECT_EQ(TakeCalls(), Calls{"remove " + Key(Banner)}) << c.Name;
    }
}

// GetBanner returns the view name only when the view and the themes, localization and sound assets
// are all there, and only then adds the three settings; a failure adds none, even when just the
// last asset is missing.
TEST_F(HolidayNamedObjectsTest, BannerViewWithItsSetsOrWhyNot) {
    struct Case {
        const char* Name;
        bool Tablet;
        std::string TabletPath;
        std::vector<std::string> Missing; // assets taken out of the Banner package
        std::optional<std::string> View;
        Calls Reports;
    };
    const std::string allFour =
        "invalid_value EventPreparationBanner: event_id:17 error:banner_null,themes_provider_null,"
        "localization_text_files_null,sound_engine_settings_null";
    // The tablet path "unknown" isn't empty, so there is no fallback to the phone banner. The
    // unregistered view removes the package, which then makes the other three parts null as well.
    const std::vector<Case> cases = {
        {"phone", false, "bt", {}, "b", {}},
        {"tablet", true, "bt", {}, "bt", {}},
        {"tablet without its own banner", true, "", {}, "b", {}},
        {"view not registered", true, "unknown", {}, std::nullopt, {"no_data unknown: event_id:17", allFour}},
        // The first missing part removes the package: the later ones are not there either.
        {"sound missing",
         false,
         "",
         {"s"},
         std::nullopt,
         {"no_data s: event_id:17",
          "invalid_value EventPreparationBanner: event_id:17 error:sound_engine_settings_null"}},
        {"themes missing",
         false,
         "",
         {"h"},
         std::nullopt,
         {"no_data h: event_id:17",
          "invalid_value EventPreparationBanner: event_id:17 error:themes_provider_null,"
          "localization_text_files_null,sound_engine_settings_null"}},
    };
    assets.Views = {"b", "bt"};
    for (const Case& c : cases) {
        AllOnDisk();
        analytics->Clear();
        TakeCalls();
        // Settings the event already holds aren't added again, so without this only the first
        // successful case would ask for them.
        event.Settings.clear();
        event.Asked.clear();
        auto& files = assets.Files["1:10"];
        files["EventPreparationBannerData"] = nlohmann::json{
            {"BannerPhonePath", "b"},
            {"BannerTabletPath", c.TabletPath},
            {"ThemesProviderPath", "h"},
            {"LocalizationTextFilesPath", "t"},
            {"SoundEngineSettingsPath", "s"}}.dump();
        for (const char* name : {"h", "t", "s"}) {
            files[name] = "{}";
        }
        for (const auto& name : c.Missing) {
            files.erase(name);
        }
        EXPECT_EQ(controller.GetBanner(c.Tablet), c.View) << c.Name;
        EXPECT_EQ(ReportTexts(), c.Reports) << c.Name;
        EXPECT_EQ(TakeCalls(), c.View ? Calls{} : Calls{"remove " + Key(Banner)}) << c.Name;
        const Calls added = {"settings 1 from 1", "settings 0 from 1", "settings 2 from 1"};
        EXPECT_EQ(event.Asked, c.View ? added : Calls{}) << c.Name;
    }
    AllOnDisk();
    assets.Files["1:10"]["h"] = "{}";
    EXPECT_EQ(controller.GetBanner(false), "b");
    EXPECT_EQ(controller.GetBanner(false), "b");
    EXPECT_EQ(event.Asked.size(), 3U) << "each set added once";
}

TEST_F(HolidayNamedObjectsTest, ResourcesDataIsCheckedAgainstThePackage) {
    const auto data = controller.GetResourcesData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->FieldSettingsPath, "field");
    EXPECT_TRUE(ReportTexts().empty());
    // A successful read also writes needCustomActionSheet, true in FullData, to the saved record,
    // which is why it is read back from storage.
    HolidaySavedData next{storage, sessions};
    EXPECT_TRUE(next.Packages(17).NeedCustomActionSheet());

    // Two names go missing, but the check ends at the first in the order of the required names:
    // "tutorials" comes before "win".
    assets.Files["2:20"].erase("tutorials");
    assets.Files["2:20"].erase("win");
    EXPECT_FALSE(controller.GetResourcesData());
    EXPECT_EQ(ReportTexts(), Calls{"no_data tutorials: event_id:17"}) << "the first missing name alone";

    analytics->Clear();
    // Both names are still absent here, yet only the avatar error is reported, so the data's own
    // check comes before the look into the package.
    event.Avatars = true;
    EXPECT_FALSE(controller.GetResourcesData());
    EXPECT_EQ(ReportTexts(),
              Calls{"invalid_value EventPreparationData: event_id:17. error: no_avatars_support"});
}

TEST_F(HolidayNamedObjectsTest, NothingIsTakenBeforeTheBalanceIsPrepared) {
    // An unprepared balance is not an error: the getters return nothing and stay silent, although
    // the packages are on disk.
    controller.Balance().ResetState();
    door.LookedUp.clear();
    EXPECT_FALSE(controller.GetResourcesData());
    EXPECT_FALSE(controller.GetBannerData());
    EXPECT_FALSE(controller.GetBanner(false));
    EXPECT_TRUE(ReportTexts().empty());
}

TEST_F(HolidayNamedObjectsTest, SettingsAreAddedOncePerSource) {
    assets.Files["2:20"]["EventPreparation_LocalizationFiles"] = "{}";
    EXPECT_TRUE(controller.TryAddLocalizationSettings(Type::Banner));
    EXPECT_TRUE(controller.TryAddLocalizationSettings(Type::Banner));
    EXPECT_TRUE(controller.TryAddLocalizationSettings(Type::Resources));
    // The first number is the kind of setting, the second the package type it came from. Banner
    // and Resources each have their own entry, so adding one doesn't block the other, while the
    // repeated Banner call returns true without asking again.
    EXPECT_EQ(event.Asked.back(), "settings 0 from 2");
    EXPECT_EQ(std::ranges::count(event.Asked, std::string("settings 0 from 1")), 1);
    EXPECT_FALSE(controller.TryAddThemesSettings(Type::Banner)) << "not in the package";
}

TEST_F(HolidayNamedObjectsTest, LegacyBalanceModeIsMigratedOnce) {
    EventPackagesPersistantData legacy;
    legacy.balance =
        std::make_shared<EventBalance>(EventBalance{LevelsMode::ScorePoints, FinishEventMode::Default});
    // IsLevelsModeMigrated is left out, which marks the record as one still to be migrated.
    legacy.flags = PreparationEventPackagesFlags::IsBalanceSet;
    event.PackagesData().Record() = legacy;
    event.Data().SetIsLevelsModeSet(false);
    controller.TryMigrateLevelsMode();
    EXPECT_EQ(event.Data().GetLevelsMode(), LevelsMode::ScorePoints);
    EXPECT_TRUE(event.Data().GetIsLevelsModeSet());
    event.Data().SetLevelsMode(LevelsMode::AnyLevel);
    controller.TryMigrateLevelsMode();
    EXPECT_EQ(event.Data().GetLevelsMode(), LevelsMode::AnyLevel) << "once only";
    HolidaySavedData next{storage, sessions};
    EXPECT_TRUE(next.Packages(17).IsLevelsModeMigrated());
}

TEST_F(HolidayNamedObjectsTest, ClearRemovesEverythingOfTheEvent) {
    event.PackagesData().SetPackages({Banner, Resources, Levels}, {P(4, 40, T0 + 9)});
    event.Settings.insert({HolidaySettingsKind::Sound, Type::Resources});
    TakeCalls();
    controller.Clear();
    EXPECT_TRUE(event.Settings.empty());
    // The prefix matches "remove update " calls as well, so removals of packages and of updates
    // are counted together.
    EXPECT_EQ(std::ranges::count_if(door.Calls,
                                    [](const std::string& call) { return call.starts_with("remove "); }),
              8);
    EXPECT_TRUE(event.PackagesData().PackagesCurrent().empty());
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using namespace Testing;

// The Banner package read by the framework's own bundle reader from its
// saved file: names from the package's data leave it never, and a data
// object that is not JSON is missing.
class HolidaySavedBannerTest : public HolidayNamedObjectsTest {
protected:
    static constexpr const char* View = "holiday.test.SavedBanner";
    HolidaySavedBannerTest() {
        // Only the registered name matters, since the tests compare the name GetBanner returns;
        // the factory can therefore return null.
        Engine::TemplateRegistry::Register(View,
                                           [](Engine::Transform*) -> Engine::GameObject* { return nullptr; });
        EXPECT_TRUE(onDisk.Balance().TrySetBalance());
        door.Saved = true; // after the balance is read from the door's own resources
    }
    // Writes a real package file with the given themes path and extra assets. When ASSERT_TRUE
    // fails it leaves only this function, and the calling test goes on.
    void SaveBanner(const std::string& themesPath, const std::map<std::string, std::string>& extra) {
        std::map<std::string, std::string> files = {
            {"EventPreparationBannerData", nlohmann::json{{"BannerPhonePath", View},
                                                          {"ThemesProviderPath", themesPath},
                                                          {"LocalizationTextFilesPath", "t"},
                                                          {"SoundEngineSettingsPath", "s"}}
                                               .dump()},
            {"t", "{}"},
            {"s", "{}"}};
        // insert keeps an entry that is already there, so extra can add names but can't replace
        // the data object, "t" or "s".
        files.insert(extra.begin(), extra.end());
        CVR::CvrPackageWriter writer(false);
        for (const auto& [name, text] : files) {
            // Each resource is stored under the hash of its name, so the file can hold one for a
            // name such as "../x".
            writer.AddResource(CVR::HashValue::Hash(name),
                               std::vector<std::uint8_t>(text.begin(), text.end()));
        }
        ASSERT_TRUE(Events::Testing::SavePackage(Banner, writer.Build()));
    }
    static bool BannerSaved() {
        return Core::PathFilesUtils::IsFileExistsDownloadable(
            Core::PackagesUtils::GetPackagePathSave(Banner.PackageType, Banner.PackageId));
    }

    Core::AssetBundleReader reader;
    SubControllerPackageAssets saved{reader};
    PackagesController onDisk{event, door, saved, shows};
};

// The file holds an asset under the exact themes path of each case, so a missing result comes from
// the kind of name or from the text, not from an absent asset.
TEST_F(HolidaySavedBannerTest, PathsLeavingThePackageAndTextThatIsNotJsonAreMissing) {
    struct Case {
        const char* Name;
        std::string ThemesPath;
        std::map<std::string, std::string> Extra; // stored under these names as well
        bool Found;
    };
    const std::vector<Case> cases = {
        {"inside", "h", {{"h", "{}"}}, true},
        {"a parent folder", "../x", {{"../x", "{}"}}, false},
        {"an absolute path", "/etc/passwd", {{"/etc/passwd", "{}"}}, false},
        {"not JSON", "h", {{"h", "root:x:0:0"}}, false},
    };
    for (const Case& c : cases) {
        AllOnDisk();
        SaveBanner(c.ThemesPath, c.Extra);
        analytics->Clear();
        TakeCalls();
        event.Settings.clear();
        const std::optional<std::string> expected = c.Found ? std::optional<std::string>(View) : std::nullopt;
        EXPECT_EQ(onDisk.GetBanner(false), expected) << c.Name;
        // One missing asset gives two reports: its own no_data, then the invalid banner.
        // Localization and sound are null there too, because the package was removed before they
        // were read.
        const Calls reports = {"no_data " + c.ThemesPath + ": event_id:17",
                               "invalid_value EventPreparationBanner: event_id:17 error:themes_provider_null,"
                               "localization_text_files_null,sound_engine_settings_null"};
        EXPECT_EQ(ReportTexts(), c.Found ? Calls{} : reports) << c.Name;
        EXPECT_EQ(TakeCalls(), c.Found ? Calls{} : Calls{"remove " + Key(Banner)}) << c.Name;
        EXPECT_EQ(BannerSaved(), c.Found) << c.Name;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation
