/*
 * Tests the checks that decide whether an event package can be used, and the readers that turn its
 * JSON assets into data. Validator tests fill an in-memory bundle with a complete package, damage
 * it in one way, then hand the validator to a shared helper that subscribes to its failure signal,
 * runs it and gathers the analytics reports. The damage must come after the filling, and the
 * recorder must exist before the run. Reader tests skip the bundle and pass serialized JSON
 * straight to the asset readers, checking values, defaults and refusal messages.
 */
#include "events/snakes_and_ladders/assets/SnakesAndLaddersEventAssets.h"
#include "events/snakes_and_ladders/validation/SnakesAndLaddersBundleValidators.h"
#include "fakes/RecordingAnalytics.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

using nlohmann::ordered_json;
using ByteList = std::vector<std::uint8_t>;

// Serializes to compact JSON text and copies its characters without a terminating null, so the
// readers get exactly the bytes an asset file would hold.
ByteList BytesOf(const ordered_json& json) {
    const std::string text = json.dump();
    return ByteList(text.begin(), text.end());
}

// A bundle package as names of the assets it holds, the view templates the
// game registered, and whether it opens at all.
class FakeBundles final : public SnakesAndLaddersBundleSource {
public:
    // A closed bundle and an unknown name give the same empty result, so a caller cannot tell them
    // apart. The stored bytes are copied out, and the iterator is dereferenced only once both
    // conditions hold.
    std::optional<ByteList> LoadBytes(const Core::Records::MasterConfigEventPackage&, std::uint32_t,
                                      const std::string& name) override {
        const auto found = Assets.find(name);
        return Opens && found != Assets.end() ? std::optional<ByteList>(found->second) : std::nullopt;
    }
    // Answers through the map: each key is a name asked about and its value is overwritten with
    // whether the asset is held. When the bundle does not open, the call returns false and leaves
    // the values as the caller set them, so false means no answer rather than nothing found.
    bool TryCheckResourcesExists(const Core::Records::MasterConfigEventPackage&, std::uint32_t,
                                 std::map<std::string, bool>& resources) override {
        if (!Opens || !ChecksOpen) {
            return false;
        }
        for (auto& [name, held] : resources) {
            held = Assets.contains(name);
        }
        return true;
    }
    bool HasViewTemplate(const std::string& name) const override { return Views.contains(name); }
    void UnloadUnusedAssets() override { ++Unloads; }

    std::map<std::string, ByteList> Assets;
    std::set<std::string> Views;
    // Closes loading and the existence check together, while ChecksOpen closes only the existence
    // check. Setting just ChecksOpen to false lets the data asset read and a later step fail. View
    // templates answer from Views whatever these two say.
    bool Opens = true;
    bool ChecksOpen = true;
    // Counts unload requests, so a test can assert how often the validator asked for cleanup.
    int Unloads = 0;
};

// The tablet path is empty on purpose: the phone banner must then serve both layouts, which is why
// AddBanner needs to register only one view.
ordered_json BannerData() {
    return {{"BannerPhonePath", "banner_phone"},
            {"BannerTabletPath", ""},
            {"LocalizationsPath", "texts.json"},
            {"ThemesPath", "themes.json"}};
}

// Stores the data asset under the fixed name the banner validator looks up, plus what BannerData
// points to. The one-byte contents are placeholders, as these tests need the two files only to be
// present. Views is assigned, not added to, so earlier names are dropped.
void AddBanner(FakeBundles& bundles, const ordered_json& data) {
    bundles.Assets["SnakesAndLaddersEventBannerData.asset"] = BytesOf(data);
    bundles.Assets["texts.json"] = {1};
    bundles.Assets["themes.json"] = {1};
    bundles.Views = {"banner_phone"};
}

// Keys of the bundle data that hold a resource path. The last three are the ones the validator
// loads itself, and the ten before them go through the joint existence check. A key added here
// gets both a path in BundleData and an asset in AddResources.
const char* const ResourcePaths[] = {"TutorialsPath",
                                     "RewardsPath",
                                     "ScreenSettingsPath",
                                     "WinScreenWidgetContentPath",
                                     "WinScreenPromoWidgetScriptablePath",
                                     "WinScreenWalletWidgetScriptablePath",
                                     "AppIconScriptablePath",
                                     "FinishContentWinPath",
                                     "FinishContentCompletePath",
                                     "FinishContentLosePath",
                                     "UiSceneSettingsPath",
                                     "ThemesPath",
                                     "SoundsPath"};

