// The four package validators, over a bundle door of named assets and over
// the levels package tallyrun-events builds from tests/data/events/croco.
#include "CrocoQuestFixtures.h"
#include "core/utils/ApplicationUtils.h"
#include "events/croco_quest/records/CrocoQuestSerializers.h"
#include "events/croco_quest/validation/CrocoQuestValidators.h"
#include "fakes/RecordingAnalytics.h"
#include "fakes/events/FakePackagesDoor.h"
#include "support/TempFiles.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

using nlohmann::ordered_json;
using Strings = std::vector<std::string>;
using Package = Core::Records::MasterConfigEventPackage;

// Serialises the JSON first, which keeps the order in which the fields were added.
ByteList BytesOf(const ordered_json& json) {
    const std::string text = json.dump();
    return ByteList(text.begin(), text.end());
}

// Takes text as it stands, also text that is not valid JSON. Callers wrap literals in std::string,
// since a bare literal converts to both overloads and the call would be ambiguous. Read as JSON,
// "T" would also gain quotes and become three bytes instead of one.
ByteList BytesOf(const std::string& text) {
    return ByteList(text.begin(), text.end());
}

// A bundle as the assets it holds and the view templates the game registered.
class FakeBundles final : public Core::ICommonEventBundles {
public:
    // The package and the number are ignored: an asset is found by its name alone, and an unknown
    // name gives nullopt, not empty bytes.
    std::optional<ByteList> LoadBytes(const Package&, std::uint32_t, const std::string& name) override {
        const auto found = Assets.find(name);
        return found != Assets.end() ? std::optional<ByteList>(found->second) : std::nullopt;
    }
    bool TryCheckResourcesExists(const Package&, std::uint32_t,
                                 std::map<std::string, bool>& resources) override {
        // Noted before the check can be refused, so a refused check is recorded too. The size is
        // the number of different names, since a map holds each key once.
        Checked.push_back(resources.size());
        if (!ChecksOpen) {
            return false;
        }
        // Answers in place: the caller's map keeps its names and gets a true or false for each of
        // them.
        for (auto& [name, held] : resources) {
            held = Assets.contains(name);
        }
        return true;
    }
    // Views are kept apart from the assets, so a case can take away the banner's view and leave
    // its data, texts and themes in place.
    bool HasViewTemplate(const std::string& name) const override { return Views.contains(name); }
    void UnloadUnusedAssets() override { ++Unloads; }

    std::map<std::string, ByteList> Assets;
    std::set<std::string> Views;
    // When false, the existence check fails as a whole and leaves the caller's map untouched,
    // which is not the same as an asset that is absent.
    bool ChecksOpen = true;
    std::vector<std::size_t> Checked; // sizes of the existence maps asked
    int Unloads = 0;
};

// Shared by the validators here. Its 7001 comes back in the parse reports as ev_7001_levels_14,
// where the 14 is the package's id.
const Core::Analytics::AnalyticsEventMeta EventMeta{"croco_7001", 7001, "croco-quest", "1.8.0"};

// Only the type and the id differ between the packages made here. The id ends up in the reported
// object name: id 10 gives package_banner_10.
Package PackageOf(std::uint32_t type, std::uint32_t id) {
    return {type, id, 1000, 10, "p", 0};
}

// Each validation error's message; every one names the package.
Strings Invalid(const Fakes::RecordingAnalytics& recorder, const std::string& object) {
    Strings messages;
    for (const auto& event : recorder.EventsNamed("lo_validation_error")) {
        EXPECT_EQ(event.Param("object"), object);
        // A report without a message becomes an empty string and still counts as an entry, so it
        // cannot pass for no report.
        messages.push_back(event.Param("message").value_or(""));
    }
    return messages;
}

struct Outcome {
    bool Passed = false; // callback, both flags
    int Fails = 0;
};

// The flag is taken by reference because the validator's callback sets it during Validate below. A
// copy would keep the false it had when the call was made.
Outcome Validated(CrocoQuestValidatorBase& validator, const bool& called) {
    Outcome outcome;
    // Subscribed before validating, as the failure is raised during that call, and held in a local
    // until the count is complete.
    const Base::Subscription failed = validator.Fail().Subscribe([&outcome] { ++outcome.Fails; });
    validator.Validate();
    // Holds for failures too: validated means that the check has run, valid means that it passed.
    EXPECT_TRUE(validator.IsPackageValidated());
    // A pass needs both the callback with the right contents and the validator's own flag, so
    // neither can be wrong unnoticed.
    outcome.Passed = called && validator.IsPackageValid();
    return outcome;
}

