/*
 * Tests the data objects read from JSON and the validator that compares them with each other, with
 * no package files involved. The JSON readers give an object its defaults for absent or wrongly
 * typed fields, and the object's own check then returns a comma-separated list of error tokens, or
 * nothing when it is valid. The validator tests instead pass hand-built objects, and each failed
 * check there leaves a report that the fixture collects in call order.
 */
#include "HolidayEventFake.h"
#include "events/holiday/packages/PackageObjectsJson.h"
#include "events/holiday/packages/PackagesValidator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using namespace Testing;
using Promo = EventPreparationPromoPopupType;
using Content = EventPreparationPromoPopupWithGradientContentType;

// Fills the thirteen paths that are needed whatever the promo type is, and leaves the promo paths
// out so that each case can set them itself.
EventPreparationData Complete() {
    return PackageObjectsJson::ReadData(nlohmann::json::parse(R"({
        "UiSceneSettingsPath": "a", "TutorialsPath": "b", "TutorialsAnyLevelPath": "c",
        "TutorialsScorePointsPath": "d", "FinishContentWinPath": "e", "FinishContentLosePath": "f",
        "FieldSettingsPath": "g", "LocalizationTextFilesPath": "h", "ThemesProviderPath": "i",
        "SoundEngineSettingsPath": "j", "WinScreenWidgetBasePath": "k", "WinScreenWidgetContentPath": "l",
        "WinScreenPromoWidgetScriptablePath": "m"})"));
}

TEST(HolidayPackageObjects, ResourcesDataChecksFollowThePromoType) {
    struct Case {
        const char* Name;
        Promo Type;
        Content ContentType;
        std::vector<std::string> Cleared; // "scene", "field", "promo", "gradient", "background"
        std::string Error;
        // The names expected after the thirteen base ones; compared only in cases whose data is
        // valid.
        std::vector<std::string> ExtraNames;
    };
    // The type selects which promo paths count. None ignores all three, the two default types need
    // only the promo content, and the gradient types look to ContentType: Background asks for the
    // background path alone, ContentAndBackground for both.
    const std::vector<Case> cases = {
        {"complete", Promo::None, Content::None, {}, "valid", {}},
        {"scene and field empty",
         Promo::None,
         Content::None,
         {"scene", "field"},
         "ui_scene_settings_path_null_or_empty,field_settings_path_null_or_empty",
         {}},
        {"no promo tests no promo path",
         Promo::None,
         Content::ContentAndBackground,
         {"promo", "gradient", "background"},
         "valid",
         {}},
        {"default promo needs its content",
         Promo::Default,
         Content::None,
         {"promo"},
         "promo_content_path_null_or_empty",
         {"promo"}},
        {"default promo ignores the gradient paths",
         Promo::DefaultWithCloseButton,
         Content::None,
         {"gradient"},
         "valid",
         {"promo"}},
        {"gradient with a background only",
         Promo::WithGradient,
         Content::Background,
         {"promo", "gradient"},
         "valid",
         {"background"}},
        {"gradient with both",
         Promo::WithGradientAndCloseButton,
         Content::ContentAndBackground,
         {"gradient", "background"},
         "promo_with_gradient_content_path_null_or_empty,promo_with_gradient_background_path_null_or_empty",
         {"gradient", "background"}},
    };
    for (const Case& c : cases) {
        EventPreparationData data = Complete();
        data.PromoPopupType = c.Type;
        data.PromoPopupWithGradientContentType = c.ContentType;
        data.PromoContentPath = "promo";
        data.PromoWithGradientContentPath = "gradient";
        data.PromoWithGradientBackgroundPath = "background";
        for (const auto& cleared : c.Cleared) {
            // The two arrays are matched by index, so they must keep the same order and length.
            // Clearing "field" finds index 1 and empties FieldSettingsPath.
            std::string* paths[] = {&data.UiSceneSettingsPath, &data.FieldSettingsPath,
                                    &data.PromoContentPath, &data.PromoWithGradientContentPath,
                                    &data.PromoWithGradientBackgroundPath};
            const char* names[] = {"scene", "field", "promo", "gradient", "background"};
            for (std::size_t i = 0; i < std::size(names); ++i) {
                if (cleared == names[i]) {
                    paths[i]->clear();
                }
            }
        }
        EXPECT_EQ(data.IsDataValid().value_or("valid"), c.Error) << c.Name;
        const auto names = data.RequiredResourceNames();
        // Base names are counted even when empty: the scene and field case must still give
        // thirteen. The check also has to stop the test here, because begin() + 13 on a shorter
        // list would be out of range.
        ASSERT_GE(names.size(), 13U) << c.Name;
        std::vector<std::string> extra(names.begin() + 13, names.end());
        for (auto& name : extra) {
            if (name.empty()) {
                name = "promo";
            }
        }
        if (c.Error == "valid") {
            EXPECT_EQ(extra, c.ExtraNames) << c.Name;
        }
    }
    // The search text runs from one token into the next up to the start of the finish tokens, so
    // it fixes the order of the errors and not just their presence.
    EXPECT_NE(EventPreparationData{}.IsDataValid()->find("tutorials_any_levels_path_null_or_empty,"
                                                         "tutorials_score_points_path_null_or_empty,finish_"),
              std::string::npos)
        << "the score points token in its place";
}