ordered_json BundleData() {
    ordered_json data;
    for (const char* path : ResourcePaths) {
        // The path is the key plus an extension, for example "SoundsPath" gives "SoundsPath.json".
        // AddResources builds asset names by the same rule, so the two must change together.
        data[path] = std::string(path) + ".json";
    }
    // The default and the variant differ in their blue byte, FF against 00, so a test can tell
    // from ColorText.b which of them a lookup returned. The extra braces around the variant make
    // _variants an array holding one object.
    data["PlacePalette"] = {{"_default", {{"ColorText", "#FFFFFFFF"}}},
                            {"_variants", {{{"Place", 1}, {"ColorText", "#FFD700FF"}}}}};
    return data;
}

// Registers an asset for every path whatever the given data says. A test that empties a path in
// the data therefore fails on the path itself, not on an absent file.
void AddResources(FakeBundles& bundles, const ordered_json& data) {
    bundles.Assets["SnakesAndLaddersEventBundleData.asset"] = BytesOf(data);
    for (const char* path : ResourcePaths) {
        bundles.Assets[std::string(path) + ".json"] = {1};
    }
}

// What one validator run produced. Passed needs every sign of success at once, so false alone does
// not say which was lacking; Reports holds the messages in the order they were recorded.
struct Outcome {
    bool Passed = false;
    int Fails = 0;
    std::vector<std::string> Reports;
};

// Runs the validator once and collects the result. The passed flag is a reference because the
// success callback given to the validator's constructor sets it during Validate; it must be the
// same variable that callback captures, and false beforehand.
Outcome Validated(SnakesAndLaddersValidatorBase& validator, bool& passed,
                  const Fakes::RecordingAnalytics& recorder) {
    // The expected object joins the event id, the package kind and the package id: type 1 gives
    // "ev_7_banner_11". The 7 matches the event each test passes in and the 11 matches PackageOf,
    // so changing either number means changing this text.
    const std::string object = "ev_7_" +
                               std::string(validator.Package().PackageType == 1   ? "banner"
                                           : validator.Package().PackageType == 2 ? "resources"
                                                                                  : "localization") +
                               "_11";
    Outcome outcome;
    // Subscribed before Validate so a failure raised inside the call is counted. The result is
    // kept in a named variable because a temporary would be destroyed at the end of this
    // statement, before the run.
    const Base::Subscription failed = validator.Fail().Subscribe([&outcome] { ++outcome.Fails; });
    validator.Validate();
    // Read after Validate, since the callback changes passed during the call. The callback and
    // both state queries must agree before the run counts as a pass.
    outcome.Passed = passed && validator.IsPackageValid() && validator.IsPackageValidated();
    // A run without reports skips the checks in this loop, so callers must compare Reports as
    // well. An event without a message is kept as an empty text and so still shows up as an extra
    // entry.
    for (const auto& event : recorder.EventsNamed("game_handled_exception")) {
        outcome.Reports.push_back(event.Param("message").value_or(""));
        EXPECT_EQ(event.Param("object"), object);
        EXPECT_EQ(event.Param("reason"), "invalid_value");
    }
    return outcome;
}

// The type picks the package kind: 1 for banner, 2 for resources, and 3 for localization.
// Validated relies on the same numbering when it builds the expected object name.
Core::Records::MasterConfigEventPackage PackageOf(std::uint32_t type) {
    Core::Records::MasterConfigEventPackage package;
    package.PackageType = type;
    package.PackageId = 11;
    return package;
}

struct BundleCase {
    const char* Name;
    // Receives a bundle that is already complete and removes or alters something in it, so the
    // expected report can be traced to that change alone.
    std::function<void(FakeBundles&)> Break;
    std::string Report; // "" when the bundle passes
};

