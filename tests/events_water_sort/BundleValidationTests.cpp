/*
 * Covers two steps in the life of a downloaded package: the validators that accept or refuse a
 * bundle, and the lookups that later read the banner's view and settings from the package in use.
 * Bundles are replaced by named assets in memory, and `BannerEvent` supplies just the record and
 * the banner data. Most tests walk a table in which a row breaks one thing and names the expected
 * outcome and report. Validators report failures as "lo_validation_error", the lookups as
 * "game_handled_exception", so analytics are cleared before each round.
 */
#include "ModuleFixtures.h"
#include "events/framework/ui/banners/BannerRequestMeta.h"
#include "events/water_sort/module/WaterSortBannerTemplate.h"
#include "events/water_sort/module/WaterSortController.h"
#include "events/water_sort/ui/SubControllerBanner.h"
#include "events/water_sort/ui/SubControllerUi.h"
#include "events/water_sort/validation/WaterSortBundleValidators.h"
#include "fakes/FakeConfigController.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace Corvane::Tallyrun::Events::WaterSort {
namespace {

using namespace Testing;
using Json = nlohmann::json;

// A bundle as a set of named assets.
class FakeBundles final : public Core::ICommonEventBundles {
public:
    std::map<std::string, std::vector<std::uint8_t>> Assets;

    // The default empty object serves assets that merely have to exist. Putting a name again
    // replaces its bytes.
    void Put(const std::string& name, const Json& json = Json::object()) {
        const std::string text = json.dump();
        Assets[name] = std::vector<std::uint8_t>(text.begin(), text.end());
    }
    // The package and the number are ignored, so any package finds the same assets; a name that
    // was not put gives nothing.
    std::optional<std::vector<std::uint8_t>> LoadBytes(const Core::Records::MasterConfigEventPackage&,
                                                       std::uint32_t, const std::string& name) override {
        const auto found = Assets.find(name);
        return found == Assets.end() ? std::nullopt : std::optional(found->second);
    }
    // The answer is in the map: each path's flag is set to whether the asset is held. The return
    // value stays true even when some are missing, so a caller must read the flags.
    bool TryCheckResourcesExists(const Core::Records::MasterConfigEventPackage&, std::uint32_t,
                                 std::map<std::string, bool>& resources) override {
        for (auto& [path, held] : resources) {
            held = Assets.contains(path);
        }
        return true;
    }
    bool HasViewTemplate(const std::string& name) const override { return Views.contains(name); }
    void UnloadUnusedAssets() override {}