struct BundleCase {
    const char* Name;
    // Applied to a complete bundle just before validation, so each case describes only how it
    // departs from one that passes.
    std::function<void(FakeBundles&)> Change;
    std::string Report; // "" when the bundle passes
};

void ExpectOutcome(const BundleCase& c, const Outcome& outcome, const Fakes::RecordingAnalytics& recorder,
                   const std::string& object) {
    // Everything expected follows from Report. An empty one means a pass, no failure and no
    // message; otherwise there is no pass, one failure and exactly that one message, so a
    // validator that went on after its first problem would be caught.
    EXPECT_EQ(outcome.Passed, c.Report.empty());
    EXPECT_EQ(outcome.Fails, c.Report.empty() ? 0 : 1);
    EXPECT_EQ(Invalid(recorder, object), c.Report.empty() ? Strings{} : Strings{c.Report});
}

// The banner path names a view template, while the texts and themes paths name assets. The tablet
// path is empty, and the "complete" case passes with it, so that field may be blank.
ordered_json BannerData() {
    return {{"BannerPhonePath", "banner_phone"},
            {"BannerTabletPath", ""},
            {"LocalizationsPath", "texts"},
            {"ThemesPath", "themes"}};
}

TEST(CrocoQuestBannerValidator, EachMissingPieceAtItsStep) {
    // Builds a case's change from an edit to the data: it starts from complete data, edits it and
    // replaces the stored asset. The edit is captured by copy, because it runs long after this
    // call has returned.
    const auto withData = [](std::function<void(ordered_json&)> change) {
        return [change](FakeBundles& b) {
            ordered_json data = BannerData();
            change(data);
            b.Assets["CrocoQuestEventBannerData.asset"] = BytesOf(data);
        };
    };
    // The kind of damage decides the message. A ThemesPath of 5 spoils the reading of the whole
    // data and is reported as no BannerData, while an empty ThemesPath reads well and fails later
    // as no Themes. Likewise an absent banner path and an absent banner view have messages of
    // their own.
    const std::vector<BundleCase> cases = {
        {"complete", [](FakeBundles&) {}, ""},
        {"no data", [](FakeBundles& b) { b.Assets.erase("CrocoQuestEventBannerData.asset"); },
         "Has no BannerData"},
        {"data that does not parse",
         [](FakeBundles& b) {
             b.Assets["CrocoQuestEventBannerData.asset"] = BytesOf(std::string("{\"Banner"));
         },
         "Has no BannerData"},
        {"a path of another kind", withData([](auto& d) { d["ThemesPath"] = 5; }), "Has no BannerData"},
        {"no banner path", withData([](auto& d) { d.erase("BannerPhonePath"); }), "Has no BannerView path"},
        {"no banner view", [](FakeBundles& b) { b.Views.clear(); }, "Has no BannerView"},
        {"no texts", [](FakeBundles& b) { b.Assets.erase("texts"); }, "Has no Localization"},
        {"no themes path", withData([](auto& d) { d["ThemesPath"] = ""; }), "Has no Themes"},
    };
    for (const BundleCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Fakes::ScopedRecordingAnalytics recorder;
        FakeBundles bundles;
        bundles.Assets = {{"CrocoQuestEventBannerData.asset", BytesOf(BannerData())},
                          {"texts", BytesOf(std::string("T"))},
                          {"themes", BytesOf(std::string("H"))}};
        bundles.Views = {"banner_phone"};
        // Has to come after the complete assets and views are set, or they would overwrite the
        // change.
        c.Change(bundles);
        bool called = false;
        CrocoQuestValidatorBanner validator(
            PackageOf(1, 10), bundles, EventMeta, false,
            [&](const std::string& view, const ByteList& texts, const ByteList& themes) {
                // Texts and themes have different contents, "T" and "H", so handing them over in
                // the wrong order would show.
                called = view == "banner_phone" && texts == BytesOf(std::string("T")) &&
                         themes == BytesOf(std::string("H"));
            });
        ExpectOutcome(c, Validated(validator, called), *recorder, "package_banner_10");
    }
}

TEST(CrocoQuestBannerValidator, TabletsUseTheirBannerOnlyWhenNamed) {
    struct Case {
        const char* Name;
        bool IsTablet;
        const char* TabletPath;
        std::string Expected;
    };
    for (const Case& c : {Case{"phone with both paths", false, "banner_tablet", "banner_phone"},
                          Case{"tablet with both paths", true, "banner_tablet", "banner_tablet"},
                          Case{"tablet without its own", true, "", "banner_phone"}}) {
        SCOPED_TRACE(c.Name);
        Fakes::ScopedRecordingAnalytics recorder;
        ordered_json data = BannerData();
        data["BannerTabletPath"] = c.TabletPath;
        FakeBundles bundles;
        bundles.Assets = {
            {"CrocoQuestEventBannerData.asset", BytesOf(data)}, {"texts", {1}}, {"themes", {1}}};
        // Both views are registered, so nothing but the device kind and the tablet path can decide
        // which one is used.
        bundles.Views = {"banner_phone", "banner_tablet"};
        std::string used;
        CrocoQuestValidatorBanner validator(
            PackageOf(1, 10), bundles, EventMeta, c.IsTablet,
            [&](const std::string& view, const ByteList&, const ByteList&) { used = view; });
        validator.Validate();
        // If validation failed, the callback would not run and the name would still be empty,
        // matching none of the rows.
        EXPECT_EQ(used, c.Expected);
    }
}

// The eleven path fields of the bundle data, used both to fill the data and to make the assets it
// points to. A name added here gets both without further changes.
const char* const BundlePaths[] = {"UiSceneSettingsPath",
                                   "ThemesPath",
                                   "SoundsPath",
                                   "TutorialsPath",
                                   "RewardsPath",
                                   "ScreenSettingsPath",
                                   "WinScreenWidgetBasePath",
                                   "WinScreenWidgetContentPath",
                                   "WinScreenPromoWidgetScriptablePath",
                                   "FinishContentLosePath",
                                   "WelcomePopupContent"};

ordered_json BundleData() {
    ordered_json data;
    for (const char* path : BundlePaths) {
        // Each asset is named after its field, so ThemesPath points to "ThemesPath.asset" and a
        // message about an asset shows which field it came from.
        data[path] = std::string(path) + ".asset";
    }
    // Set to true so the callback can tell that the parsed data was passed on, and not a default
    // one.
    data["UseCustomActionSheet"] = true;
    return data;
}

TEST(CrocoQuestResourcesValidator, EachMissingPieceAtItsStep) {
    const auto withData = [](std::function<void(ordered_json&)> change) {
        return [change](FakeBundles& b) {
            ordered_json data = BundleData();
            change(data);
            b.Assets["CrocoQuestEventBundleData.asset"] = BytesOf(data);
        };
    };
    // Empty paths are looked for before the assets themselves, and the validator stops at the
    // first problem it meets. An absent field and an empty one give the same kind of message.
    const std::vector<BundleCase> cases = {
        {"complete", [](FakeBundles&) {}, ""},
        {"no data", [](FakeBundles& b) { b.Assets.erase("CrocoQuestEventBundleData.asset"); },
         "Has no BundleData"},
        {"data that does not parse",
         [](FakeBundles& b) { b.Assets["CrocoQuestEventBundleData.asset"] = BytesOf(std::string("[1,")); },
         "Has no BundleData"},
        {"the first empty path wins", withData([](auto& d) {
             // Three paths are blank, but only TutorialsPath, the first of them in the list of
             // paths, may be reported.
             d["TutorialsPath"] = "";
             d["RewardsPath"] = "";
             d["WelcomePopupContent"] = "";
         }),
         "Has no TutorialsPath"},
        {"an absent path", withData([](auto& d) { d.erase("WelcomePopupContent"); }),
         "Has no WelcomePopupContent"},
        {"the existence check cannot open", [](FakeBundles& b) { b.ChecksOpen = false; },
         "TryCheckResourcesExists return false"},
        {"missing assets in the existence order",
         [](FakeBundles& b) {
             // ScreenSettingsPath stands before FinishContentLosePath in the list of paths, yet
             // the latter is reported. The names are checked through a std::map, which runs in
             // sorted order, and F comes before S.
             b.Assets.erase("ScreenSettingsPath.asset");
             b.Assets.erase("FinishContentLosePath.asset");
         },
         "FinishContentLosePath.asset is not exist"},
        {"a repeated path", withData([](auto& d) { d["RewardsPath"] = "TutorialsPath.asset"; }), ""},
    };
    for (const BundleCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Fakes::ScopedRecordingAnalytics recorder;
        FakeBundles bundles;
        bundles.Assets["CrocoQuestEventBundleData.asset"] = BytesOf(BundleData());
        for (const char* path : BundlePaths) {
            // Each asset contains its own field name, which lets the callback check that scene,
            // themes and sounds each arrive in their own place.
            bundles.Assets[std::string(path) + ".asset"] = BytesOf(std::string(path));
        }
        c.Change(bundles);
        bool called = false;
        CrocoQuestValidatorResources validator(
            PackageOf(2, 12), bundles, EventMeta,
            [&](const CrocoQuestEventBundleData& data, const ByteList& scene, const ByteList& themes,
                const ByteList& sounds) {
                called = data.UseCustomActionSheet && scene == BytesOf(std::string("UiSceneSettingsPath")) &&
                         themes == BytesOf(std::string("ThemesPath")) &&
                         sounds == BytesOf(std::string("SoundsPath"));
            });
        ExpectOutcome(c, Validated(validator, called), *recorder, "package_resources_12");
    }
}

TEST(CrocoQuestResourcesValidator, LooksUpARepeatedPathOnceAndReleasesAfterTheCheck) {
    Fakes::ScopedRecordingAnalytics recorder;
    FakeBundles bundles;
    ordered_json data = BundleData();
    // Two of the eleven fields now point to the same asset, leaving ten different names.
    data["RewardsPath"] = "TutorialsPath.asset";
    bundles.Assets["CrocoQuestEventBundleData.asset"] = BytesOf(data);
    for (const char* path : BundlePaths) {
        bundles.Assets[std::string(path) + ".asset"] = {1};
    }
    // The callback may be null: the package still validates and counts as valid.
    CrocoQuestValidatorResources validator(PackageOf(2, 12), bundles, EventMeta, nullptr);
    validator.Validate();
    EXPECT_TRUE(validator.IsPackageValid());
    // The braces make a list with the single element 10, so this expects one check of ten names,
    // not ten checks.
    EXPECT_EQ(bundles.Checked, std::vector<std::size_t>{10});
    // One release for the whole check, not one for each asset.
    EXPECT_EQ(bundles.Unloads, 1);
}

TEST(CrocoQuestLocalizationValidator, NeedsTheFullTexts) {
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held);
        Fakes::ScopedRecordingAnalytics recorder;
        FakeBundles bundles;
        if (held) {
            bundles.Assets["CrocoQuestLocalizationFiles_Full.asset"] = {7};
        }
        bool called = false;
        CrocoQuestValidatorLocalization validator(
            PackageOf(3, 13), bundles, EventMeta,
            [&](const ByteList& texts) { called = texts == ByteList{7}; });
        // The change is null because ExpectOutcome reads only the report and never calls it.
        ExpectOutcome({"", nullptr, held ? "" : "Has no Localization"}, Validated(validator, called),
                      *recorder, "package_localization_13");
    }
}

// A later failure does not take back an earlier pass, so the valid flag means that the package has
// passed at some time since the last reset. Code that needs a fresh verdict has to call ResetFlags
// before validating again.
TEST(CrocoQuestValidators, AFailureKeepsAnEarlierPassAndResetClearsBoth) {
    Fakes::ScopedRecordingAnalytics recorder;
    FakeBundles bundles;
    bundles.Assets["CrocoQuestLocalizationFiles_Full.asset"] = {7};
    CrocoQuestValidatorLocalization validator(PackageOf(3, 13), bundles, EventMeta, nullptr);
    validator.Validate();
    // Takes the texts away between the two runs, so the second one fails on the same validator.
    bundles.Assets.clear();
    validator.Validate();
    EXPECT_TRUE(validator.IsPackageValidated());
    EXPECT_TRUE(validator.IsPackageValid());
    validator.ResetFlags();
    EXPECT_FALSE(validator.IsPackageValidated());
    EXPECT_FALSE(validator.IsPackageValid());
}

// The levels package: the built race3 package saved where the framework
// keeps it, or single resources put in the door.
class CrocoQuestLevelsValidator : public testing::Test {
protected:
    // Points the persistent directory into a temporary folder of this test, so a saved package
    // cannot mix with those of other tests. The folder is a member and so exists before this body
    // runs.
    CrocoQuestLevelsValidator() { Utils::ApplicationUtils::SetPersistentDirectory((_dir / "data").string()); }