// Each case stops the validator at a different point, and exactly one failure and one report are
// expected. Two cases share a report: a bundle that does not open looks the same as one without
// the data asset.
TEST(SnlBannerValidator, EachMissingResourceAtItsStep) {
    const std::vector<BundleCase> cases = {
        {"complete", [](FakeBundles&) {}, ""},
        {"no data", [](FakeBundles& b) { b.Assets.erase("SnakesAndLaddersEventBannerData.asset"); },
         "Has no BannerData"},
        {"unopenable", [](FakeBundles& b) { b.Opens = false; }, "Has no BannerData"},
        {"no banner path",
         [](FakeBundles& b) {
             // Rewrites the whole data asset without the phone path. The tablet path is already
             // empty, so no banner path is left to fall back on, and the run ends before view
             // templates matter.
             ordered_json data = BannerData();
             data.erase("BannerPhonePath");
             b.Assets["SnakesAndLaddersEventBannerData.asset"] = BytesOf(data);
         },
         "Has no BannerView path"},
        {"no banner view", [](FakeBundles& b) { b.Views.clear(); }, "Has no BannerView"},
        {"no texts", [](FakeBundles& b) { b.Assets.erase("texts.json"); }, "Has no Localization"},
        {"no themes", [](FakeBundles& b) { b.Assets.erase("themes.json"); }, "Has no Themes"},
    };
    for (const BundleCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new recorder, bundle and flag for every case, so reports or assets from one case
        // cannot count towards the next.
        Fakes::ScopedRecordingAnalytics recorder;
        FakeBundles bundles;
        AddBanner(bundles, BannerData());
        c.Break(bundles);
        bool passed = false;
        SnakesAndLaddersValidatorBanner validator(
            PackageOf(1), bundles, {"snl_7", 7, "snakes-and-ladders", "1.6.2"}, false,
            [&](const SnakesAndLaddersEventBannerData&) { passed = true; });
        const Outcome outcome = Validated(validator, passed, *recorder);
        // An empty Report stands for success and drives all three expectations: passed, no failure
        // signal, no reports. Any other text requires the opposite, with that text as the single
        // report.
        EXPECT_EQ(outcome.Passed, c.Report.empty());
        EXPECT_EQ(outcome.Fails, c.Report.empty() ? 0 : 1);
        EXPECT_EQ(outcome.Reports,
                  c.Report.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Report});
    }
}

TEST(SnlResourcesValidator, EachMissingResourceAtItsStepAndTheExistenceOrder) {
    // Wraps a change to the JSON into a change to the bundle, replacing only the data asset. The
    // inner lambda captures the change by value because it is stored in the case table and runs
    // after this call has returned.
    const auto withData = [](std::function<void(ordered_json&)> change) {
        return [change](FakeBundles& b) {
            ordered_json data = BundleData();
            change(data);
            b.Assets["SnakesAndLaddersEventBundleData.asset"] = BytesOf(data);
        };
    };
    const std::vector<BundleCase> cases = {
        {"complete", [](FakeBundles&) {}, ""},
        {"unopenable", [](FakeBundles& b) { b.Opens = false; }, "Has no BundleData"},
        {"no scene settings path", withData([](auto& d) { d["UiSceneSettingsPath"] = ""; }),
         "Has no UiSceneSettingsPath"},
        {"no scene settings", [](FakeBundles& b) { b.Assets.erase("UiSceneSettingsPath.json"); },
         "Has no SceneSettings"},
        {"no themes path", withData([](auto& d) { d.erase("ThemesPath"); }), "Has no ThemesPath"},
        {"no sounds", [](FakeBundles& b) { b.Assets.erase("SoundsPath.json"); }, "Has no Sounds"},
        {"empty paths in their order", withData([](auto& d) {
             // The lose path is emptied first, yet the win path is the one reported. The order
             // comes from the validator's own sequence, and it stops at the first empty path it
             // meets.
             d["FinishContentLosePath"] = "";
             d["FinishContentWinPath"] = "";
         }),
         "Has no FinishContentWinPath"},
        {"missing resources in the existence order",
         [](FakeBundles& b) {
             // The wallet file is reported although the name of the win file sorts before it. The
             // results travel in a std::map, which iterates alphabetically, so the validator must
             // walk its own list of paths rather than the map to name the right file.
             b.Assets.erase("FinishContentWinPath.json");
             b.Assets.erase("WinScreenWalletWidgetScriptablePath.json");
         },
         "Has no WinScreenWalletWidgetScriptablePath.json"},
        {"existence check cannot open", [](FakeBundles& b) { b.ChecksOpen = false; }, "Has no SceneSettings"},
        {"no palette", withData([](auto& d) { d.erase("PlacePalette"); }), "Has no Place palette"},
    };
    for (const BundleCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Fakes::ScopedRecordingAnalytics recorder;
        FakeBundles bundles;
        AddResources(bundles, BundleData());
        c.Break(bundles);
        bool passed = false;
        SnakesAndLaddersValidatorResources validator(
            PackageOf(2), bundles, {"snl_7", 7, "snakes-and-ladders", "1.6.2"},
            [&](const SnakesAndLaddersEventBundleData&) { passed = true; });
        const Outcome outcome = Validated(validator, passed, *recorder);
        EXPECT_EQ(outcome.Passed, c.Report.empty());
        EXPECT_EQ(outcome.Fails, c.Report.empty() ? 0 : 1);
        EXPECT_EQ(outcome.Reports,
                  c.Report.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Report});
        // One unload is expected for every run on a bundle that opens, whether it passes or fails
        // at a later step. A bundle that never opened gets none.
        EXPECT_EQ(bundles.Unloads, bundles.Opens ? 1 : 0);
    }
}