    // Names of views a template can build, kept apart from `Assets`, so a test can have valid
    // banner data that points to a view nobody can create.
    std::set<std::string> Views;
};

class BundleValidation : public ModuleFiles {
protected:
    Core::Analytics::AnalyticsEventMeta Meta() const { return {"ws_7", 7, "watersort", "1.5.0"}; }
    // The one validation error of the last check, "" when none.
    std::string Report() const {
        const auto reports = Named("lo_validation_error");
        // At most one, because a validator is expected to stop at its first failure. An absent
        // report and an absent message both read as "".
        EXPECT_LE(reports.size(), 1u);
        return reports.empty() ? "" : reports[0].Param("message").value_or("");
    }
    // Runs a validator and checks that exactly one outcome happens, once. An empty `failure` means
    // success is expected. `passes` is a reference because the success callback is handed over
    // when the validator is built, by the caller, and counts only during `Validate` here. The
    // validator must be fresh, with analytics cleared.
    template <class Validator>
    void ExpectOutcome(Validator& validator, const std::string& failure, int& passes) {
        int fails = 0;
        // Subscribed before `Validate`, which raises its signals before it returns, so the counts
        // can be read right after it.
        auto subscription = validator.Fail().Subscribe([&fails] { ++fails; });
        validator.Validate();
        EXPECT_EQ(Report(), failure);
        // Validated means the check has run, whatever it found; only `IsPackageValid` tells
        // success from failure.
        EXPECT_TRUE(validator.IsPackageValidated());
        EXPECT_EQ(validator.IsPackageValid(), failure.empty());
        EXPECT_EQ(fails, failure.empty() ? 0 : 1);
        EXPECT_EQ(passes, failure.empty() ? 1 : 0);
    }
    FakeBundles bundles;
};

Json BannerData() {
    // The tablet's settings path is left empty on purpose: the complete tablet row passes only
    // because the phone's path is used instead.
    return {{"BannerPhonePath", "ws_banner_phone"},     {"BannerTabletPath", "ws_banner_tablet"},
            {"BannerPhoneSettingsPath", "ws_settings"}, {"BannerTabletSettingsPath", ""},
            {"LocalizationsPath", "banner_texts"},      {"ThemesPath", "banner_themes"}};
}

TEST_F(BundleValidation, TheBannerNeedsItsViewSettingsTextsAndThemes) {
    struct Case {
        const char* name;
        bool isTablet;
        // May edit the data, drop assets, or both; it runs after the complete set has been put in
        // place.
        std::function<void(Json&, FakeBundles&)> change;
        std::string failure;
        std::string viewPath;
    };
    // The rows cover the different ways a part can be lacking: an empty path, an asset that is not
    // in the bundle, and, for the themes, a key that is absent from the data altogether. The
    // tablet rows show that an empty tablet path falls back to the phone's and is no failure.
    const std::vector<Case> cases = {
        {"complete", false, [](Json&, FakeBundles&) {}, "", "ws_banner_phone"},
        {"a tablet without its settings path uses the phone's", true, [](Json&, FakeBundles&) {}, "",
         "ws_banner_tablet"},
        {"a tablet with an empty view path uses the phone's", true,
         [](Json& j, FakeBundles&) { j["BannerTabletPath"] = ""; }, "", "ws_banner_phone"},
        {"no data", false, [](Json&, FakeBundles& b) { b.Assets.erase("WaterSortEventBannerData.asset"); },
         "Has no BannerData", ""},
        {"empty view path", false, [](Json& j, FakeBundles&) { j["BannerPhonePath"] = ""; },
         "Has no BannerView path", ""},
        {"empty settings path", false, [](Json& j, FakeBundles&) { j["BannerPhoneSettingsPath"] = ""; },
         "Has no BannerData path", ""},
        {"no texts", false, [](Json&, FakeBundles& b) { b.Assets.erase("banner_texts"); },
         "Has no Localization", ""},
        {"no themes", false, [](Json& j, FakeBundles&) { j.erase("ThemesPath"); }, "Has no Themes", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        analytics->Clear();
        bundles.Assets.clear();
        // Texts and themes are put in as assets, but the view and "ws_settings" are not. The
        // complete rows still pass, so for those two the validator asks for a path and not for the
        // asset behind it.
        bundles.Put("banner_texts");
        bundles.Put("banner_themes");
        Json data = BannerData();
        // Put in before the change so that a row can erase it.
        bundles.Put("WaterSortEventBannerData.asset", data);
        c.change(data, bundles);
        // Stores the data again so that edits to the JSON take effect, but only if the asset is
        // still there; otherwise the "no data" row would get back what it had just erased.
        if (bundles.Assets.contains("WaterSortEventBannerData.asset")) {
            bundles.Put("WaterSortEventBannerData.asset", data);
        }
        int passes = 0;
        std::string viewPath;
        // Kind 1 with id 11 is what the failure report names as "package_banner_11".
        WaterSortValidatorBanner validator(PackageOf(1, 11), bundles, Meta(), c.isTablet,
                                           [&](const WaterSortEventBannerData& banner) {
                                               ++passes;
                                               viewPath = banner.GetBannerPath(c.isTablet);
                                           });
        ExpectOutcome(validator, c.failure, passes);
        // On failure the success callback never runs, so the path stays empty, as the failing rows
        // expect.
        EXPECT_EQ(viewPath, c.viewPath);
        if (!c.failure.empty()) {
            EXPECT_EQ(Named("lo_validation_error")[0].Param("object"), "package_banner_11");
        }
    }
}

Json BundleData() {
    Json data;
    for (const char* path :
         {"UiSceneSettingsPath", "ThemesPath", "SoundsPath", "TutorialsPath", "RewardsPath",
          "EventScreenScriptableDataPath", "EventScreenFlowerScriptableDataPath", "WinScreenWidgetPath",
          "WidgetDataPath", "PromoWidgetDataPath", "WalletWidgetDataPath", "MoreMovesPopupContentPath",
          "FinishContentLosePath", "AppIconScriptableDataPath"}) {
        // Each value is made from its own key, so no two paths point to the same asset.
        data[path] = std::string("res/") + path;
    }
    return data;
}

TEST_F(BundleValidation, TheResourcesNeedEveryPathInOrder) {
    struct Case {
        // Three spellings share this field: a bare key blanks that path, "asset " plus a key
        // leaves out the asset it points to, and "the bundle data" leaves out the data itself. An
        // empty string breaks nothing.
        std::string blank; // a path left empty, or an asset left out
        std::string failure;
    };
    // The texts are compared exactly, including the space that ends the MoreMovesPopupContentPath
    // message. The first three paths have two failures each, one for an empty path and one for a
    // missing asset, and the messages must tell them apart.
    const std::vector<Case> cases = {
        {"", ""},
        {"UiSceneSettingsPath", "Has no UiSceneSettingsPath"},
        {"asset UiSceneSettingsPath", "Has no SceneSettings"},
        {"ThemesPath", "Has no ThemesPath"},
        {"asset ThemesPath", "Has no Themes"},
        {"SoundsPath", "Has no SoundsPath"},
        {"asset SoundsPath", "Has no Sounds"},
        {"TutorialsPath", "Has no TutorialsPath"},
        {"RewardsPath", "Has no RewardsPath"},
        {"EventScreenScriptableDataPath", "Has no EventScreenScriptableDataPath"},
        {"EventScreenFlowerScriptableDataPath", "Has no EventScreenFlowerScriptableDataPath"},
        {"WinScreenWidgetPath", "Has no WinScreenWidgetPath"},
        {"WidgetDataPath", "Has no WidgetDataPath"},
        {"PromoWidgetDataPath", "Has no PromoWidgetDataPath"},
        {"WalletWidgetDataPath", "Has no WalletWidgetDataPath"},
        {"MoreMovesPopupContentPath", "Has no MoreMovesPopupContentPath "},
        {"FinishContentLosePath", "Has no FinishContentLosePath"},
        {"AppIconScriptableDataPath", "Has no AppIconScriptableDataPath"},
        {"the bundle data", "Has no BundleData"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blank);
        analytics->Clear();
        bundles.Assets.clear();
        Json data = BundleData();
        // These three are the only paths whose assets are put in. The unbroken row passes without
        // the others, so for those a path that is not empty is enough.
        for (const char* loaded : {"UiSceneSettingsPath", "ThemesPath", "SoundsPath"}) {
            if (c.blank != std::string("asset ") + loaded) {
                // Done before a path is blanked below. A row with an empty path therefore still
                // has its asset in the bundle, and the failure can only be about the path.
                bundles.Put(data[loaded].get<std::string>());
            }
        }
        // True just for rows that name a real key. Without the check, indexing the JSON with "" or
        // "asset ThemesPath" would add a new entry to it.
        if (data.contains(c.blank)) {
            data[c.blank] = "";
        }
        if (c.blank != "the bundle data") {
            bundles.Put("WaterSortEventBundleData.asset", data);
        }
        int passes = 0;
        WaterSortValidatorResources validator(PackageOf(2, 12), bundles, Meta(),
                                              [&passes](const WaterSortEventBundleData&) { ++passes; });
        ExpectOutcome(validator, c.failure, passes);
    }
}

TEST_F(BundleValidation, TheTextsNeedTheFullTextsAsset) {
    // The asset's name is fixed, so no data asset has to point to it, and the success callback has
    // nothing to hand over.
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present);
        analytics->Clear();
        bundles.Assets.clear();
        if (present) {
            bundles.Put("WaterSortLocalizationFiles_Full.asset");
        }
        int passes = 0;
        WaterSortValidatorLocalization validator(PackageOf(3, 13), bundles, Meta(), [&passes] { ++passes; });
        ExpectOutcome(validator, present ? "" : "Has no Localization", passes);
    }
}

