// The book's package chain, its updates and the index objects' checks.
#include "BookRunFixture.h"
#include "events/book_story/packages/EventsBookStoryData.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using namespace Testing;
using testing::Contains;
using testing::ElementsAre;

// The config lists its packages in chain order: banner at 0, resources at 1, levels at 2. Each
// successful answer from the door is what triggers the next request, so the answers must be given
// in that order.
TEST_F(BookRunTest, TheChainFetchesBannerResourcesAndLevelsInTurn) {
    const Config config = Entry(1);
    // Older versions of Banner, Resources and Levels on disk.
    for (auto package : config.Packages) {
        package.UpdatedAtUnix -= 100;
        // The loop variable is a copy, so the door gets the key of a package 100 older while the
        // config keeps its own times. That gap is what makes each package need an update.
        door.Downloaded.insert(Key(package));
    }
    Make().SetEvents({config});
    const auto& p = config.Packages;
    EXPECT_THAT(door.Calls, Contains("request " + Key(p[0])));
    std::vector<Core::PackageCallbackReason> ends;
    // Collects every ending of the chain. It is compared only after the last answer, so an extra
    // signal along the way would fail as well as a missing one.
    const auto loaded = processor->GetEvent(1)->Packages().ResourcesLoaded().Subscribe(
        [&](Core::PackageCallbackReason reason) { ends.push_back(reason); });
    door.Answer(p[0], Core::PackageCallbackReason::Success);
    EXPECT_THAT(door.Calls, Contains("request " + Key(p[1]) + " cold")) << "resources come as a cold update";
    door.Answer(p[1], Core::PackageCallbackReason::Success);
    EXPECT_THAT(door.Calls, Contains("request " + Key(p[2]))) << "levels in their own version, not cold";
    // The files are put in place before the levels are answered, so that the balance can be read
    // once that success is handled.
    Install(config);
    door.Answer(p[2], Core::PackageCallbackReason::Success);
    EXPECT_THAT(ends, ElementsAre(Core::PackageCallbackReason::Success));
    EXPECT_TRUE(processor->GetEvent(1)->Balance().IsValid());
    EXPECT_TRUE(processor->GetEvent(1)->Packages().AreAllPackagesLoaded());
    EXPECT_TRUE(processor->GetEvent(1)->CanShowBanner());

    // A newer Resources package in the config becomes a pending update.
    Config newer = config;
    // With T as the time in the first config, the disk began at T-100, the chain brought it to T,
    // and this asks for T+50. Banner and levels stay at T, which is why just one package is
    // pending below.
    newer.Packages[1].UpdatedAtUnix += 50;
    door.Calls.clear();
    processor->SetEvents({newer});
    EXPECT_THAT(door.Calls, Contains("request " + Key(newer.Packages[1]) + " cold"));
    const auto& pending = saved->Packages(1).PackagesUpdate();
    ASSERT_EQ(pending.size(), 1U);
    EXPECT_EQ(pending[0].UpdatedAtUnix, newer.Packages[1].UpdatedAtUnix);
}

TEST_F(BookRunTest, ResourcesDataNeedsEveryNameItPointsTo) {
    const Config config = Entry(1);
    Install(config);
    Make().SetEvents({config});
    PackagesController& packages = processor->GetEvent(1)->Packages();
    // Drops whatever the start reported, so that the exact list below holds only the reports of
    // this read.
    analytics->Clear();
    assets.Missing = {"path_StoryPicturesPath", "path_RewardsPagesPath"};
    EXPECT_EQ(packages.GetResourcesData(), nullptr);
    // Both missing names are reported, so the check doesn't stop at the first. The source is made
    // of the package's type and id: type 2 and id 12 give package_2_12.
    EXPECT_THAT(ReportTexts(), ElementsAre("package_2_12 no_data path_StoryPicturesPath: event_id:1",
                                           "package_2_12 no_data path_RewardsPagesPath: event_id:1"));
    // The failed read has also removed the package, so the event no longer counts it as
    // downloaded.
    EXPECT_FALSE(packages.IsPackageDownloaded(Core::Records::EventPackageType::Resources));

    // Puts back the package that the failed read removed; otherwise the next read would find no
    // package to look in.
    door.Downloaded.insert(Key(config.Packages[1]));
    // This replaces the earlier list, so the two names missing before exist again and the plain
    // promo content is the only one absent.
    assets.Missing = {"path_PromoContentPath"};
    auto data = nlohmann::json::parse(assets.Files["EventsBookStoryData"]);
    data["PromoPopupType"] = 3; // WithGradient needs only its gradient content
    assets.Files["EventsBookStoryData"] = data.dump();
    EXPECT_NE(packages.GetResourcesData(), nullptr);
    EXPECT_TRUE(packages.IsResourcesValidated());
}