// A palette colour that does not read is no reason to refuse the event's
// resources: the badge keeps that colour's default, with one report.
TEST(SnlResourcesValidator, ABadPaletteColourKeepsItsDefaultWithOneReport) {
    Fakes::ScopedRecordingAnalytics recorder;
    FakeBundles bundles;
    ordered_json data = BundleData();
    // GG is not a hexadecimal byte, so this colour cannot be read. Place stays intact, which lets
    // the test check that the variant survives.
    data["PlacePalette"]["_variants"][0]["ColorText"] = "#GG0000FF";
    AddResources(bundles, data);
    std::optional<SnakesAndLaddersEventBundleData> valid;
    bool passed = false;
    SnakesAndLaddersValidatorResources validator(PackageOf(2), bundles,
                                                 {"snl_7", 7, "snakes-and-ladders", "1.6.2"},
                                                 [&](const SnakesAndLaddersEventBundleData& read) {
                                                     passed = true;
                                                     // Copied out of the callback so the data can be
                                                     // inspected after the run.
                                                     valid = read;
                                                 });
    const Outcome outcome = Validated(validator, passed, *recorder);
    EXPECT_TRUE(outcome.Passed);
    EXPECT_EQ(outcome.Fails, 0);
    // A pass and a report occur together here, unlike in the case tables, where any report means
    // failure. The message names the exact member, including its index in the list.
    EXPECT_EQ(outcome.Reports,
              std::vector<std::string>{"Kept the defaults of: PlacePalette._variants[0].ColorText"});
    // Both levels are tested in one assertion because the lines below dereference the optional and
    // then the palette.
    ASSERT_TRUE(valid && valid->PlacePalette);
    // Points into the palette owned by valid, so it may be used only while valid is alive and
    // unchanged.
    const SnakesAndLaddersEventPlacePaletteItem* first = valid->PlacePalette->GetItem(1);
    ASSERT_NE(first, nullptr) << "the place keeps its own variant";
    EXPECT_EQ(first->ColorText, Engine::Color{});
}