TEST(HolidayPackageObjects, BannerDataChecksAndDeviceChoice) {
    // The number 7 is not a string, so ThemesProviderPath reads as empty and is reported like the
    // two absent paths. The empty tablet path raises no error, because GetBanner can use the phone
    // one.
    const auto banner = PackageObjectsJson::ReadBannerData(nlohmann::json::parse(
        R"({"BannerPhonePath": "phone", "BannerTabletPath": "", "ThemesProviderPath": 7})"));
    EXPECT_EQ(banner.IsDataValid(),
              "localization_text_files_path_null_or_empty,themes_provider_path_null_or_empty,"
              "sound_engine_settings_path_null_or_empty");
    EXPECT_EQ(banner.GetBanner(true), "phone") << "an empty tablet path falls back";
    EventPreparationBannerData both = banner;
    both.BannerTabletPath = "tablet";
    EXPECT_EQ(both.GetBanner(true), "tablet");
    EXPECT_EQ(both.GetBanner(false), "phone");
}

TEST(HolidayPackageObjects, SmallAssetsAndTheirDefaults) {
    const auto widget = PackageObjectsJson::ReadPromoWidget(nlohmann::json::parse(R"({"Sprite": "s"})"));
    EXPECT_EQ(widget.Sprite, "s");
    EXPECT_EQ(widget.TitleColor.a, 1.0F);
    EXPECT_EQ(widget.TextColor.a, 0.8F);
    // The second point has an integer position and no ColorKey; it must read as 1.0F with an empty
    // key.
    const auto gradient = PackageObjectsJson::ReadGradientSettings(nlohmann::json::parse(
        R"({"GradientPoints": [{"Position": 0.5, "ColorKey": "top"}, {"Position": 1}], "Angle": 90})"));
    EXPECT_EQ(gradient, (EventPreparationGradientSettings{{{0.5F, "top"}, {1.0F, ""}}, 90.0F}));
    EXPECT_EQ(PackageObjectsJson::ReadSprite(nlohmann::json::array()).Sprite, "") << "not an object";
}

class HolidayPackagesValidation : public HolidayEventTest {
protected:
    const EventPackage package{2, 20, 1, 1, "r", 0};
};

TEST_F(HolidayPackagesValidation, EachCrossCheckReportsItsObject) {
    EventPreparationItemSettings item;
    item.id = 1;
    SegmentBalance segment;
    // The level shows item 7 while the only known item has id 1, which gives
    // levels_0_show_item_0_id_invalid: the first level, the first entry of its show list.
    segment.levels = {Level("a", {}, {7})};
    EventPreparationSpritesGroupsSettings groups;
    groups.spritesGroups = {EventPreparationSpritesGroupSettings{"g", std::vector<std::uint32_t>{2}}};
    EventPreparationItemsSettings items;
    items.items = ItemsList{item};
    const std::uint32_t ids[] = {1};

    // The first and third flags are the false ones, and the report names the banner and the
    // localization files; the two true flags add no token.
    EXPECT_FALSE(PackagesValidator::IsDataValid(false, true, false, true, 17, package));
    EXPECT_FALSE(PackagesValidator::IsDataValid(segment, ItemsList{item}, nullptr, 17, package));
    EXPECT_FALSE(PackagesValidator::IsScreenViewValid(false, 17, package));
    EXPECT_FALSE(PackagesValidator::IsDataValid(items, nullptr, 17, package));
    EXPECT_FALSE(PackagesValidator::IsDataValidAndGetGroupsNames(ids, &groups, 17, package));
    EXPECT_EQ(
        ReportTexts(),
        (std::vector<std::string>{
            "invalid_value EventPreparationBanner: event_id:17 "
            "error:banner_null,localization_text_files_null",
            "invalid_value balance: event_id:17 error:levels_0_show_item_0_id_invalid",
            "invalid_value EventPreparationScreenView: event_id:17 error:event_preparation_screen_view_null",
            "no_data EventPreparationItemsSpritesGroupsSettings: event_id:17 "
            "error:sprites_groups_settings_is_null",
            "no_data EventPreparationItemsSpritesGroupsSettings: event_id:17 "
            "error:groups_names_for_ids_is_null",
        }));
    EXPECT_EQ(Reports()[0].Param("source"), "package_2_20");

    // With id 1 in the group both checks pass, and the lookup returns the name of the group that
    // holds it.
    groups.spritesGroups = {EventPreparationSpritesGroupSettings{"g", std::vector<std::uint32_t>{1}}};
    EXPECT_TRUE(PackagesValidator::IsDataValid(items, &groups, 17, package));
    EXPECT_EQ(PackagesValidator::IsDataValidAndGetGroupsNames(ids, &groups, 17, package),
              std::vector<std::string>{"g"});
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation
