/*
 * Compares the exact texts that the postcard checks give for balances, event configs and resource
 * bundles. Helpers build sound data, a case spoils part of it, and a function returning a string
 * runs the check, so that the verdict and the reported errors fit into one comparison. The config
 * and bundle checks report through analytics, which is why a recorder is set up before they run.
 * Two plain tests at the end cover the balance path of a segment and an event record that is
 * marked finished, restored and copied into sync data.
 */
#include "PostcardPartsFixtures.h"
#include "events/postcard/records/PostcardBalanceChecks.h"
#include "events/postcard/records/PostcardSyncData.h"
#include "events/postcard/validation/PostcardBundleValidators.h"
#include "events/postcard/validation/PostcardMasterConfigEventExt.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace Corvane::Tallyrun::Events::Postcard::Tests {
namespace {

namespace Checks = PostcardBalanceChecks;

// Puts a line break between the lines and none at the end; an empty list gives an empty text.
std::string Joined(const Lines& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

// Works on its own copy, so the caller's balance stays as it was. The index is not checked and
// must name an existing award.
PostcardEventBalanceData WithAwardAt(PostcardEventBalanceData balance, std::size_t award,
                                     std::uint32_t level) {
    balance.Awards[award].Level = level;
    return balance;
}

// Rewards 0 and 2 of amount 0, and three awards for two postcards.
PostcardEventBalanceData BrokenRewardsAndAwards() {
    auto balance = BalanceOf({9, 16});
    // The middle reward has an amount, so the expected errors name 0 and 2: they go by the
    // position in the list.
    balance.Rewards = {{2, 1, 0}, {1, 2, 5}, {2, 3, 0}};
    balance.Awards.push_back({3, 30});
    return balance;
}

// Builds a config with one package per given type, with the id 40 + type, so type 2 becomes
// package 42. Leaving a type out is how a case makes a package missing.
Core::Records::MasterConfigEvent ConfigOf(std::initializer_list<std::uint32_t> types) {
    Core::Records::MasterConfigEvent config;
    config.Meta = std::make_shared<Core::Records::MasterConfigEventMeta>();
    config.Meta->EventId = 8001;
    // A single default award is enough to pass the awards check, so the cases built on this fail
    // only over packages.
    config.Awards = {Core::Records::MasterConfigEventAward{}};
    for (const std::uint32_t type : types) {
        config.Packages.push_back(PackageOf(type, 40 + type));
    }
    return config;
}

// Fills ten paths but no promo path, which is needed only for some promo types. The lose and win
// content share "finish" on purpose: one case counts how often it is asked for.
PostcardEventBundleData FullBundle() {
    PostcardEventBundleData data;
    data.UiSceneSettingsPath = "scene";
    data.ThemesPath = "themes";
    data.SoundsPath = "sounds";
    data.TutorialsPath = "tutorials";
    data.EventScreenSettingsPath = "screen";
    data.RewardsPath = "rewards";
    data.FinishContentLosePath = "finish";
    data.FinishContentWinPath = "finish";
    data.PostcardsPath = "postcards";
    data.WinScreenPromoWidgetScriptablePath = "widget";
    return data;
}

// Writes the bundle as JSON by hand. Values are not escaped, so a path must not hold quotes or
// backslashes. Each text field ends in a comma, which is why the number has to come last. The
// promo path is not written at all.
std::vector<std::uint8_t> BundleJson(const PostcardEventBundleData& data) {
    const auto field = [](const char* name, const std::string& value) {
        return "\"" + std::string(name) + "\":\"" + value + "\",";
    };
    std::string json =
        "{" + field("UiSceneSettingsPath", data.UiSceneSettingsPath) + field("ThemesPath", data.ThemesPath) +
        field("SoundsPath", data.SoundsPath) + field("TutorialsPath", data.TutorialsPath) +
        field("EventScreenSettingsPath", data.EventScreenSettingsPath) +
        field("RewardsPath", data.RewardsPath) + field("FinishContentLosePath", data.FinishContentLosePath) +
        field("FinishContentWinPath", data.FinishContentWinPath) +
        field("PostcardsPath", data.PostcardsPath) +
        field("WinScreenPromoWidgetScriptablePath", data.WinScreenPromoWidgetScriptablePath) +
        "\"PromoPopupType\":" + std::to_string(static_cast<int>(data.PromoPopupType)) + "}";
    return Text(json);
}

// The resources validator over a package holding every path of `data`:
// "valid", or its one validation error. `asked` gets the names it asked for.
std::string ValidateResources(const PostcardEventBundleData& data,
                              std::vector<std::string>* asked = nullptr) {
    Fakes::ScopedRecordingAnalytics analytics;
    FakePackageAssets assets;
    const auto package = PackageOf(2, 42);
    assets.Put(package, BundleDataAsset, BundleJson(data));
    for (const std::string* path :
         {&data.UiSceneSettingsPath, &data.ThemesPath, &data.SoundsPath, &data.TutorialsPath,
          &data.EventScreenSettingsPath, &data.RewardsPath, &data.FinishContentLosePath,
          &data.FinishContentWinPath, &data.PostcardsPath, &data.WinScreenPromoWidgetScriptablePath}) {
        // An empty path gets no asset, so a case that clears a path also takes it out of the
        // package.
        if (!path->empty()) {
            assets.Put(package, *path);
        }
    }
    PostcardValidatorResources validator(package, assets, FakePostcardEvent().AnalyticsMeta(), {});
    validator.Validate();
    // Takes the names of the first request only; if nothing was requested, the caller's list is
    // left as it was.
    if (asked != nullptr && !assets.Asked.empty()) {
        *asked = assets.Asked.front();
    }
    return validator.IsPackageValid() ? "valid" : Joined(ValidationErrors(*analytics));
}

// Gives the verdict and, only if errors were reported, a line break and the errors. A config that
// is accepted but still reports something would therefore not equal "valid".
std::string ValidateConfig(const Core::Records::MasterConfigEvent& config) {
    Fakes::ScopedRecordingAnalytics analytics;
    const bool valid = MasterConfigEventExt::ValidatePostcard(&config);
    return (valid ? "valid" : "invalid") + std::string(PostcardExceptions(*analytics).empty() ? "" : "\n") +
           Joined(PostcardExceptions(*analytics));
}

// One row of the table: Run does the whole check, and its text must equal Expected to the letter.
struct CheckCase {
    const char* Name;
    std::function<std::string()> Run;
    std::string Expected;
};

class PostcardChecks : public testing::TestWithParam<CheckCase> {};

TEST_P(PostcardChecks, GiveTheirTexts) {
    EXPECT_EQ(GetParam().Run(), GetParam().Expected);
}

// Turns a balance into a function for the table. The balance is captured by copy because the cases
// run long after the arguments that built them are gone, and the check takes a pointer to it.
const auto BalanceError = [](PostcardEventBalanceData balance) {
    return [balance] { return Checks::BalanceError(&balance); };
};

// The accepted cell counts, 9, 16 and 225, are the squares of 3, 4 and 15. 10 is no square, and
// 256, the square of 16, is refused as well. Awards sit at the running total of cells: for
// postcards of 9 and 16 cells they belong at 9 and 9 + 16 = 25, so a second award at 16 is
// misplaced.
INSTANTIATE_TEST_SUITE_P(
    Cases, PostcardChecks,
    testing::Values(
        CheckCase{"EightCells", BalanceError(BalanceOf({8})), "stage[0]-wrong-levels-count"},
        CheckCase{"TenCells", BalanceError(BalanceOf({10})), "stage[0]-wrong-levels-count"},
        CheckCase{"TwoHundredFiftySixCells", BalanceError(BalanceOf({256})), "stage[0]-wrong-levels-count"},
        CheckCase{"NineCells", BalanceError(BalanceOf({9})), ""},
        CheckCase{"TwoHundredTwentyFiveCells", BalanceError(BalanceOf({225})), ""},
        CheckCase{"SecondPostcardOfTenCells", BalanceError(BalanceOf({9, 10})),
                  "stage[1]-wrong-levels-count"},
        CheckCase{"AwardsAtNineAndTwentyFive", BalanceError(BalanceOf({9, 16})), ""},
        CheckCase{"SecondAwardAtSixteen", BalanceError(WithAwardAt(BalanceOf({9, 16}), 1, 16)),
                  "award[1]-wrong-position"},
        CheckCase{"FirstAwardAtTen", BalanceError(WithAwardAt(BalanceOf({9, 16}), 0, 10)),
                  "award[0]-wrong-position"},
        CheckCase{"ZeroRewardsAndAnAwardTooMany", BalanceError(BrokenRewardsAndAwards()),
                  "reward-0-amount-is-zero,reward-2-amount-is-zero,wrong-awards-count"},
        CheckCase{"ZeroRewardWithRightStages",
                  [] {
                      // Stages and awards are right here, which shows that a zero reward is an
                      // error on its own.
                      auto balance = BalanceOf({9});
                      balance.Rewards[0].Amount = 0;
                      return Checks::BalanceError(&balance);
                  },
                  "reward-0-amount-is-zero"},
        CheckCase{"NoAwards",
                  [] {
                      auto balance = BalanceOf({9});
                      balance.Awards.clear();
                      return Checks::BalanceError(&balance);
                  },
                  "awards-list-is-null-or-empty"},
        CheckCase{"NullStage", [] { return Checks::StageError(nullptr, 1); }, "stage[1]-is-null"},
        CheckCase{"NullBalance", [] { return Checks::BalanceError(nullptr); }, "balance-is-null"},
        CheckCase{"ConfigWithoutBannerAndLevels",
                  [] {
                      // Both missing packages are reported in one run, so the check does not stop
                      // at the first.
                      return ValidateConfig(ConfigOf({2, 3}));
                  },
                  "invalid\nconfig|packages|Banner package null. ev id: 8001\n"
                  "config|packages|Levels package null. ev id: 8001"},
        CheckCase{"ConfigWithEveryPackage",
                  [] {
                      return ValidateConfig(ConfigOf({1, 2, 3, 4}));
                  },
                  "valid"},
        CheckCase{"ConfigWithNullAwards",
                  [] {
                      // Needs its own recorder, since this case does not go through
                      // ValidateConfig.
                      Fakes::ScopedRecordingAnalytics analytics;
                      const auto config = ConfigOf({1, 2, 3, 4});
                      // This overload takes the awards and the packages as separate pointers,
                      // which lets the awards be null.
                      const bool valid =
                          MasterConfigEventExt::ValidatePostcard(8001, nullptr, &config.Packages);
                      return std::string(valid ? "valid\n" : "invalid\n") +
                             Joined(PostcardExceptions(*analytics));
                  },
                  "invalid\nconfig|awards|awards are null. ev id: 8001"},
        CheckCase{"PromoNoneNeedsNoPromoPath", [] { return ValidateResources(FullBundle()); }, "valid"},
        CheckCase{"DefaultPromoNeedsItsPath",
                  [] {
                      // The default promo type needs a path that the full bundle lacks; the error
                      // carries the package's id, 42.
                      auto data = FullBundle();
                      data.PromoPopupType = PostcardPromoPopupType::Default;
                      return ValidateResources(data);
                  },
                  "package_resources_42|Has no PromoContentPath"},
        CheckCase{"EmptyWinContent",
                  [] {
                      // Only the win path is cleared, and the lose path still holds "finish", so
                      // each of the two is required by itself.
                      auto data = FullBundle();
                      data.FinishContentWinPath.clear();
                      return ValidateResources(data);
                  },
                  "package_resources_42|Has no FinishContentWinPath"},
        CheckCase{"EqualWinAndLosePathsAskedOnce",
                  [] {
                      // Ten paths are filled and two of them are equal, so nine names are asked
                      // for and "finish" is among them once.
                      std::vector<std::string> asked;
                      ValidateResources(FullBundle(), &asked);
                      return std::to_string(std::ranges::count(asked, "finish")) + " of " +
                             std::to_string(asked.size());
                  },
                  "1 of 9"}),
    [](const testing::TestParamInfo<CheckCase>& param) { return std::string(param.param.Name); });

TEST(PostcardBalancePath, SegmentZeroIsTheDefault) {
    // Segment 0 gets the bare name, and segment 2 gets its number as a suffix.
    EXPECT_EQ(Checks::GetBalancePath(0), "postcard_balance");
    EXPECT_EQ(Checks::GetBalancePath(2), "postcard_balance_2");
}

TEST(PostcardMetaOperations, FinishAndBackAndIntoASnapshot) {
    PostcardEventMetaData meta(FakePostcardEvent(9).Meta());
    meta.Segment = 2;
    meta.SetFlag(PostcardEventFlags::BannerShown);
    // The first argument decides about the RemovedFromConfig flag: false leaves it unset, and the
    // time is stored all the same.
    meta.TransformToFinished(false, 1'700'000'500);
    EXPECT_FALSE(meta.HasFlag(PostcardEventFlags::RemovedFromConfig));
    EXPECT_EQ(meta.MarkedFinishedDate, 1'700'000'500U);
    meta.TransformToFinished(true, 1'700'000'600);
    EXPECT_TRUE(meta.HasFlag(PostcardEventFlags::RemovedFromConfig));
    // Takes back only what the finish added: the flag is cleared and the time returns to 0, while
    // BannerShown stays.
    meta.TransformToActual();
    EXPECT_FALSE(meta.HasFlag(PostcardEventFlags::RemovedFromConfig));
    EXPECT_TRUE(meta.HasFlag(PostcardEventFlags::BannerShown)) << "other flags stay";
    EXPECT_EQ(meta.MarkedFinishedDate, 0U);

    SyncData::PostcardCurrentEventSyncData sync;
    // Set beforehand so that the fill would be caught if it reset or overwrote a progress field.
    sync.Onboarding = 4;
    SyncData::FillSyncData(meta, sync);
    EXPECT_EQ(sync.EventId, 9U);
    EXPECT_EQ(sync.Segment, 2);
    EXPECT_EQ(sync.StartDate, 1'700'000'000U);
    EXPECT_EQ(sync.Flags, meta.Flags);
    EXPECT_EQ(sync.Onboarding, 4U) << "progress fields are not the meta's";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Postcard::Tests