// The ten-path check alone failing to open the bundle: the data asset read,
// the three loads answered, then the one call refused.
TEST(SnlResourcesValidator, ExistenceCheckThatCannotOpenIsNoBundleData) {
    // Forwards to the inner bundle but refuses existence checks for anything other than a single
    // name. This separates the validator's one-name checks from its joint check, which the
    // ChecksOpen flag cannot do because it refuses both.
    class OpensForOne final : public SnakesAndLaddersBundleSource {
    public:
        explicit OpensForOne(FakeBundles& inner) : _inner(&inner) {}
        std::optional<ByteList> LoadBytes(const Core::Records::MasterConfigEventPackage& p, std::uint32_t e,
                                          const std::string& n) override {
            return _inner->LoadBytes(p, e, n);
        }
        bool TryCheckResourcesExists(const Core::Records::MasterConfigEventPackage& p, std::uint32_t e,
                                     std::map<std::string, bool>& resources) override {
            // For any other size the inner bundle is not asked and the map keeps its values, just
            // as when a bundle does not open.
            return resources.size() == 1 && _inner->TryCheckResourcesExists(p, e, resources);
        }
        bool HasViewTemplate(const std::string& n) const override { return _inner->HasViewTemplate(n); }
        void UnloadUnusedAssets() override {}

    private:
        // Not owned. The wrapped bundle must outlive this object, which holds in the test because
        // it is declared first.
        FakeBundles* _inner;
    };
    Fakes::ScopedRecordingAnalytics recorder;
    FakeBundles bundles;
    AddResources(bundles, BundleData());
    OpensForOne source(bundles);
    bool passed = false;
    SnakesAndLaddersValidatorResources validator(
        PackageOf(2), source, {"snl_7", 7, "snakes-and-ladders", "1.6.2"},
        [&](const SnakesAndLaddersEventBundleData&) { passed = true; });
    const Outcome outcome = Validated(validator, passed, *recorder);
    // A joint check that gets no answer is reported against the bundle data as a whole. Naming a
    // single file would be wrong, since none was found to be absent.
    EXPECT_EQ(outcome.Reports, std::vector<std::string>{"Has no BundleData"});
    EXPECT_EQ(outcome.Fails, 1);
}

// Runs once with the asset and once without it. The bytes 1 and 2 are not JSON text, yet the run
// with them must pass, so the validator needs the asset to be present and does not judge its
// contents.
TEST(SnlLocalizationValidator, NeedsItsTextsAsset) {
    for (const bool held : {true, false}) {
        Fakes::ScopedRecordingAnalytics recorder;
        FakeBundles bundles;
        if (held) {
            bundles.Assets["SnakesAndLaddersLocalizationFiles_Full.asset"] = {1, 2};
        }
        bool passed = false;
        SnakesAndLaddersValidatorLocalization validator(PackageOf(3), bundles,
                                                        {"snl_7", 7, "snakes-and-ladders", "1.6.2"},
                                                        [&](const ByteList&) { passed = true; });
        const Outcome outcome = Validated(validator, passed, *recorder);
        EXPECT_EQ(outcome.Passed, held);
        EXPECT_EQ(outcome.Reports,
                  held ? std::vector<std::string>{} : std::vector<std::string>{"Has no Localization"});
    }
}