// An event reduced to its record and its banner bundle's data.
class BannerEvent final : public IWaterSortEvent {
public:
    BannerEvent()
        : _banner(Core::Analytics::AnalyticsEventMeta("ws_7", 7, "watersort", "1.5.0"), [] { return 1u; }) {
        Meta.EventId = 7;
        Meta.PackagesData = std::make_shared<WaterSortEventPackagesDataModel>();
        // The banner package stands last, behind a resources package. A lookup that simply took
        // the first one would return id 12 and not 11, and rows can remove the banner package with
        // `pop_back`.
        Meta.PackagesData->Current = {PackageOf(2, 12), PackageOf(1, 11)};
        Banner.emplace();
        Banner->BannerPhonePath = "ws_banner_phone";
        Banner->BannerTabletPath = "ws_banner_tablet";
    }
    std::uint32_t EventId() const override { return Meta.EventId; }
    WaterSortGeneralState GeneralState() const override { return WaterSortGeneralState::Active; }
    bool IsCanShowFullUi() const override { return FullUi; }
    bool IsTerminated() const override { return Terminated; }
    Core::Analytics::CommonEventBannerAnalytics& BannerAnalytics() override { return _banner; }
    // With `HasMeta` off the event has no record at all, which the lookups must tell apart from a
    // record without a package list.
    WaterSortEventMetaDataModel* MetaData() override { return HasMeta ? &Meta : nullptr; }
    const WaterSortEventBannerData* BannerBundleData() const override { return Banner ? &*Banner : nullptr; }