    struct Result {
        bool Passed = false;
        bool HasSequence = false;
        bool IsSegmentChanged = false;
        // A segment is an unsigned byte and cannot be -1, so this value left in place shows that
        // the callback never ran.
        int Segment = -1;
        int Fails = 0;
    };
    // The segment is passed to the validator as a function, not as a number. The callback's
    // arguments are copied into the result, including the segment really used, which can differ
    // from the one asked for.
    Result Validate(std::uint8_t segment) {
        Result result;
        CrocoQuestValidatorLevels validator(
            Levels, door, EventMeta,
            [&](const auto& balance, const auto& sequence, bool changed, std::uint8_t newSegment) {
                result.Passed = balance != nullptr;
                result.HasSequence = sequence != nullptr;
                result.IsSegmentChanged = changed;
                result.Segment = newSegment;
            },
            [segment] { return segment; });
        const Base::Subscription failed = validator.Fail().Subscribe([&result] { ++result.Fails; });
        validator.Validate();
        // Checked on each run: the callback brings a balance exactly when the package counts as
        // valid.
        EXPECT_EQ(validator.IsPackageValid(), result.Passed);
        return result;
    }
    // Files the bytes under the type of the levels package, where the validator's lookups for that
    // package will find them.
    void Put(const std::string& name, ByteList bytes) {
        door.Resources[Events::Testing::FakePackagesDoor::TypeId(Levels)][name] = std::move(bytes);
    }
    // "event reason object: message" of each report.
    Strings Reports() const {
        // Validation errors are listed first and handled exceptions after them, whatever order
        // they were sent in. The tests expect one report at most, so this order does not affect
        // them.
        Strings reports;
        for (const auto& e : recorder->EventsNamed("lo_validation_error")) {
            reports.push_back("invalid " + e.Param("object").value_or("") + ": " +
                              e.Param("message").value_or(""));
        }
        for (const auto& e : recorder->EventsNamed("game_handled_exception")) {
            reports.push_back(e.Param("reason").value_or("") + " " + e.Param("source").value_or("") + " " +
                              e.Param("object").value_or("") + ": " + e.Param("message").value_or(""));
        }
        return reports;
    }

    // The id 14 returns in the reports as package_levels_14 and ev_7001_levels_14.
    const Package Levels{4, 14, 1000, 10, "levels/14.cvr", 0};
    Corvane::Tests::TempDirectory _dir;
    Fakes::ScopedRecordingAnalytics recorder;
    Events::Testing::FakePackagesDoor door;
};

TEST_F(CrocoQuestLevelsValidator, SegmentsAndTheirFallbackInTheBuiltPackage) {
    struct Case {
        std::uint8_t Segment;
        Strings LookedUp;
        Strings Reports;
    };
    // The built package has no balance for segment 3. That is reported, and the validator starts
    // over with the plain names of segment 0 without ever asking for crocoquest_sequence_3. The
    // report is no failure: the run passes, with segment 0 and the changed flag set.
    const std::vector<Case> cases = {
        {0, {"crocoquest_balance", "crocoquest_sequence"}, {}},
        {3,
         {"crocoquest_balance_3", "crocoquest_balance", "crocoquest_sequence"},
         {"invalid package_levels_14: balance bytes are null. path: crocoquest_balance_3"}},
    };
    ASSERT_TRUE(Events::Testing::SavePackage(
        Levels, Corvane::Tests::ReadFileBytes(TALLYRUN_CROCO_PACKAGES "/race3_levels.cvr")));
    // Makes the door serve the package just saved instead of single resources put into it.
    door.Saved = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Segment));
        // Lookups and reports add up over runs, and both are compared as whole lists, so they are
        // emptied for each segment.
        door.LookedUp.clear();
        recorder->Clear();
        const Result result = Validate(c.Segment);
        EXPECT_TRUE(result.Passed);
        EXPECT_TRUE(result.HasSequence);
        // The flag tells whether the segment used differs from the one asked for: 0 stays 0, while
        // 3 falls back to 0.
        EXPECT_EQ(result.IsSegmentChanged, c.Segment != 0);
        EXPECT_EQ(result.Segment, 0);
        EXPECT_EQ(result.Fails, 0);
        EXPECT_EQ(door.LookedUp, c.LookedUp);
        EXPECT_EQ(Reports(), c.Reports);
    }
}