// Calls the readers directly, with no validator or bundle, and checks the lookups that hide a
// fallback: banner path by device, palette item by place and reward page by type.
TEST(SnlEventAssets, ReadFromTheirJsonWithTheirLookups) {
    const auto banner = SnakesAndLaddersEventAssets::ReadBannerData(BytesOf(BannerData()));
    ASSERT_TRUE(banner) << banner.Error().message;
    EXPECT_EQ(banner->GetBannerPath(true), "banner_phone"); // an empty tablet path
    // A changeable copy of the read result. With a tablet path filled in, each device gets its own
    // banner and the fallback no longer applies.
    SnakesAndLaddersEventBannerData both = *banner;
    both.BannerTabletPath = "banner_tablet";
    EXPECT_EQ(both.GetBannerPath(true), "banner_tablet");
    EXPECT_EQ(both.GetBannerPath(false), "banner_phone");

    const auto bundle = SnakesAndLaddersEventAssets::ReadBundleData(BytesOf(BundleData()));
    ASSERT_TRUE(bundle) << bundle.Error().message;
    ASSERT_TRUE(bundle->PlacePalette);
    ASSERT_NE(bundle->PlacePalette->GetItem(1), nullptr);
    // Place 1 has a variant, whose colour #FFD700FF ends in blue 00, hence 0.0. Place 2 has none,
    // so the lookup returns the palette default #FFFFFFFF with blue FF, hence 1.0, and not a null
    // pointer.
    EXPECT_FLOAT_EQ(bundle->PlacePalette->GetItem(1)->ColorText.b, 0.0f);
    ASSERT_NE(bundle->PlacePalette->GetItem(2), nullptr);
    EXPECT_FLOAT_EQ(bundle->PlacePalette->GetItem(2)->ColorText.b, 1.0f); // the default

    // A palette colour that does not read keeps its default; the rest of the
    // bundle and of the palette reads, and the reader says what it kept.
    ordered_json badColour = BundleData();
    // Two kinds of unreadable colour: a text that is no hexadecimal colour and a value that is no
    // text. A readable colour beside the first shows that reading goes on after a bad member.
    badColour["PlacePalette"]["_default"]["ColorText"] = "gold";
    badColour["PlacePalette"]["_default"]["ColorInnerBase"] = "#00FF00FF";
    badColour["PlacePalette"]["_variants"][0]["ColorOuterShadow"] = 7;
    const auto kept = SnakesAndLaddersEventAssets::ReadBundleData(BytesOf(badColour));
    ASSERT_TRUE(kept) << kept.Error().message;
    ASSERT_TRUE(kept->PlacePalette && kept->PlacePalette->_default);
    EXPECT_EQ(kept->PlacePalette->_default->ColorText, Engine::Color{});
    EXPECT_EQ(kept->PlacePalette->_default->ColorInnerBase, (Engine::Color{0, 1, 0, 1}));
    ASSERT_EQ(kept->PlacePalette->_variants.size(), 1u);
    EXPECT_EQ(kept->PlacePalette->_variants[0].Place, 1u);
    // The variant keeps its other members although its shadow colour was bad. The green byte D7 is
    // 215, so the channel is 215 / 255, about 0.843.
    EXPECT_FLOAT_EQ(kept->PlacePalette->_variants[0].ColorText.g, 0xD7 / 255.0f);
    // Kept members are listed in reading order, the default before the variants, each with its
    // full path. The validator's single report is built on such paths.
    EXPECT_EQ(kept->KeptDefaults, (std::vector<std::string>{"PlacePalette._default.ColorText",
                                                            "PlacePalette._variants[0].ColorOuterShadow"}));
    EXPECT_EQ(kept->ScreenSettingsPath, "ScreenSettingsPath.json");
    EXPECT_TRUE(bundle->KeptDefaults.empty());

    const auto pages = SnakesAndLaddersEventAssets::ReadRewardPages(
        BytesOf({{"CommonRewardPages", {{{"RewardType", 2}, {"RewardPage", "coins_page"}}}},
                 {"CustomRewardPages", {{{"RewardType", 100}, {"RewardPage", "dice_page"}}}}}));
    ASSERT_TRUE(pages) << pages.Error().message;
    EXPECT_EQ(pages->GetRewardPage(2), "coins_page");
    EXPECT_EQ(pages->GetRewardPage(1), std::nullopt);
    EXPECT_EQ(pages->GetRewardPage(100), "dice_page");
    // 0x164 is 356, or 256 + 100. Only the low byte 0x64 counts, which is 100, so the page of type
    // 100 is found.
    EXPECT_EQ(pages->GetRewardPage(0x164), "dice_page"); // the low byte
    // A type listed in neither group gives no value instead of some neighbouring or default page.
    EXPECT_EQ(pages->GetRewardPage(101), std::nullopt);

    const auto icon = SnakesAndLaddersEventAssets::ReadAppIcon(BytesOf({{"AppIconForPopups", "icon.png"}}));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->AppIconForPopups, "icon.png");
}