TEST_F(BookRunTest, BannerDataNeedsItsTextsAndThemes) {
    const Config config = Entry(1);
    Install(config);
    Make().SetEvents({config});
    PackagesController& packages = processor->GetEvent(1)->Packages();
    EXPECT_NE(packages.GetBannerData(), nullptr);
    // The same call succeeded a moment ago, so a null now shows that the data is checked again on
    // each request and not kept from the first.
    assets.Files.erase("themes");
    analytics->Clear();
    EXPECT_EQ(packages.GetBannerData(), nullptr);
    EXPECT_THAT(ReportTexts(), ElementsAre("package_1_11 no_data themes: event_id:1"));
}

TEST(BookPackageObjects, ChecksNameWhatIsMissingInOrder) {
    struct Case {
        const char* Name;
        std::optional<std::string> Error;
        std::optional<std::string> Expected;
    };
    const auto resources = [](const nlohmann::json& json) {
        return EventsBookStoryData::FromJson(json)->IsDataValid();
    };
    // Asked with a flag, the check looks at avatar support alone: the twelve other paths this
    // object lacks go unmentioned in both avatar cases.
    nlohmann::json onlyOne = {{"ThemesProviderPath", "t"}};
    // An empty result means valid. The path checks join every missing name with commas in a fixed
    // order, while the award pages stop at the first: with both pages absent, only the solo one is
    // named.
    const std::vector<Case> cases = {
        {"empty resources data", resources(nlohmann::json::object()),
         "ui_scene_settings_path_null_or_empty,story_pictures_path_null_or_empty,tutorial_path_null_or_empty,"
         "tutorial_any_levels_path_null_or_empty,finish_content_lose_path_null_or_empty,"
         "rewards_pages_path_null_or_empty,localization_text_files_path_null_or_empty,"
         "themes_provider_path_null_or_empty,win_screen_widget_base_path_null_or_empty,"
         "win_screen_widget_content_path_null_or_empty,win_screen_promo_widget_scriptable_path_null_or_empty,"
         "promo_content_path_null_or_empty,promo_with_gradient_content_path_null_or_empty"},
        {"avatars without their support", EventsBookStoryData::FromJson(onlyOne)->IsDataValid(true),
         "no_avatar_support"},
        {"avatars not wanted", EventsBookStoryData::FromJson(onlyOne)->IsDataValid(false), std::nullopt},
        {"banner without paths", EventsBookStoryBannerData::FromJson(nlohmann::json::object())->IsDataValid(),
         "banner_phone_path_null_or_empty,themes_provider_path_null_or_empty,"
         "localization_text_files_path_null_or_empty"},
        {"banner without a tablet banner",
         EventsBookStoryBannerData::FromJson(
             {{"BannerPhonePath", "b"}, {"ThemesProviderPath", "t"}, {"LocalizationTextFilesPath", "l"}})
             ->IsDataValid(),
         std::nullopt},
        {"no award pages",
         EventsBookStoryRewardsSliderPages::FromJson(nlohmann::json::object())->IsDataValid(),
         "award_page_solo_null"},
        {"no additional award page",
         EventsBookStoryRewardsSliderPages::FromJson({{"AwardPageSolo", "s"}})->IsDataValid(),
         "award_page_additional_null"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Error, c.Expected) << c.Name;
    }
    // JSON of the wrong shape gives no object at all, which is a different outcome from an object
    // that fails its check.
    EXPECT_FALSE(EventsBookStoryData::FromJson(nlohmann::json::array()));
    const auto pages = EventsBookStoryRewardsSliderPages::FromJson(
        nlohmann::json::parse(R"({"CommonRewardPages": [{"RewardType": 2, "RewardPage": "coins"}]})"));
    ASSERT_NE(pages->GetRewardPage(2), nullptr);
    EXPECT_EQ(*pages->GetRewardPage(2), "coins");
    // A reward type without a page gives null, so callers have to test the result before they use
    // it.
    EXPECT_EQ(pages->GetRewardPage(1), nullptr);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::BookStory