    WaterSortEventMetaDataModel Meta;
    bool HasMeta = true;
    bool FullUi = true;
    bool Terminated = false;
    // Resetting it plays an event whose banner data isn't available, even though its record still
    // lists the package.
    std::optional<WaterSortEventBannerData> Banner;

private:
    Core::Analytics::CommonEventBannerAnalytics _banner;
};

TEST_F(BundleValidation, TheBannerTemplateComesFromThePackageInUse) {
    struct Case {
        const char* name;
        std::function<void(BannerEvent&, bool&)> change; // the event, whether there are bundles
        bool isTablet;
        std::optional<std::string> path;
        std::string object; // of the report; "": none
        std::string message;
    };
    // Not every miss is reported. A null record, package list, banner data or bundles, or an empty
    // path, leaves one report naming the piece; a record without a banner package, or a view with
    // no template, quietly gives no result.
    const std::vector<Case> cases = {
        {"the phone's view", [](BannerEvent&, bool&) {}, false, "ws_banner_phone", "", ""},
        {"the tablet's view", [](BannerEvent&, bool&) {}, true, "ws_banner_tablet", "", ""},
        {"no record", [](BannerEvent& e, bool&) { e.HasMeta = false; }, false, std::nullopt, "ev.Config",
         "ev.Config == null"},
        {"no package list", [](BannerEvent& e, bool&) { e.Meta.PackagesData.reset(); }, false, std::nullopt,
         "ev.Config.Packages", "ev.Config.Packages == null"},
        {"no banner package in use", [](BannerEvent& e, bool&) { e.Meta.PackagesData->Current.pop_back(); },
         false, std::nullopt, "", ""},
        {"no banner data", [](BannerEvent& e, bool&) { e.Banner.reset(); }, false, std::nullopt,
         "ev.BannerBundleData", "ev.BannerBundleData == null"},
        {"an empty view path", [](BannerEvent& e, bool&) { e.Banner->BannerPhonePath.clear(); }, false,
         std::nullopt, "path", "path is null or empty"},
        {"no bundles", [](BannerEvent&, bool& b) { b = false; }, false, std::nullopt, "_controller.Packages",
         "_controller.Packages is null"},
        {"a view no template builds", [](BannerEvent&, bool&) {}, false, std::nullopt, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        analytics->Clear();
        bundles.Views.clear();
        // Wrapped in a string view because comparing two `const char*` would compare addresses and
        // not text.
        if (std::string_view(c.name) != "a view no template builds") {
            bundles.Views = {"ws_banner_phone", "ws_banner_tablet"};
        }
        // Built anew for each row, because the changes damage the event and would carry over into
        // the next one.
        BannerEvent event;
        bool withBundles = true;
        c.change(event, withBundles);
        const auto banner = GetBannerTemplate(&event, withBundles ? &bundles : nullptr, c.isTablet);
        EXPECT_EQ(banner ? std::optional(banner->Path) : std::nullopt, c.path);
        if (banner) {
            EXPECT_EQ(banner->Package.PackageId, 11u) << "the saved banner package";
        }
        const auto reports = Named("game_handled_exception");
        // ASSERT, because the checks below index the first report. Rows with an empty `object`
        // demand silence.
        ASSERT_EQ(reports.size(), c.object.empty() ? 0u : 1u);
        if (!c.object.empty()) {
            EXPECT_EQ(reports[0].Param("source"), "GetBannerTemplate");
            EXPECT_EQ(reports[0].Param("object"), c.object);
            EXPECT_EQ(reports[0].Param("message"), c.message);
        }
    }
    analytics->Clear();
    // Outside the table because the rows work by changing an event, and here there is none.
    EXPECT_FALSE(GetBannerTemplate(nullptr, &bundles, false));
    ASSERT_EQ(Named("game_handled_exception").size(), 1u);
    EXPECT_EQ(Named("game_handled_exception")[0].Param("message"), "ev == null");
}

// The banners the menu may show: every event in list order that may show its
// full UI, is not terminated and has not shown its banner's goodbye yet.
TEST_F(BundleValidation, TheVisibleBannersSkipAnEventWhoseBannerHasSaidGoodbye) {
    Fakes::FakeConfigController config;
    WaterSortControllerInitializationData data{config, std::nullopt, true, nullptr};
    // The controller gets a pointer, so the bundles have to outlive it; as a fixture member they
    // do.
    data.Bundles = &bundles;
    WaterSortController controller(std::move(data));
    // Both views can be built, so a banner missing from the list is missing because of its event
    // and not for want of a template.
    bundles.Views = {"ws_banner_phone", "ws_banner_tablet"};
    struct Case {
        const char* Name;
        std::function<void(BannerEvent&)> Change;
    };
    const std::vector<Case> cases = {
        {"goodbye shown", [](BannerEvent& e) { e.Meta.SetFlag(WaterSortEventFlags::BannerDisappearShown); }},
        {"no full UI", [](BannerEvent& e) { e.FullUi = false; }},
        {"terminated", [](BannerEvent& e) { e.Terminated = true; }},
        {"no record", [](BannerEvent& e) { e.HasMeta = false; }},
    };
    // Two ids are used per round: the visible event takes the even one, 20, 22, 24, 26, and the
    // hidden one the odd number after it.
    std::uint32_t id = 20;
    for (const Case& c : cases) {
        auto shown = std::make_shared<BannerEvent>();
        shown->Meta.EventId = id++;
        // The start date is derived from the id, 1020 for event 20, so the list also shows that a
        // date belongs to its own event.
        shown->Meta.StartDate = 1000 + shown->Meta.EventId;
        auto hidden = std::make_shared<BannerEvent>();
        hidden->Meta.EventId = id++;
        c.Change(*hidden);
        // The hidden event goes in ahead of the visible one, so the walk has to pass over it and
        // carry on; stopping at the first refusal would give an empty list.
        controller.Processor().AddEvent(hidden);
        controller.Processor().AddEvent(shown);
    }
    // The function gives back null: listing the banners must not depend on it returning anything.
    SubControllerBanner banners(controller, [](const std::string&) { return nullptr; });
    std::vector<std::string> visible;
    for (const auto& banner : banners.GetVisibleBanners()) {
        visible.push_back(std::to_string(banner->EventId) + " " + banner->View + " " +
                          std::to_string(banner->StartDate));
    }
    // Exact equality covers both the skipped events and the order, which is the order in which the
    // visible ones were added.
    EXPECT_EQ(visible, (std::vector<std::string>{"20 ws_banner_phone 1020", "22 ws_banner_phone 1022",
                                                 "24 ws_banner_phone 1024", "26 ws_banner_phone 1026"}));
}

// The banner's settings asset, read through the module's door from the
// banner package in use.
TEST_F(BundleValidation, TheBannerSettingsComeFromThePackageInUseAndBadInputIsReported) {
    Fakes::FakeConfigController config;
    WaterSortControllerInitializationData data{config, std::nullopt, true, nullptr};
    data.Bundles = &bundles;
    WaterSortController controller(std::move(data));
    const SubControllerUi ui(controller);
    struct Case {
        const char* name;
        std::function<void(BannerEvent&)> change;
        bool isTablet;
        std::optional<std::string> plant; // the settings' plant picture; none: no settings
        std::string object;               // of the report; "": none
        std::string message;
    };
    // An empty plant and no plant are different results: "bare" is an asset without pictures and
    // gives settings with empty names, while "gone" was never put in and gives no settings.
    // Missing banner data is silent here, although `GetBannerTemplate` reports it; only a missing
    // event, record or package list is reported.
    const std::vector<Case> cases = {
        {"the phone's settings", [](BannerEvent&) {}, false, "plant_phone", "", ""},
        {"a tablet with settings of its own", [](BannerEvent&) {}, true, "plant_tablet", "", ""},
        {"a tablet without: the phone's", [](BannerEvent& e) { e.Banner->BannerTabletSettingsPath.clear(); },
         true, "plant_phone", "", ""},
        {"settings without pictures", [](BannerEvent& e) { e.Banner->BannerPhoneSettingsPath = "bare"; },
         false, "", "", ""},
        {"no settings asset", [](BannerEvent& e) { e.Banner->BannerPhoneSettingsPath = "gone"; }, false,
         std::nullopt, "", ""},
        {"no banner data", [](BannerEvent& e) { e.Banner.reset(); }, false, std::nullopt, "", ""},
        {"no banner package in use", [](BannerEvent& e) { e.Meta.PackagesData->Current.pop_back(); }, false,
         std::nullopt, "", ""},
        {"no record", [](BannerEvent& e) { e.HasMeta = false; }, false, std::nullopt, "ev.Config",
         "ev.Config == null"},
        {"no package list", [](BannerEvent& e) { e.Meta.PackagesData.reset(); }, false, std::nullopt,
         "ev.Config.Packages", "ev.Config.Packages == null"},
    };
    // Put in once for the whole table, since the rows change the event and not the assets.
    bundles.Put("settings_phone", {{"PlantIcon", "plant_phone"}});
    bundles.Put("settings_tablet", {{"PlantIcon", "plant_tablet"}});
    bundles.Put("bare", Json::object());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        analytics->Clear();
        BannerEvent event;
        // Set before the change so that a row can override them. The two assets name different
        // plants, so the result shows which of them was read, as when a cleared tablet path must
        // give "plant_phone".
        event.Banner->BannerPhoneSettingsPath = "settings_phone";
        event.Banner->BannerTabletSettingsPath = "settings_tablet";
        c.change(event);
        const auto settings = ui.GetBannerSettings(&event, c.isTablet);
        // Wraps the name in an optional, so that settings with an empty plant don't compare equal
        // to no settings.
        EXPECT_EQ(settings ? std::optional(settings->PlantIcon) : std::nullopt, c.plant);
        if (settings) {
            EXPECT_EQ(settings->CircleImage, "") << "a picture not named keeps the template's";
        }
        const auto reports = Named("game_handled_exception");
        ASSERT_EQ(reports.size(), c.object.empty() ? 0u : 1u);
        if (!c.object.empty()) {
            EXPECT_EQ(reports[0].Param("source"), "GetBannerSettings");
            EXPECT_EQ(reports[0].Param("object"), c.object);
            EXPECT_EQ(reports[0].Param("message"), c.message);
        }
    }
    analytics->Clear();
    // Without an event there is nothing to look in, so the call must give no settings and report
    // "ev == null", as the template lookup does.
    EXPECT_FALSE(ui.GetBannerSettings(nullptr, false));
    ASSERT_EQ(Named("game_handled_exception").size(), 1u);
    EXPECT_EQ(Named("game_handled_exception")[0].Param("message"), "ev == null");
}

} // namespace
} // namespace Corvane::Tallyrun::Events::WaterSort