// The event screen's settings: absent members keep the board's designed
// values, present ones are read at any depth, and the first member of the
// wrong kind refuses the asset by its path.
TEST(SnlEventAssets, ScreenSettingsKeepTheirDefaultsAndNameTheirFirstBadMember) {
    const auto defaults = SnakesAndLaddersEventAssets::ReadScreenSettings(BytesOf(ordered_json::object()));
    ASSERT_TRUE(defaults) << defaults.Error().message;
    EXPECT_EQ(*defaults, SnakesAndLaddersEventScreenSettingsScriptable{});
    // Comparing with a default-constructed object would still hold if a default changed in the
    // type itself, so a few values are also pinned as plain numbers.
    EXPECT_FLOAT_EQ(defaults->ScrollSettings.TabletWidth, 400);
    EXPECT_FLOAT_EQ(defaults->ScrollSettings.BlocksSettings.DefaultBlockStepY, 96);
    EXPECT_FLOAT_EQ(defaults->RollButtonSettings.AnimationRate, 60);

    // Sets some members at each depth and leaves their neighbours out, so one read shows both that
    // given values arrive and that a partly filled object keeps its remaining defaults.
    const auto read = SnakesAndLaddersEventAssets::ReadScreenSettings(BytesOf(
        {{"ScrollSettings",
          {{"PhoneWidthIndents", 20.5},
           {"BlocksSettings",
            {{"DefaultBlockSize", 50},
             {"SpriteRegularDark", "cell_dark"},
             {"TextColor", "#102030FF"},
             {"TextPalette", {"d0", "d1"}},
             {"TextSizeDeltaTablet", {{"x", -4}}}}},
           {"MoversSettings",
            {{"PortalSettings",
              {{"_animationAlphaMid", 0.3},
               {"_animationArrowFadeDuration3", 2},
               {"Colors", {{{"Light", "#FF0000FF"}, {"Arrow", "#00FF00FF"}}}}}},
             {"RopeSettings", {{"TemplateMiddle", "rope_middle"}, {"TailColor", "#0000FFFF"}}}}},
           {"PlayersSettings", {{"OriginalSize", {{"x", 30}, {"y", 50}}}, {"ScaleStep", 0.1}}},
           {"DecorSettings", {{"Items", {"column", "torch"}}}}}},
         {"RollButtonSettings", {{"AnimationRate", 24}, {"DiceSides", {"s1", "s2", "s3", "s4", "s5", "s6"}}}},
         {"NoDiceSettings", {{"Content", "snl_no_dice"}}}}));
    ASSERT_TRUE(read) << read.Error().message;
    EXPECT_FLOAT_EQ(read->ScrollSettings.PhoneWidthIndents, 20.5f);
    EXPECT_FLOAT_EQ(read->ScrollSettings.MinHeightIndents, 30) << "a member left out";
    EXPECT_FLOAT_EQ(read->ScrollSettings.BlocksSettings.DefaultBlockSize, 50);
    EXPECT_FLOAT_EQ(read->RollButtonSettings.AnimationRate, 24);
    EXPECT_EQ(read->NoDiceSettings.Content, "snl_no_dice");
    const auto& portal = read->ScrollSettings.MoversSettings.PortalSettings;
    // The JSON keys of the portal animation start with an underscore and a small letter, while the
    // fields read here do not. The key spelling is part of the asset format.
    EXPECT_FLOAT_EQ(portal.AnimationAlphaMid, 0.3f);
    EXPECT_FLOAT_EQ(portal.AnimationArrowFadeDuration3, 2);
    EXPECT_FLOAT_EQ(portal.AnimationMoveDistance, 12) << "a member left out";
    const auto& blocks = read->ScrollSettings.BlocksSettings;
    EXPECT_EQ(blocks.SpriteRegularDark, "cell_dark");
    EXPECT_EQ(blocks.SpriteRegularLight, "") << "a picture left out";
    EXPECT_EQ(blocks.TextColor, Engine::Color::FromBytes(0x10, 0x20, 0x30));
    EXPECT_EQ(blocks.TextPalette, (std::vector<std::string>{"d0", "d1"}));
    // Defaults work per coordinate: the asset gives only x = -4, so y stays at -20. The phone size
    // on the next line was left out altogether and keeps both of its values.
    EXPECT_EQ(blocks.TextSizeDeltaTablet, (Engine::Vector2{-4, -20})) << "a coordinate left out";
    EXPECT_EQ(blocks.TextSizeDeltaPhone, (Engine::Vector2{-8, -16}));
    EXPECT_EQ(portal.Colors,
              (std::vector<SnakesAndLaddersScreenMoverPortalColor>{
                  {Engine::Color::FromBytes(0xFF, 0, 0), Engine::Color::FromBytes(0, 0xFF, 0)}}));
    const auto& rope = read->ScrollSettings.MoversSettings.RopeSettings;
    EXPECT_EQ(rope.TemplateMiddle, "rope_middle");
    EXPECT_EQ(rope.TailColor, Engine::Color::FromBytes(0, 0, 0xFF));
    // This colour is optional, so leaving it out stays distinguishable from any real colour. A
    // picture left out is an empty text instead.
    EXPECT_EQ(rope.RopeColor, std::nullopt) << "a colour left out";
    EXPECT_EQ(read->ScrollSettings.PlayersSettings.OriginalSize, (Engine::Vector2{30, 50}));
    EXPECT_FLOAT_EQ(read->ScrollSettings.PlayersSettings.ScaleStep, 0.1f);
    EXPECT_EQ(read->ScrollSettings.DecorSettings.Items, (std::vector<std::string>{"column", "torch"}));
    EXPECT_EQ(read->RollButtonSettings.DiceSides.size(), 6u);

    // A settings text that must be refused, with the exact message expected. The message is the
    // dotted path of the offending member, then what was expected; a root that is no object has no
    // path to name.
    struct Bad {
        const char* Json;
        const char* Message;
    };
    // 1e39 is a valid JSON number but exceeds the largest float, about 3.4e38, so it is refused
    // rather than turned into infinity. Inside a vector the same overflow is reported for the
    // whole vector, not the coordinate. List elements are named without an index here, as in
    // "Colors.Light", unlike the palette's "_variants[0]".
    for (const Bad& bad : {
             Bad{"[1, 2]", "not a JSON object"},
             Bad{"{\"ScrollSettings\": {\"TabletWidth\": \"wide\"}}",
                 "ScrollSettings.TabletWidth: expected a number"},
             Bad{"{\"ScrollSettings\": {\"BlocksSettings\": {\"DefaultBlockSize\": true}}}",
                 "ScrollSettings.BlocksSettings.DefaultBlockSize: expected a number"},
             Bad{"{\"ScrollSettings\": {\"BlocksSettings\": 4}}",
                 "ScrollSettings.BlocksSettings: expected an object"},
             Bad{"{\"ScrollSettings\": {\"MoversSettings\": {\"PortalSettings\": "
                 "{\"_animationMoveDuration\": "
                 "\"1s\"}}}}",
                 "ScrollSettings.MoversSettings.PortalSettings._animationMoveDuration: expected a number"},
             Bad{"{\"ScrollSettings\": {\"TabletWidth\": 1e39}}",
                 "ScrollSettings.TabletWidth: expected a smaller number"},
             Bad{"{\"ScrollSettings\": {\"PlayersSettings\": {\"OriginalSize\": {\"x\": -1e39}}}}",
                 "ScrollSettings.PlayersSettings.OriginalSize: expected an object with x and y"},
             Bad{"{\"RollButtonSettings\": []}", "RollButtonSettings: expected an object"},
             Bad{"{\"NoDiceSettings\": {\"Content\": 3}}", "NoDiceSettings.Content: expected a text"},
             Bad{"{\"ScrollSettings\": {\"BlocksSettings\": {\"TextColor\": \"green\"}}}",
                 "ScrollSettings.BlocksSettings.TextColor: expected a colour"},
             Bad{"{\"ScrollSettings\": {\"PlayersSettings\": {\"OriginalSize\": {\"x\": \"1\"}}}}",
                 "ScrollSettings.PlayersSettings.OriginalSize: expected an object with x and y"},
             Bad{"{\"ScrollSettings\": {\"MoversSettings\": {\"PortalSettings\": {\"Colors\": "
                 "[{\"Light\": 1}]}}}}",
                 "ScrollSettings.MoversSettings.PortalSettings.Colors.Light: expected a colour"},
             Bad{"{\"RollButtonSettings\": {\"DiceSides\": [1]}}",
                 "RollButtonSettings.DiceSides: expected a list of texts"},
         }) {
        SCOPED_TRACE(bad.Json);
        // The span below only refers to these characters, so the string needs a name that lives
        // through the call. Its size leaves out the terminating null.
        const std::string text = bad.Json;
        const auto refused = SnakesAndLaddersEventAssets::ReadScreenSettings(
            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        // An assertion that ends the test, because there is no error to read when the asset was
        // accepted. A wrong message only marks its case as failed and lets the others run.
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.Error().message, bad.Message);
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