TEST_F(CrocoQuestLevelsValidator, EachBrokenReadReportsItsCause) {
    // Takes the balance by value and expects the serializer to succeed, also for a balance that
    // breaks the rules. The rules are applied when the package is validated, not when it is
    // written.
    const auto balanceBytes = [](CrocoQuestEventBalanceData balance) {
        return *CrocoQuestBalanceSerializer().TrySerialize(balance);
    };
    // This balance and the one below each come from their own FullBalance call, so a change made
    // through Meta in one cannot reach the other.
    CrocoQuestEventBalanceData noSequence = Testing::FullBalance();
    noSequence.Meta->UseSequence = false;
    CrocoQuestEventBalanceData badMeta = Testing::FullBalance();
    badMeta.Meta->BotsCount = 0;
    // Two levels are fewer than the minimum, so the sequence can be read but fails its check.
    CrocoQuestEventSequenceData shortSequence;
    shortSequence.Levels = {Testing::Level("a", 1), Testing::Level("b", 2)};
    const ByteList full = balanceBytes(Testing::FullBalance());
    const ByteList sequence = *CrocoQuestBalanceSerializer().TrySerialize(Testing::FullSequence());

    struct Case {
        const char* Name;
        std::map<std::string, ByteList> Resources;
        bool Passes;
        std::string Report; // "" for none
    };
    // Bytes that are absent or break a rule are reported as invalid, bytes that cannot be read as
    // a parse_error. The sequence is needed only when the balance uses one, so the second case
    // passes without it. With segment 0 there is nothing to fall back to, and the first problem
    // fails the package.
    const std::vector<Case> cases = {
        {"a balance with its sequence",
         {{"crocoquest_balance", full}, {"crocoquest_sequence", sequence}},
         true,
         ""},
        {"a balance without a sequence needs none",
         {{"crocoquest_balance", balanceBytes(noSequence)}},
         true,
         ""},
        {"no balance",
         {},
         false,
         "invalid package_levels_14: balance bytes are null. path: crocoquest_balance"},
        {"a truncated balance",
         {{"crocoquest_balance", ByteList(full.begin(), full.begin() + 9)}},
         false,
         "parse_error packages ev_7001_levels_14: cant deserialize. path: crocoquest_balance e:"},
        {"a balance that fails its checks",
         {{"crocoquest_balance", balanceBytes(badMeta)}},
         false,
         "invalid package_levels_14: path: crocoquest_balance. error: meta-bots-count-is-zero"},
        {"no sequence",
         {{"crocoquest_balance", full}},
         false,
         "invalid package_levels_14: sequence bytes are null. path: crocoquest_sequence"},
        {"a garbled sequence",
         {{"crocoquest_balance", full}, {"crocoquest_sequence", {0xFF, 1, 2}}},
         false,
         "parse_error packages ev_7001_levels_14: cant deserialize. path: crocoquest_sequence. e:"},
        {"a short sequence",
         {{"crocoquest_balance", full},
          {"crocoquest_sequence", *CrocoQuestBalanceSerializer().TrySerialize(shortSequence)}},
         false,
         "invalid package_levels_14: path: crocoquest_sequence. error: sequence-length-is-less-than-min"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Resources of the case before would otherwise stay in the door and hide that a piece is
        // absent in this one.
        door.Resources.clear();
        recorder->Clear();
        for (const auto& [name, bytes] : c.Resources) {
            Put(name, bytes);
        }
        const Result result = Validate(0);
        EXPECT_EQ(result.Passed, c.Passes);
        EXPECT_EQ(result.Fails, c.Passes ? 0 : 1);
        const Strings reports = Reports();
        // Fatal, because the comparison below reads the first report.
        ASSERT_EQ(reports.size(), c.Report.empty() ? 0U : 1U);
        if (!c.Report.empty()) {
            // A read failure ends in the reader's own message.
            EXPECT_EQ(reports[0].substr(0, c.Report.size()), c.Report);
        }
    }
}

TEST_F(CrocoQuestLevelsValidator, ASegmentPairThatPassesIsKept) {
    // Only the names ending in _3 are put in the door, so a fallback to segment 0 would find
    // nothing and fail. Passing here proves that the pair itself was used.
    Put("crocoquest_balance_3", *CrocoQuestBalanceSerializer().TrySerialize(Testing::FullBalance()));
    Put("crocoquest_sequence_3", *CrocoQuestBalanceSerializer().TrySerialize(Testing::FullSequence()));
    const Result result = Validate(3);
    EXPECT_TRUE(result.Passed);
    EXPECT_FALSE(result.IsSegmentChanged);
    EXPECT_EQ(result.Segment, 3);
    // Unlike the fallback, a segment whose balance and sequence are both good leaves no report
    // behind.
    EXPECT_TRUE(Reports().empty());
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest
